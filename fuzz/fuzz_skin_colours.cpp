// A skin's colour file: the input becomes pledit.txt in a skin folder; the colours the playlist
// takes are read from it as the skin engine reads them, and the texts found are converted to
// colours.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "IniFile.h"
#include "WindowEffects.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using fuzzing::check;

// A colour text as the engine hands it over: six hex digits get their "#".
void checkColour(WindowEffects& graph, QString text) {
    if (text.size() == 6)
        text.prepend(u'#');
    static const QRegularExpression plainHex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const bool plain = plainHex.match(text).hasMatch();
    QRgb colour = 0;
    try {
        colour = graph.GetRGB(text);
    } catch (const CompanionError&) {
        check(!plain, "a plain #RRGGBB colour was refused");
        return;
    }
    check(qAlpha(colour) == 0xff, "a colour came out transparent");
    if (plain)
        check((colour & 0xffffff) == text.mid(1).toUInt(nullptr, 16),
              "a plain #RRGGBB colour came out different");
}

void checkValue(const QString& value) {
    check(value == value.trimmed(), "a colour file value kept blanks around it");
    check(!value.contains(QLatin1Char('\n')), "a colour file value spans lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static IniFile ini(QDir(fuzzing::scratchFolder()).filePath(QStringLiteral("settings.ini")));
    static WindowEffects graph;
    const QString file = fuzzing::writeScratchFile(QStringLiteral("skin/pledit.txt"),
                                                   fuzzing::inputBytes(data, size));
    const QString skin = QFileInfo(file).absolutePath();
    static const char* const keys[] = {"Normal", "Current", "NormalBG", "SelectedBG",
                                       "mbBG",   "MbFG",    "Font"};
    for (const char* key : keys) {
        const QString value = ini.loadcolor(QStringLiteral("Text"), QString::fromLatin1(key), skin);
        checkValue(value);
        checkColour(graph, value);
    }
    // Any text may reach the conversion.
    checkColour(graph, QString::fromLatin1(fuzzing::inputBytes(data, size)));
    return 0;
}
