/*
 * Restoring rounds the stored edge and limits it to the track, so an edge beyond either end lands
 * on that end; the thumb is placed first because ApplyVolume reads the volume from its place.
 */
#include "playback/VolumeAtStart.h"

#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/VolumeBalance.h"
#include "skin/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <algorithm>

void RestoreVolume(PlaybackContext& pb, float knobLeft) {
    SkinSlider& slider = pb.window.volumeSlider();
    const long trackLeft = slider.track().left;
    slider.place(std::clamp(wholeNumber(knobLeft), trackLeft, trackLeft + slider.travel()));
    ApplyVolume(pb);
}

float VolumeThumbLeft(const PlaybackContext& pb) {
    return float(pb.window.volumeSlider().thumbLeft());
}
