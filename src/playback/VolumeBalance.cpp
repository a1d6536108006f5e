#include "playback/VolumeBalance.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <cstdint>

using namespace sliders;

BalanceValue balanceFor(float fraction) {
    const long a = wholeNumber(100.0 - double(fraction) * 200.0);
    const float p = fraction * 100.0f;
    if (p == 50.0f)
        return {0, QStringLiteral("Balance: Center")};
    if (p < 50.0f)
        return {-a, QStringLiteral("Balance: %1% left").arg(a)};
    return {-a, QStringLiteral("Balance: %1% right").arg(-a)};
}

void ApplyVolume(PlaybackContext& pb) {
    const double fraction = SliderFraction(*pb.window.volumeThumb(), pb.state.volumeThumbLeft,
                                           VolTrackLeft, VolTrackWidth, VolEndGap);
    pb.companion.oMCI->setVolume(static_cast<int16_t>(wholeNumber(fraction * 100.0)));
}

void VolumeDrag(PlaybackContext& pb, float x) {
    stopOnFailure([&] {
        PlaybackState& s = pb.state;
        pb.skin.player().PaintVolThumbDown();
        DragSlider(pb, x, *pb.window.volumeThumb(), s.volumeThumbLeft, VolTrackLeft, VolTrackWidth,
                   VolEndGap);
        ApplyVolume(pb);
        if (s.volumeDragging)
            ShowVolume(pb);
    });
}

void ShowVolume(PlaybackContext& pb) {
    stopOnFailure([&] {
        const QString text = pb.options.OptMute
                                 ? QStringLiteral("Mute is on")
                                 : QStringLiteral("Volume: %1%").arg(pb.companion.oMCI->Volume());
        pb.skin.DrawSkinText(*pb.window.titleText(), text);
    });
}

void BalanceDrag(PlaybackContext& pb, float x) {
    stopOnFailure([&] {
        PlaybackState& s = pb.state;
        pb.skin.player().PaintBalThumbDown();
        DragSlider(pb, x, *pb.window.balanceThumb(), s.balanceThumbLeft, BalTrackLeft,
                   BalTrackWidth, 0);
        ApplyBalance(pb);
    });
}

void ApplyBalance(PlaybackContext& pb) {
    stopOnFailure([&] {
        const float fraction = SliderFraction(*pb.window.balanceThumb(), pb.state.balanceThumbLeft,
                                              BalTrackLeft, BalTrackWidth, 0);
        const BalanceValue value = balanceFor(fraction);
        pb.companion.oMCI->setBalance(value.balance);
        pb.skin.DrawSkinText(*pb.window.titleText(), value.text);
    });
}

void SetMute(PlaybackContext& pb, bool mute) {
    pb.options.OptMute = mute;
    skipOnFailure([&] { pb.companion.oMCI->setMute(mute); });
}
