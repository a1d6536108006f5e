// A whole skin in memory: every sheet under its standard file name, the playlist colour file
// and the info text.
#pragma once

#include "SkinLook.h"

#include <QImage>
#include <QMap>
#include <QString>

namespace skingen {

// Sizes of the sheets that skins in the wild vary; the defaults are the standard ones.
struct SheetSizes {
    int monosterWidth = 58;
    int posbarHeight = 10;
    int digitsHeight = 13;
    bool volumeThumbs = true;
    bool balanceThumbs = true;
};

struct DrawnSkin {
    QMap<QString, QImage> sheets; // "Main.bmp" -> picture, ...
    QString colours;              // pledit.txt, lines ending in CR LF
    QString info;                 // Info.txt, lines ending in CR LF
    QString visColours;           // viscolor.txt, lines ending in CR LF
};

inline const QString coloursFileName = QStringLiteral("pledit.txt");
inline const QString infoFileName = QStringLiteral("Info.txt");
inline const QString visColoursFileName = QStringLiteral("viscolor.txt");

DrawnSkin drawSkin(const SkinLook& look, const SheetSizes& sizes = {});

// Text lines joined with CR LF, as the skin's text files are stored.
QString crlfLines(const QStringList& lines);

} // namespace skingen
