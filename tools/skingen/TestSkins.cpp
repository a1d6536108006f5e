/*
 * Builds a table of test skins and writes each one to its own folder. A table entry joins sheet
 * sizes, a folder style, a look and an optional change to the drawn skin; small helpers build
 * sizes and styles that differ from the defaults in one respect. writeTestSkins clears the root,
 * then takes each entry through drawing, adjusting and writing, in that order. A failure is thrown
 * to the caller and ends the run, leaving the folders already written.
 */
#include "TestSkins.h"

#include "DrawnSkin.h"
#include "SkinFolder.h"

#include <QDir>

#include <functional>
#include <stdexcept>

namespace skingen {
namespace {

// The table fills this by position, so the order of the fields matters. Entries that stop early
// get the Zunovo look and no adjustment.
struct TestSkin {
    QString name;
    QString purpose;
    SheetSizes sizes;
    FolderStyle style;
    std::function<SkinLook()> look = zunovoLook;
    std::function<void(DrawnSkin&)> adjust = {};
};

// The pointer to member lets one helper set any int size while the others keep their defaults:
// sized(&SheetSizes::posbarHeight, 12) changes the Posbar height alone.
SheetSizes sized(int SheetSizes::*member, int value) {
    SheetSizes sizes;
    sizes.*member = value;
    return sizes;
}

SheetSizes withoutThumbs(bool SheetSizes::*member) {
    SheetSizes sizes;
    sizes.*member = false;
    return sizes;
}

FolderStyle named(NameCase names) {
    FolderStyle style;
    style.names = names;
    return style;
}

FolderStyle stored(BmpFormat format) {
    FolderStyle style;
    style.format = format;
    return style;
}

// Sets the format and the colours together, because twoColours is meant for 1-bit sheets.
FolderStyle inTwoColours(QColor first, QColor second) {
    FolderStyle style = stored(BmpFormat::Mono1);
    style.twoColours = {first, second};
    return style;
}

QList<TestSkin> testSkins() {
    const auto omit = [](QStringList names) {
        FolderStyle style;
        style.omit = std::move(names);
        return style;
    };
    const auto colours = [](QString normal, QString background) {
        // Captures copies because the function runs in writeTestSkins, after the parameters of the
        // outer lambda are gone.
        return [normal, background](DrawnSkin& skin) {
            // Replaces the whole colour text. The two arguments fill four of the entries; Current
            // and SelectedBG stay well formed, so the oddity lies in the arguments alone.
            skin.colours = crlfLines(
                {QStringLiteral("[Text]"), "Normal=" + normal, QStringLiteral("Current=#FFFFFF"),
                 "NormalBG=" + background, QStringLiteral("SelectedBG=#202020"),
                 QStringLiteral("Font=Tahoma"), "MbBG=" + background, "MbFG=" + normal});
        };
    };
    // The same values as lcdInk and lcd in pocketLook.
    const QColor pocketInk(0x2c3a1e), pocketLcd(0xabbb8b);

    QList<TestSkin> skins;
    skins.append({"Monoster56",
                  "Monoster.bmp is 56 pixels wide.",
                  sized(&SheetSizes::monosterWidth, 56),
                  {}});
    // Relies on the default of monosterWidth instead of setting 58, so a change of that default
    // would make the name and purpose untrue.
    skins.append({"Monoster58", "Monoster.bmp is 58 pixels wide, the standard.", {}, {}});
    skins.append({"Monoster60",
                  "Monoster.bmp is 60 pixels wide.",
                  sized(&SheetSizes::monosterWidth, 60),
                  {}});
    skins.append(
        {"Posbar12", "Posbar.bmp is 12 pixels high.", sized(&SheetSizes::posbarHeight, 12), {}});
    // One size drives both digit sheets, so they cannot differ in height here.
    skins.append({"Digits12",
                  "Numbers.bmp and Nums_Ex.bmp are 12 pixels high.",
                  sized(&SheetSizes::digitsHeight, 12),
                  {}});
    skins.append({"Digits20",
                  "Numbers.bmp and Nums_Ex.bmp are 20 pixels high.",
                  sized(&SheetSizes::digitsHeight, 20),
                  {}});
    skins.append({"VolumeNoThumb",
                  "Volume.bmp is 420 pixels high, without the thumb row.",
                  withoutThumbs(&SheetSizes::volumeThumbs),
                  {}});
    skins.append({"BalanceNoThumb",
                  "Balance.bmp is 420 pixels high, without the thumb row.",
                  withoutThumbs(&SheetSizes::balanceThumbs),
                  {}});
    skins.append({"NoBalance", "No Balance.bmp.", {}, omit({"Balance.bmp"})});
    skins.append({"NoDigits",
                  "Neither Numbers.bmp nor Nums_Ex.bmp.",
                  {},
                  omit({"Numbers.bmp", "Nums_Ex.bmp"})});
    skins.append(
        {"NumbersOnly", "Numbers.bmp (99 wide) without Nums_Ex.bmp.", {}, omit({"Nums_Ex.bmp"})});
    skins.append(
        {"NumsExOnly", "Nums_Ex.bmp (108 wide) without Numbers.bmp.", {}, omit({"Numbers.bmp"})});
    skins.append({"MissingMain", "No Main.bmp, the first file loaded.", {}, omit({"Main.bmp"})});
    skins.append(
        {"MissingPosbar", "No Posbar.bmp, the seventh file loaded.", {}, omit({"Posbar.bmp"})});
    skins.append({"NoColours", "No pledit.txt.", {}, omit({coloursFileName})});
    skins.append({"UpperCaseNames", "Every file name in capitals.", {}, named(NameCase::Upper)});
    skins.append(
        {"LowerCaseNames", "Every file name in small letters.", {}, named(NameCase::Lower)});
    skins.append({"Bmp8",
                  "The Zunovo sheets as 8-bit palettized BMP files.",
                  {},
                  stored(BmpFormat::Indexed8)});
    skins.append({"Bmp8Rle",
                  "The Zunovo sheets as 8-bit RLE8-compressed BMP files.",
                  {},
                  stored(BmpFormat::Rle8)});
    // Needs pocketLook: its palette of sixteen colours fits 4 bits, while the Zunovo look sets no
    // limit on its colours.
    skins.append({"Bmp4",
                  "The Pocket sheets as 4-bit BMP files.",
                  {},
                  stored(BmpFormat::Indexed4),
                  pocketLook});
    skins.append({"Bmp1",
                  "The Pocket sheets in two colours as 1-bit BMP files.",
                  {},
                  inTwoColours(pocketInk, pocketLcd),
                  pocketLook});
    // The digits are those of listText and listBackground in zunovoLook, which leaves the missing
    // # as the oddity.
    skins.append({"ColoursNoHash",
                  "pledit.txt colours written without the leading #.",
                  {},
                  {},
                  zunovoLook,
                  colours("62E6EE", "08141B")});
    // The 8 characters include the #, so seven digits follow it.
    skins.append({"ColoursBadLength",
                  "pledit.txt colours of 8 characters.",
                  {},
                  {},
                  zunovoLook,
                  colours("#62E6EE0", "#08141B0")});
    return skins;
}

} // namespace

// Deletes everything under `root`, so it must be a folder kept for these skins. Clearing it also
// removes the folders of tests since renamed or dropped. A root that does not exist yet is not an
// error.
void writeTestSkins(const QString& root) {
    QDir dir(root);
    if (dir.exists() && !dir.removeRecursively())
        throw std::runtime_error("cannot clear " + root.toStdString());
    for (const TestSkin& test : testSkins()) {
        SkinLook look = test.look();
        // The test name replaces the look's own, but the title stays, so the title bars still read
        // ZUNOVO or ZUNOVO POCKET.
        look.name = test.name;
        look.description = QStringLiteral("Test skin: ") + test.purpose;
        DrawnSkin skin = drawSkin(look, test.sizes);
        // Most entries have no adjustment, and calling an empty std::function would throw. It runs
        // after drawing, since it edits the finished skin, and before the files are written.
        if (test.adjust)
            test.adjust(skin);
        // The name is also the folder, so names must be unique: a second entry of the same name
        // would replace the first.
        writeSkinFolder(skin, dir.filePath(test.name), test.style);
    }
}

} // namespace skingen
