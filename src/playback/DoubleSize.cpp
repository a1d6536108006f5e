#include "playback/DoubleSize.h"

#include "playback/PlaybackContext.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

void ApplyDoubleSize(PlaybackContext& pb) {
    const int scale = pb.options.doubleSize ? 2 : 1;
    // The player first: the windows docked to it follow its new size.
    for (SkinWindow* window :
         std::initializer_list<SkinWindow*>{&pb.window, &pb.playlistWindow, &pb.equalizerWindow})
        window->setScale(scale);
}

void SetDoubleSize(PlaybackContext& pb, bool on) {
    pb.options.doubleSize = on;
    ApplyDoubleSize(pb);
    pb.saveSettings();
}
