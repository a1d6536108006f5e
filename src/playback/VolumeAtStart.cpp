#include "playback/VolumeAtStart.h"

#include "app/PlayerApp.h"
#include "playback/Seeking.h"
#include "playback/VolumeBalance.h"
#include "playback/WholeNumber.h"
#include "windows/PlayerWindow.h"

#include <algorithm>

using namespace sliders;

void RestoreVolume(PlayerApp& app, float knobLeft) {
    PlaybackState& s = app.playback;
    const long travel = VolTrackWidth - VolEndGap - app.frmMn().picMVol()->width() * TwipsPerPixel;
    const long left = std::clamp(wholeNumber(knobLeft), VolTrackLeft, VolTrackLeft + travel);
    PlaceThumb(*app.frmMn().picMVol(), s.MVolLeft, left);
    ApplyVolume(app);
}

float VolumeThumbLeft(const PlayerApp& app) {
    return float(app.playback.MVolLeft);
}
