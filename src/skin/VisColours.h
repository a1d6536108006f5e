// The visualizer's 24 colours, from a skin's viscolor.txt: one "R,G,B" line each (decimal,
// 0-255; a trailing comma and a comment after the numbers are common). Each entry stands
// alone: a missing file, a missing line or a line that does not read takes that entry from the
// program's own palette, and the others stay the skin's.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>

struct VisColours {
    static constexpr int Count = 24;
    // The lines, by what they colour.
    static constexpr int Background = 0;
    static constexpr int BackgroundDots = 1;
    static constexpr int TopBarRow = 2;    // to 17, the bottom row
    static constexpr int ScopeCentre = 18; // to 22, the edges
    static constexpr int ScopeEdge = 22;
    static constexpr int PeakDots = 23;

    std::array<QRgb, Count> colours = defaults().colours;

    QRgb operator[](int line) const { return colours.at(static_cast<std::size_t>(line)); }

    // The program's own palette.
    static VisColours defaults();
    // The colours a file's text names; nothing (no file) gives the program's palette.
    static VisColours parse(const std::optional<QByteArray>& text);
    // The colours of the skin in `folder` (its viscolor.txt in any letter case).
    static VisColours load(const QString& folder);
};
