#include "playback/VolumeAtStart.h"

#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/VolumeBalance.h"
#include "playback/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <algorithm>

using namespace sliders;

void RestoreVolume(PlaybackContext& pb, float knobLeft) {
    PlaybackState& s = pb.state;
    const long travel =
        VolTrackWidth - VolEndGap - pb.window.volumeThumb()->width() * TwipsPerPixel;
    const long left = std::clamp(wholeNumber(knobLeft), VolTrackLeft, VolTrackLeft + travel);
    PlaceThumb(*pb.window.volumeThumb(), s.volumeThumbLeft, left);
    ApplyVolume(pb);
}

float VolumeThumbLeft(const PlaybackContext& pb) {
    return float(pb.state.volumeThumbLeft);
}
