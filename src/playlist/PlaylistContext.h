// What the playlist procedures work on: the playlist, the companion objects that read, write
// and time its files, the options they follow and the window that shows it. The composition
// root makes one; the procedures above the playlist hand it on.
#pragma once

#include "companion/CompanionObjects.h"
#include "companion/Options.h"
#include "playlist/Playlist.h"

#include <QString>

#include <functional>

class PlaylistWindow;

struct PlaylistContext {
    Playlist& playlist;
    Companion& companion;
    const Options& options;
    // The window that shows the playlist; none where the playlist is used without one (the
    // transport's own tests).
    PlaylistWindow* window;
    // Where the automatic playlist lives.
    QString dataFolder;
    // The player windows on or off, while a dialog is up.
    std::function<void(bool enabled)> enablePlayerWindows;
    // Plays the selected entry (with its title when asked), as the transport does; the
    // playlist reaches playback only through it. Returns whether it started.
    std::function<bool(bool withTitle)> playSelected;
};
