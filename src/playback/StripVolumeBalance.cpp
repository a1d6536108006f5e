/*
 * Ties two sliders to the transport in both directions. A grab or move shows the value and a move
 * sends it on; the transport's change signals come back to a follow step, which moves the thumb
 * only if it does not already stand for that value. Balance is converted between thumb pixels and
 * percent, volume between the slider's fraction and percent.
 */
#include "playback/StripVolumeBalance.h"

#include "companion/FailurePolicy.h"
#include "playback/MainTimer.h"
#include "playback/PlaybackContext.h"
#include "playback/VolumeBalance.h"
#include "skin/WholeNumber.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/SkinEngine.h"

long stripBalanceAt(int left, int travel) {
    // An even travel of 40 gives 20 for both middles; an odd one of 41 gives 20 and 21, and both
    // mean centre.
    const int lowMiddle = travel / 2;
    const int highMiddle = travel - lowMiddle;
    // A travel below 2 has no side to divide by.
    if (lowMiddle == 0)
        return 0;
    // With a travel of 40, pixel 15 gives 5 * 100 / 20, so -25.
    if (left <= lowMiddle)
        return -wholeNumber((lowMiddle - left) * 100.0 / lowMiddle);
    return std::min(wholeNumber(std::max(left - highMiddle, 0) * 100.0 / lowMiddle), 100L);
}

int stripBalanceLeft(long balance, int travel) {
    const int lowMiddle = travel / 2;
    const int highMiddle = travel - lowMiddle;
    // The inverse of stripBalanceAt: -25 on a travel of 40 goes back to pixel 15. A balance of 0
    // takes the lower middle pixel.
    if (balance <= 0)
        return lowMiddle - int(wholeNumber(-balance * lowMiddle / 100.0));
    return highMiddle + int(wholeNumber(balance * lowMiddle / 100.0));
}

QString balanceText(long balance) {
    if (balance == 0)
        return QStringLiteral("Balance: Center");
    return balance < 0 ? QStringLiteral("Balance: %1% left").arg(-balance)
                       : QStringLiteral("Balance: %1% right").arg(balance);
}

namespace {

void connectVolume(PlaybackContext& pb, StripSlider& slider, QObject* context) {
    QObject::connect(&slider, &StripSlider::grabbed, context, [&pb] { ShowVolume(pb); });
    QObject::connect(&slider, &StripSlider::moved, context, [&pb](double fraction) {
        stopOnFailure([&] { pb.transport.setVolume(volumeAt(fraction)); });
        ShowVolume(pb);
    });
    // A drag comes back here through volumeChanged. Comparing whole percents keeps the held thumb
    // from jumping to the exact place of its percent.
    const auto follow = [&slider](int percent) {
        if (volumeAt(slider.fraction()) != percent)
            slider.setFraction(percent / 100.0);
    };
    QObject::connect(&pb.transport, &Transport::volumeChanged, &slider, follow);
    // The signal reports changes only, so the starting value is set by hand.
    follow(pb.transport.volume());
}

void connectBalance(PlaybackContext& pb, StripSlider& slider, QObject* context) {
    const auto apply = [&pb, &slider] {
        const long balance = stripBalanceAt(slider.thumbLeft(), slider.travel());
        // The text is drawn after the value is set, so a setBalance that throws leaves the line as
        // it was.
        stopOnFailure([&] {
            pb.transport.setBalance(balance);
            pb.skin.DrawSkinText(*pb.window.titleText(), balanceText(balance));
        });
    };
    QObject::connect(&slider, &StripSlider::grabbed, context, apply);
    QObject::connect(&slider, &StripSlider::moved, context, apply);
    // On an odd travel a thumb on the upper middle pixel already means 0 and is not pulled to the
    // lower one.
    const auto follow = [&slider](long balance) {
        if (stripBalanceAt(slider.thumbLeft(), slider.travel()) != balance)
            slider.setThumbLeft(stripBalanceLeft(balance, slider.travel()));
    };
    QObject::connect(&pb.transport, &Transport::balanceChanged, &slider, follow);
    follow(pb.transport.balance());
}

} // namespace

void ConnectStripVolumeBalance(PlaybackContext& pb, MainTimer& timer, QObject* context) {
    EqualizerWindow& window = pb.equalizerWindow;
    connectVolume(pb, *window.stripVolume(), context);
    connectBalance(pb, *window.stripBalance(), context);
    // The settings are saved on release, not at each step of a drag.
    for (StripSlider* slider : {window.stripVolume(), window.stripBalance()})
        QObject::connect(slider, &StripSlider::released, context, [&pb, &timer] {
            timer.wake();
            pb.saveSettings();
        });
}
