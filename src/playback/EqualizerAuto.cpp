/*
 * Ties the start of a track to the equalizer: the file's genre is looked up as a preset name, and
 * a match is applied.
 */
#include "playback/EqualizerAuto.h"

#include "playback/EqualizerPresets.h"
#include "playback/Id3v1Genre.h"
#include "playback/PlaybackContext.h"

void ConnectEqualizerAuto(PlaybackContext& pb) {
    QObject::connect(&pb.transport, &Transport::trackStarted, &pb.equalizer,
                     [&pb](long, const QString& path) {
                         // Asked at each start, so switching AUTO takes effect from the next track
                         // without reconnecting.
                         if (pb.equalizer.autoLoad())
                             LoadGenrePreset(pb, path);
                     });
}

bool LoadGenrePreset(PlaybackContext& pb, const QString& path) {
    const QString genre = id3v1GenreName(path);
    // An empty genre is never looked up.
    const EqualizerPreset* preset = genre.isEmpty() ? nullptr : pb.equalizerPresets.find(genre);
    if (preset)
        applyPreset(pb.equalizer, *preset);
    return preset != nullptr;
}
