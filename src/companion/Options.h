// The live settings: one value per settings key. The file keeps its own key names (the
// settings table pairs each key with its field).
#pragma once

#include <QString>

#include <cstdint>

struct Options {
    // Section Sets
    bool showSplash = false;
    bool allowSecondInstance = false;
    uint8_t opacity = 0;
    int16_t trayIcon = 0;
    bool startMinimized = false;
    bool exitEffect = false;
    bool snapToEdges = false;
    bool associateOnStart = false;
    bool scrollTitle = false;
    bool alwaysOnTop = false;
    int16_t skinIndex = 0;
    QString skinsFolder;
    // The time digits count down what is left of the track.
    bool timeLeft = false;
    // The skinned windows drawn at twice their size.
    bool doubleSize = false;
    // Section List
    bool removeDuplicates = false;
    bool sortOnLoad = false;
    bool singleClickPlays = false;
    bool showPlaylist = false;
    bool repeat = false;
    bool shuffle = false;
    bool muted = false;
    bool tagTitles = true;
    // Section Equalizer; the equalizer's sound values live in the Equalizer object
    bool equalizerShown = false;
};
