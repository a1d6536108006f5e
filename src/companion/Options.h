// The live settings: one value per settings key, named Opt followed by the key.
#pragma once

#include <QString>

#include <cstdint>

struct Options {
    // Section Sets
    bool OptSplash = false;
    bool OptInst = false;
    uint8_t OptTrans = 0;
    int16_t OptIcon = 0;
    bool OptTray = false;
    bool OptGraph = false;
    bool OptSnap = false;
    bool OptAssoc = false;
    bool OptScroll = false;
    bool OptTop = false;
    int16_t OptSkin = 0;
    QString OptSPath;
    // Section List
    bool OptDubs = false;
    bool OptSort = false;
    bool OptSingle = false;
    bool OptShow = false;
    bool OptLoop = false;
    bool OptRand = false;
    bool OptMute = false;
};
