// The sprite sheets of the loaded skin, and its visualizer colours. Each is replaced on its own as
// a skin loads and held until the next load; an empty image means no skin has filled it yet.
#pragma once

#include "skin/VisColours.h"

#include <QImage>

// A sheet by name, for the sprite tables of the skinned controls.
enum class Sheet {
    Background,
    Monoster,
    Cbuttons,
    Shufrep,
    Text,
    Pledit,
    Posbar,
    Titlebar,
    Volume,
    Numbers,
    Balance,
    Eqmain,
    EqEx
};

struct SkinSheets {
    QImage Background; // Main.bmp, the player window's own picture
    QImage Monoster;
    QImage Cbuttons;
    QImage Shufrep;
    QImage Text;
    QImage Pledit;
    QImage Posbar;
    QImage Titlebar;
    QImage Volume;
    QImage Numbers;
    QImage Balance;
    QImage Eqmain;         // the equalizer window
    QImage EqEx;           // the shaded equalizer
    VisColours visColours; // viscolor.txt

    const QImage& operator[](Sheet sheet) const;
};
