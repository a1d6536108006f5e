/*
 * Links the two sliders with the transport in both directions. A drag moves the thumb, reads its
 * fraction, converts it and sends the value on; a change reported by the transport goes through
 * the reverse conversion and places the thumb. Values are compared before placing, so a thumb that
 * already reads the reported value is left alone.
 */
#include "playback/VolumeBalance.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "skin/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

// Maps 0 to 1 onto -100 to 100, with the sign turned because a counts down from 100. At 0.25, a is
// 50, giving -50 and "50% left"; at 0.75, a is -50, giving 50 and "50% right".
BalanceValue balanceFor(float fraction) {
    const long a = wholeNumber(100.0 - double(fraction) * 200.0);
    const float p = fraction * 100.0f;
    if (p == 50.0f)
        return {0, QStringLiteral("Balance: Center")};
    if (p < 50.0f)
        return {-a, QStringLiteral("Balance: %1% left").arg(a)};
    return {-a, QStringLiteral("Balance: %1% right").arg(-a)};
}

int volumeAt(double fraction) {
    return int(wholeNumber(fraction * 100.0));
}

void ApplyVolume(PlaybackContext& pb) {
    pb.transport.setVolume(volumeAt(pb.window.volumeSlider().fraction()));
}

void ConnectVolumeThumb(PlaybackContext& pb) {
    QObject::connect(&pb.transport, &Transport::volumeChanged, &pb.window, [&pb](int percent) {
        SkinSlider& slider = pb.window.volumeSlider();
        // Without this test a dragged thumb would jump to the whole percent: with a travel of
        // 1000, a thumb at 304 reads 30 and would be pulled back to 300.
        if (volumeAt(slider.fraction()) == percent)
            return;
        slider.place(slider.track().left + wholeNumber(percent / 100.0 * double(slider.travel())));
    });
}

void ConnectBalanceThumb(PlaybackContext& pb) {
    QObject::connect(&pb.transport, &Transport::balanceChanged, &pb.window, [&pb](long balance) {
        SkinSlider& slider = pb.window.balanceSlider();
        if (balanceFor(slider.fraction()).balance == balance)
            return;
        // The inverse of balanceFor: -50 gives 0.25, and 0 gives the middle, 0.5.
        const double fraction = (balance + 100) / 200.0;
        slider.place(slider.track().left + wholeNumber(fraction * double(slider.travel())));
    });
}

void VolumeDrag(PlaybackContext& pb, float x) {
    stopOnFailure([&] {
        SkinSlider& slider = pb.window.volumeSlider();
        slider.dragTo(x);
        ApplyVolume(pb);
        if (slider.dragging())
            ShowVolume(pb);
    });
}

void ShowVolume(PlaybackContext& pb) {
    stopOnFailure([&] {
        const QString text = pb.options.muted
                                 ? QStringLiteral("Mute is on")
                                 : QStringLiteral("Volume: %1%").arg(pb.transport.volume());
        pb.skin.DrawSkinText(*pb.window.titleText(), text);
    });
}

void BalanceDrag(PlaybackContext& pb, float x) {
    stopOnFailure([&] {
        pb.window.balanceSlider().dragTo(x);
        ApplyBalance(pb);
    });
}

void ApplyBalance(PlaybackContext& pb) {
    stopOnFailure([&] {
        const float fraction = pb.window.balanceSlider().fraction();
        const BalanceValue value = balanceFor(fraction);
        pb.transport.setBalance(value.balance);
        pb.skin.DrawSkinText(*pb.window.titleText(), value.text);
    });
}

void SetMute(PlaybackContext& pb, bool mute) {
    // Set outside the guarded call, so ShowVolume reads the new setting even if the transport call
    // fails.
    pb.options.muted = mute;
    skipOnFailure([&] { pb.transport.setMuted(mute); });
}
