#include "playback/VolumeAtStart.h"

#include "app/FailurePolicy.h"
#include "app/PlayerApp.h"
#include "windows/PlayerWindow.h"

#include <algorithm>
#include <cmath>

namespace {
// The knob's travel on the volume bar, in twips.
constexpr float KnobMin = 1600;
constexpr float KnobMax = 2370;
} // namespace

void RestoreVolume(PlayerApp& app, float knobLeft) {
    QWidget* knob = app.frmMn().findChild<QWidget*>(QStringLiteral("picMVol"));
    if (!knob)
        throw StepFailed();
    const float left = std::clamp(knobLeft, KnobMin, KnobMax);
    knob->move(qRound(left / 15), knob->y());
    // The left end is silent, the right end full.
    const float fraction = (left - KnobMin) / (KnobMax - KnobMin);
    app.companion.oMCI->setVolume(static_cast<int16_t>(std::lround(fraction * 100)));
}
