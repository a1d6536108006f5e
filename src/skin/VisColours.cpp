/*
 * Builds the visualizer's palette from a skin's text file, falling back entry by entry. Loading
 * finds the file and hands its bytes to the parser, which starts from the built-in palette and
 * overwrites an entry only when the line at the same position reads as a colour. A bad line
 * therefore never shifts the colours after it, and a file that is absent or cannot be read still
 * gives a full palette.
 */
#include "skin/VisColours.h"

#include "companion/FailurePolicy.h"
#include "companion/RegularFileRead.h"
#include "skin/SkinFiles.h"

#include <QList>

namespace {

// Black behind, dim dots, bars from red at the top through yellow to green at the bottom, a
// white trace fading to grey at the edges, grey peaks.
constexpr std::array<QRgb, VisColours::Count> ownPalette{
    qRgb(0, 0, 0),       qRgb(44, 44, 48),    qRgb(232, 36, 24),   qRgb(234, 64, 24),
    qRgb(236, 92, 24),   qRgb(238, 120, 24),  qRgb(240, 148, 24),  qRgb(240, 176, 24),
    qRgb(240, 204, 24),  qRgb(232, 224, 24),  qRgb(200, 224, 24),  qRgb(168, 220, 28),
    qRgb(136, 216, 32),  qRgb(104, 208, 36),  qRgb(72, 200, 40),   qRgb(48, 188, 44),
    qRgb(36, 172, 44),   qRgb(28, 156, 44),   qRgb(255, 255, 255), qRgb(216, 220, 224),
    qRgb(184, 188, 196), qRgb(160, 164, 172), qRgb(140, 144, 152), qRgb(176, 176, 184)};

std::optional<int> component(const QByteArray& field) {
    bool ok = false;
    // toInt leaves ok false for an empty field, for "12.5" and for a number too large for int, so
    // these are turned down just like 256 or -1.
    const int value = field.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 255)
        return std::nullopt;
    return value;
}

// "R,G,B", perhaps with a comma and a comment after it.
std::optional<QRgb> colourOf(QByteArray line) {
    // The comment is cut before the split because a comma inside it would add fields: "24,33,41,
    // // dim, dots" becomes three numbers and a blank.
    const qsizetype comment = line.indexOf("//");
    if (comment >= 0)
        line.truncate(comment);
    const QList<QByteArray> fields = line.split(',');
    if (fields.size() < 3)
        return std::nullopt;
    // A trailing comma leaves a blank fourth field, which is accepted; "1,2,3,4" is not a colour.
    for (qsizetype extra = 3; extra < fields.size(); ++extra) {
        if (!fields[extra].trimmed().isEmpty())
            return std::nullopt;
    }
    const auto red = component(fields[0]);
    const auto green = component(fields[1]);
    const auto blue = component(fields[2]);
    if (!red || !green || !blue)
        return std::nullopt;
    return qRgb(*red, *green, *blue);
}

} // namespace

VisColours VisColours::defaults() {
    // The colours are given explicitly: the member's default initializer calls defaults(), so a
    // plain VisColours here would recurse without end.
    VisColours palette{ownPalette};
    return palette;
}

VisColours VisColours::parse(const std::optional<QByteArray>& text) {
    VisColours palette = defaults();
    if (!text)
        return palette;
    const QList<QByteArray> lines = text->split('\n');
    for (int line = 0; line < Count && line < lines.size(); ++line) {
        if (const auto colour = colourOf(lines[line]))
            palette.colours[static_cast<std::size_t>(line)] = *colour;
    }
    return palette;
}

VisColours VisColours::load(const QString& folder) {
    const QString path = skinfiles::find(folder, QStringLiteral("viscolor.txt"));
    if (path.isEmpty())
        return defaults();
    const regularfile::Read file =
        regularfile::read(path, skinfiles::textFileLimit, regularfile::Beyond::Truncate);
    if (!file.bytes)
        qCDebug(lcFailure) << "viscolor.txt not read, the program's colours serve:" << path
                           << file.error;
    return parse(file.bytes);
}
