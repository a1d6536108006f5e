#include "playback/VolumeBalance.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/Seeking.h"
#include "playback/WholeNumber.h"
#include "windows/PlayerWindow.h"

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

void ApplyVolume(PlayerApp& app) {
    const double fraction = SliderFraction(*app.frmMn().picMVol(), app.playback.MVolLeft,
                                           VolTrackLeft, VolTrackWidth, VolEndGap);
    app.companion.oMCI->setVolume(static_cast<int16_t>(wholeNumber(fraction * 100.0)));
}

void VolumeDrag(PlayerApp& app, float x) {
    stopOnFailure([&] {
        PlaybackState& s = app.playback;
        app.skin.player().PaintVolThumbDown();
        DragSlider(app, x, *app.frmMn().picMVol(), s.MVolLeft, VolTrackLeft, VolTrackWidth,
                   VolEndGap);
        ApplyVolume(app);
        if (s.VolDragging)
            ShowVolume(app);
    });
}

void ShowVolume(PlayerApp& app) {
    stopOnFailure([&] {
        const QString text = app.options.OptMute
                                 ? QStringLiteral("Mute is on")
                                 : QStringLiteral("Volume: %1%").arg(app.companion.oMCI->Volume());
        app.skin.DrawSkinText(*app.frmMn().pSc(), text);
    });
}

void BalanceDrag(PlayerApp& app, float x) {
    stopOnFailure([&] {
        PlaybackState& s = app.playback;
        app.skin.player().PaintBalThumbDown();
        DragSlider(app, x, *app.frmMn().picMBal(), s.MBalLeft, BalTrackLeft, BalTrackWidth, 0);
        ApplyBalance(app);
    });
}

void ApplyBalance(PlayerApp& app) {
    stopOnFailure([&] {
        const float fraction = SliderFraction(*app.frmMn().picMBal(), app.playback.MBalLeft,
                                              BalTrackLeft, BalTrackWidth, 0);
        const BalanceValue value = balanceFor(fraction);
        app.companion.oMCI->setBalance(value.balance);
        app.skin.DrawSkinText(*app.frmMn().pSc(), value.text);
    });
}

void SetMute(PlayerApp& app, bool mute) {
    app.options.OptMute = mute;
    skipOnFailure([&] { app.companion.oMCI->setMute(mute); });
}
