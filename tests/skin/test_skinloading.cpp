// Loading a skin's sheets: which file fills which sheet, the heights that follow the sheets,
// sheets that cannot be read (each stands alone; the default skin's stand in), hostile files
// that must neither hang nor swamp the player, and bitmap files of every kind (and a PNG file
// under a BMP name).
#include "ChildRun.h"
#include "SkinWorld.h"

#include "skin/SkinFiles.h"

#include <QApplication>
#include <QtTest>

#include <sys/stat.h>

using namespace fixture;

// Qt Test cases that write noise-filled skins into the folders of a new World, load them and
// compare sheets, widget pictures, sizes and colours with what was written. A slot ending in _data
// fills the table for the slot of the same name, which then runs once for each row. Some cases
// call LoadSkinBitmaps on one folder and look at its result and the sheets; others write the
// folders first, call RestoreSkin and look at the windows as well. To change skins afterwards, a
// case calls SelectSkin with an index and then applies it. Hostile files are loaded in a child
// run, so that a hang fails one row only.
class TestSkinLoading : public QObject {
    Q_OBJECT

private slots:
    void digitsFileChoice_data();
    void digitsFileChoice();
    void noDigitsFileTakesNoOtherSheetDown();
    void missingSheetLosesOnlyItsOwnSprites_data();
    void missingSheetLosesOnlyItsOwnSprites();
    void hostileSkinFiles_data();
    void hostileSkinFiles();
    void unreadableMainFallsBackToDefaultSkin_data();
    void unreadableMainFallsBackToDefaultSkin();
    void brokenBitmapsLoadSafely_data();
    void brokenBitmapsLoadSafely();
    void everyBitmapDepthLoads_data();
    void everyBitmapDepthLoads();
    void heightsFollowTheSheets_data();
    void heightsFollowTheSheets();
    void lampWidthFollowsMonosterWidth();
    void buttonPainters_data();
    void buttonPainters();
    void sliderThumbs_data();
    void sliderThumbs();
};

void TestSkinLoading::digitsFileChoice_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expectedFile");
    // The tag picks the variant of the skin to write and is also its folder name. With both digit
    // files present Nums_Ex.bmp must win; the other two rows show that either file is enough by
    // itself.
    QTest::newRow("both files: the extended one") << "Standard"
                                                  << "Nums_Ex.bmp";
    QTest::newRow("only Nums_Ex") << "NumsExOnly"
                                  << "Nums_Ex.bmp";
    QTest::newRow("only Numbers") << "NumbersOnly"
                                  << "Numbers.bmp";
}

void TestSkinLoading::digitsFileChoice() {
    QFETCH(QString, tag);
    QFETCH(QString, expectedFile);
    World world;
    QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 3)));
    QVERIFY(world.skin().LoadSkinBitmaps(world.skinFolder(tag)));
    // Numbers.bmp and Nums_Ex.bmp differ in size and noise, so equality with the expected file
    // proves which of the two was read, not just that some digits were loaded.
    QCOMPARE(world.skin().sheets().Numbers,
             readSheet(QDir(world.skinFolder(tag)).filePath(expectedFile)));
}

void TestSkinLoading::noDigitsFileTakesNoOtherSheetDown() {
    World world;
    Skin first = variant("Standard", 1);
    // The second skin differs from the first in its seed and in the height of its position bar, so
    // a sheet or a thumb size left over from the first skin cannot pass for the new one.
    Skin second = variant("Posbar12", 2);
    second.sheets.remove("Nums_Ex.bmp");
    second.sheets.remove("Numbers.bmp");
    QVERIFY(writeSkin(world.skinFolder("a"), first));
    QVERIFY(writeSkin(world.skinFolder("b"), second));
    QVERIFY(world.skin().LoadSkinBitmaps(world.skinFolder("a")));
    // A missing digits sheet makes the call return false, yet the load must still go through the
    // other sheets. The false result therefore does not mean that the skin before is still in
    // place.
    QVERIFY(!world.skin().LoadSkinBitmaps(world.skinFolder("b")));
    const SkinSheets& sheets = world.skin().sheets();
    QCOMPARE(sheets.Volume, second.sheets["Volume.bmp"]);
    // The digits end up null instead of keeping those of skin "a", so a failed sheet is cleared
    // and two skins never mix.
    QVERIFY(sheets.Numbers.isNull());
    QCOMPARE(sheets.Balance, second.sheets["Balance.bmp"]);
    // The heights follow the new 12-pixel position bar.
    QCOMPARE(world.main().positionThumb()->height(), 12);
}

namespace {

// The order is shared with loadedSheet below: entry i here names the file that fills the picture
// at index i there. Adding or moving an entry means changing both arrays and the count of 9
// written in the loops that use them.
const char* const neededSheets[] = {"Main.bmp",    "Monoster.bmp", "Cbuttons.bmp",
                                    "Shufrep.bmp", "Text.bmp",     "Pledit.bmp",
                                    "Posbar.bmp",  "Titlebar.bmp", "Volume.bmp"};

// Gives the address of the sheet filled from neededSheets[i]. The pointer leads into `s`, so it is
// good only as long as `s` is, and `i` is not checked: it must be 0 to 8.
const QImage* loadedSheet(const SkinSheets& s, int i) {
    const QImage* loaded[] = {&s.Background, &s.Monoster, &s.Cbuttons, &s.Shufrep, &s.Text,
                              &s.Pledit,     &s.Posbar,   &s.Titlebar, &s.Volume};
    return loaded[i];
}

// A tiny RLE8 bitmap whose header states w x h pixels and whose data ends at once; the decoder
// fills the picture with colour 0.
QByteArray claimedRleBmp(int w, int h) {
    // These two bytes are the end-of-bitmap code, the same pair encodeBmp puts last, so no pixel
    // is ever stated. The whole file is 64 bytes, 14 + 40 + 8 of headers and palette and 2 of
    // data, whatever size the header claims.
    const QByteArray pixels = QByteArray::fromHex("0001");
    const quint32 offset = 14 + 40 + 2 * 4;
    QByteArray out("BM");
    put32(out, offset + quint32(pixels.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    // Width lands at byte 18 and height at byte 22 of the file: 2 for "BM", then four 32-bit
    // fields. Tests that patch a header in place rely on these offsets.
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, 8);
    put32(out, 1); // RLE8
    put32(out, quint32(pixels.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 2);
    put32(out, 0);
    // Two palette entries of four bytes, black and then white, matching the colour count of 2
    // above. Colour 0 is black, so a decoder that accepts the claim gives an all-black picture.
    out += QByteArray::fromHex("00000000ffffff00");
    return out + pixels;
}

// Where a sprite of each sheet shows on the player window: an area the sheet alone paints
// (the play button, the shuffle button, the stereo lamp, the options button, the volume bar).
struct SheetArea {
    // `sheet` is a file name as in neededSheets, `area` the object name looked up in the player
    // window, and `place` the area's rectangle in window coordinates, used to cut the expected
    // background.
    const char* sheet;
    const char* area;
    QRect place;
};
const SheetArea sheetAreas[] = {
    {"Cbuttons.bmp", "picPl", {39, 88, 23, 18}}, {"Shufrep.bmp", "picSh", {165, 89, 45, 15}},
    {"Monoster.bmp", "picS", {239, 41, 28, 12}}, {"Titlebar.bmp", "picOpt", {6, 3, 9, 9}},
    {"Volume.bmp", "picVol", {107, 57, 68, 13}},
};

// Turns a fixed message into the QString that hostileOutcome returns; any text that is not empty
// counts as a failure.
QString differs(const char* what) {
    return QString::fromLatin1(what);
}

} // namespace

void TestSkinLoading::missingSheetLosesOnlyItsOwnSprites_data() {
    QTest::addColumn<int>("missing");
    for (int i = 0; i < 9; ++i)
        QTest::newRow(neededSheets[i]) << i;
}

// Each sheet stands alone: a skin without one loads every other sheet and paints them, its
// colours are applied, and the missing sheet's areas show the window beneath them, not the
// sprites of the skin before. (No default skin ships in this world.)
void TestSkinLoading::missingSheetLosesOnlyItsOwnSprites() {
    QFETCH(int, missing);
    World world;
    const Skin first = variant("Standard", 1);
    Skin second = variant("Standard", 2);
    // Changes the list's background colour in the second skin only, so that the palette check
    // further down can tell its colours from those of the first skin.
    second.pleditText.replace("#445566", "#ABCDEF");
    second.sheets.remove(neededSheets[missing]);
    QVERIFY(writeSkin(world.skinFolder("a"), first));
    QVERIFY(writeSkin(world.skinFolder("b"), second));
    // The skins are listed by name, so "a" is entry 0 and "b" entry 1. Skin "a" has to be loaded
    // first: only then can its sprites wrongly survive the change to "b".
    RestoreSkin(world.player->settingsContext());

    QVERIFY(world.skin().SelectSkin(1));
    // Qt Test fails the case if an announced message never comes, so this both silences the
    // warning and demands that it names the missing file. It must stand before the call that logs
    // it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("cannot read the skin sheet .*") +
                                            neededSheets[missing]));
    QVERIFY(world.skin().ApplySelectedSkin());

    const SkinSheets& s = world.skin().sheets();
    // The null check and the pixel check together show that exactly one sheet is gone and that the
    // other eight come from the second skin.
    for (int i = 0; i < 9; ++i) {
        if (i == missing)
            QVERIFY2(loadedSheet(s, i)->isNull(), neededSheets[i]);
        else
            QVERIFY2(*loadedSheet(s, i) == second.sheets[neededSheets[i]], neededSheets[i]);
    }
    // Digits and Balance are not in neededSheets, because they have no row of their own here, so
    // they are compared separately.
    QCOMPARE(s.Numbers, second.sheets["Nums_Ex.bmp"]);
    QCOMPARE(s.Balance, second.sheets["Balance.bmp"]);
    QCOMPARE(world.list().listView()->palette().color(QPalette::Base), QColor("#ABCDEF"));
    // Only five sheets have an entry in sheetAreas. For the others, such as Text.bmp, the loop
    // passes over every entry and the checks before and after it carry the row.
    for (const SheetArea& sheetArea : sheetAreas) {
        if (QString(sheetArea.sheet) != neededSheets[missing])
            continue;
        auto* area = world.main().findChild<PictureArea*>(sheetArea.area);
        QVERIFY(area);
        // The window beneath: the skin's background (black where there is none).
        QImage expected(sheetArea.place.size(), QImage::Format_RGB32);
        // The black fill matters when there is no background to copy: blit clips to the surface it
        // reads from, so whatever it does not cover stays black instead of holding uninitialised
        // pixels.
        expected.fill(Qt::black);
        blit(expected, world.main().surface(), sheetArea.place, QPoint());
        QVERIFY2(area->picture() == expected, sheetArea.area);
        QVERIFY(expected != first.sheets[sheetArea.sheet].copy(QRect(QPoint(), expected.size())));
    }
    // A sprite of a sheet that did load is painted from it.
    if (QString(neededSheets[missing]) != "Cbuttons.bmp")
        QCOMPARE(world.main().playButton()->picture(), s.Cbuttons.copy(23, 0, 23, 18));
    // The list window's add button is cut from Pledit.bmp, so it is checked in every row but the
    // one where that sheet is missing.
    if (QString(neededSheets[missing]) != "Pledit.bmp")
        QCOMPARE(world.list().addButton()->picture(), s.Pledit.copy(14, 80, 22, 18));
    // Nothing is shown about it.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

void TestSkinLoading::hostileSkinFiles_data() {
    QTest::addColumn<QString>("hostile");
    // The first two rows aim at reading without end, the third at reading too much, the next three
    // at pictures whose headers ask for far more than the file holds, and the last at plain
    // garbage.
    QTest::newRow("pledit.txt is a named pipe") << "pipe";
    QTest::newRow("pledit.txt links to /dev/zero") << "device";
    QTest::newRow("a sparse 256 MB info text") << "sparse";
    QTest::newRow("a position bar claiming 1 x 8,000,000") << "tallSheet";
    QTest::newRow("a position bar 307 x 5000, within a sheet's limit") << "tallPosbar";
    QTest::newRow("every sheet claiming 1 x 3,000,000") << "allTall";
    QTest::newRow("one broken sheet among good ones") << "brokenSheet";
}

namespace {

// What the player must show after loading the hostile skin; empty when it does.
QString hostileOutcome(const QString& hostile, World& world, const Skin& skin) {
    // Returns text instead of using QVERIFY, because that macro leaves the function with a bare
    // return, which a function giving a QString cannot have, and because the result has to come
    // back from the child run as one value.
    const SkinSheets& s = world.skin().sheets();
    PlayerWindow& main = world.main();
    // No picture area outgrows the room its window has for it.
    for (PictureArea* area : main.findChildren<PictureArea*>()) {
        // 275 x 116 is the size of the player window. The picture's own height is checked besides
        // the widget's, since a 5000-pixel position bar could be held in full behind a widget of
        // the right size.
        if (area->x() + area->width() > 275 || area->y() + area->height() > 116 ||
            area->picture().height() > 116)
            return QStringLiteral("area %1 is %2 x %3")
                .arg(area->objectName())
                .arg(area->width())
                .arg(area->height());
    }
    // This row returns here because none of its sheets is a real picture any more, so the
    // comparisons below have nothing to compare with. At 3,000,000 pixels each, the eleven sheets
    // would hold 33,000,000; the limit is 16,777,216, so at most five of them fit.
    if (hostile == "allTall") {
        qint64 pixels = 0;
        for (const QImage* sheet :
             {&s.Background, &s.Monoster, &s.Cbuttons, &s.Shufrep, &s.Text, &s.Pledit, &s.Posbar,
              &s.Titlebar, &s.Volume, &s.Numbers, &s.Balance})
            pixels += qint64(sheet->width()) * sheet->height();
        // 64 MB at 32 bits a pixel.
        return pixels <= 16 * 1024 * 1024 ? QString()
                                          : QStringLiteral("the sheets hold %1 pixels").arg(pixels);
    }
    // From here on Main.bmp is an ordinary sheet in every row, so the background must be loaded
    // whatever is wrong with the other file.
    if (s.Background != skin.sheets.value("Main.bmp"))
        return differs("the skin's background is not shown");
    if (hostile == "pipe" || hostile == "device") {
        // The skin's own colour file was replaced by the pipe or the link, so green on black must
        // show. The colours standardSkin writes, #112233 and #445566, would mean that an older
        // text was used.
        const QPalette palette = world.list().listView()->palette();
        if (palette.color(QPalette::Text) != QColor(0, 255, 0) ||
            palette.color(QPalette::Base) != QColor(0, 0, 0))
            return differs("the colours of a skin without a colour file are not applied");
    }
    // The file is 268,435,456 bytes long, while the text kept from it may have at most 65,538
    // characters, so the reader has to stop early and not cut the text down after reading it all.
    if (hostile == "sparse" && world.skin().catalogue().infoText().size() > 64 * 1024 + 2)
        return QStringLiteral("an info text of %1 characters")
            .arg(world.skin().catalogue().infoText().size());
    if (hostile == "tallSheet" && !s.Posbar.isNull())
        return differs("a sheet of 8,000,000 pixels was taken");
    if (hostile == "brokenSheet") {
        // 5000 bytes of the same value are no picture, so the sheet must be null, and every check
        // after this one shows that the sheets around it were still used.
        if (!s.Cbuttons.isNull())
            return differs("the broken sheet holds a picture");
        // The good sheets' sprites, pixel for pixel.
        if (main.shuffleButton()->picture() != skin.sheets["Shufrep.bmp"].copy(29, 0, 45, 15))
            return differs("the shuffle button is not painted");
        if (main.optionsButton()->picture() != skin.sheets["Titlebar.bmp"].copy(0, 0, 9, 9))
            return differs("the options button is not painted");
        if (main.surface().copy(0, 0, 275, 14) != skin.sheets["Titlebar.bmp"].copy(27, 0, 275, 14))
            return differs("the title bar is not painted");
        if (world.list().addButton()->picture() != skin.sheets["Pledit.bmp"].copy(14, 80, 22, 18))
            return differs("the playlist's add button is not painted");
        if (world.list().listView()->palette().color(QPalette::Base) != QColor("#445566"))
            return differs("the colours are not applied");
        // With no button sheet the play button shows the window behind it: the 23 x 18 piece of
        // Main.bmp at 39, 88, the button's own place in the window.
        if (main.playButton()->picture() != skin.sheets["Main.bmp"].copy(39, 88, 23, 18))
            return differs("the play button does not show the background beneath it");
    }
    return QString();
}

} // namespace

// Files that are no regular files, giant files and pictures whose headers ask for huge sizes:
// the load ends promptly (the child that runs it has a deadline and a memory ceiling), the
// window shows the skin and nothing outgrows its place.
void TestSkinLoading::hostileSkinFiles() {
    QFETCH(QString, hostile);
    World world;
    Skin skin = variant("Standard", 21);
    skin.extraFiles.insert("Info.txt", "A skin\r\n");
    // Swaps a real sheet for a tiny file with a huge claimed size. Taking the name out of `sheets`
    // keeps writeSkin from also saving the real picture, and leaves `skin` describing only the
    // sheets that can be expected to load.
    auto claim = [&](const QString& name, int w, int h) {
        skin.sheets.remove(name);
        skin.extraFiles.insert(name, claimedRleBmp(w, h));
    };
    if (hostile == "tallSheet")
        claim("Posbar.bmp", 1, 8000000);
    else if (hostile == "tallPosbar")
        claim("Posbar.bmp", 307, 5000);
    else if (hostile == "allTall") {
        // Claims all the names from standardSheets, both digit files and the equaliser sheets
        // included, so no sheet of ordinary size is left in the skin.
        for (const StandardSheet& sheet : standardSheets())
            claim(sheet.name, 1, 3000000);
    } else if (hostile == "brokenSheet") {
        skin.sheets.remove("Cbuttons.bmp");
        skin.extraFiles.insert("Cbuttons.bmp", QByteArray(5000, '\x5a'));
    }
    const QString folder = world.skinFolder("Hostile");
    QVERIFY(writeSkin(folder, skin));
    const QString pledit = QDir(folder).filePath("pledit.txt");
    if (hostile == "pipe") {
        QVERIFY(QFile::remove(pledit));
        // writeSkin has already put a regular file there, and mkfifo fails on an existing name,
        // hence the removal first. Opening a pipe for reading waits for a writer, and none ever
        // comes, so a plain open would hang.
        QCOMPARE(mkfifo(QFile::encodeName(pledit).constData(), 0600), 0);
    } else if (hostile == "device") {
        QVERIFY(QFile::remove(pledit));
        // The link takes the name pledit.txt and points at a device that never reports an end, so
        // reading until the end of the file would not finish.
        QVERIFY(QFile::link("/dev/zero", pledit));
    } else if (hostile == "sparse") {
        QFile info(QDir(folder).filePath("Info.txt"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        // Opening for writing has emptied the file; resize then only sets its length to 256 MB,
        // which costs hardly any disk space where the file system supports sparse files.
        QVERIFY(info.resize(256 << 20));
    }
    // Loading and checking happen in the same call, as the check needs the windows and sheets that
    // this load has filled. The call has 20 seconds; an empty text back means that everything
    // held.
    const QString failed = runInChild(
        [&] {
            RestoreSkin(world.player->settingsContext());
            return hostileOutcome(hostile, world, skin);
        },
        std::chrono::seconds(20));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void TestSkinLoading::unreadableMainFallsBackToDefaultSkin_data() {
    QTest::addColumn<QByteArray>("main"); // empty: no Main.bmp at all
    // Starts from a header that is well formed, so the negative width is the only thing wrong with
    // this file.
    QByteArray absurd = claimedRleBmp(275, 116);
    qToLittleEndian<qint32>(-1, absurd.data() + 18); // a negative width
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a bitmap") << QByteArray("This is no picture at all.\r\n");
    QTest::newRow("absurd header") << absurd;
}

// The shipped default skin (Skins/Zunovo beside the executable) lends its sheets for those the
// chosen skin cannot give; the info text says so. The default skin itself says nothing.
void TestSkinLoading::unreadableMainFallsBackToDefaultSkin() {
    QFETCH(QByteArray, main);
    World world;
    const Skin standard = variant("Standard", 31);
    Skin broken = variant("Standard", 32);
    broken.sheets.remove("Main.bmp");
    // An empty value stands for no file at all, so a Main.bmp of zero bytes cannot be expressed in
    // this table; brokenBitmapsLoadSafely_data has a row for that.
    if (!main.isEmpty())
        broken.extraFiles.insert("Main.bmp", main);
    broken.extraFiles.insert("About.txt", "Broken skin\r\n");
    QVERIFY(writeSkin(world.skinFolder("Zunovo"), standard));
    QVERIFY(writeSkin(world.skinFolder("Broken"), broken));
    RestoreSkin(world.player->settingsContext()); // entries: Broken, Zunovo

    const SkinSheets& s = world.skin().sheets();
    // The two skins have different seeds, so these two lines show the mix sheet by sheet: the
    // background comes from the default skin while the buttons stay those of the chosen one.
    QCOMPARE(s.Background, standard.sheets["Main.bmp"]);
    QCOMPARE(s.Cbuttons, broken.sheets["Cbuttons.bmp"]);
    // Starts at row 14, below the title bar, which is painted from another sheet and would not
    // match Main.bmp.
    QCOMPARE(world.main().surface().copy(0, 14, 275, 58),
             standard.sheets["Main.bmp"].copy(0, 14, 275, 58));
    QCOMPARE(world.main().playButton()->picture(),
             broken.sheets["Cbuttons.bmp"].copy(23, 0, 23, 18));
    const QString info = world.skin().catalogue().infoText();
    // The skin's own text must come first and unchanged, with the notice added after it.
    QVERIFY2(info.startsWith("Broken skin\r\n"), qPrintable(info));
    QVERIFY2(info.contains("could not be read") && info.contains("default skin"), qPrintable(info));

    // Entry 1 is the default skin itself, which has all its sheets. Choosing it must also clear
    // the notice left by the broken skin.
    QVERIFY(world.skin().SelectSkin(1));
    QVERIFY(world.skin().ApplySelectedSkin());
    QVERIFY(!world.skin().catalogue().infoText().contains("default skin"));
}

void TestSkinLoading::brokenBitmapsLoadSafely_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray good;
    {
        // The inner block ends the buffer's life before `good` is copied and cut below, so nothing
        // still writes to the array.
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        noiseSheet(275, 116, 9).save(&buffer, "BMP");
    }
    // 54 bytes are the file header of 14 and the info header of 40, so no pixel data remains. The
    // claimed picture is 1,048,576 pixels each way, about 10 to the 12th in all, far more than
    // could be allocated.
    QByteArray huge = good.left(54);
    qToLittleEndian<qint32>(1 << 20, huge.data() + 18); // width
    qToLittleEndian<qint32>(1 << 20, huge.data() + 22); // height
    QByteArray negative = good.left(54) + QByteArray(64, '\x7f');
    qToLittleEndian<qint32>(-5, negative.data() + 18);
    QByteArray badDepth = good;
    // Byte 28 holds the bits per pixel, and 13 is not a depth a bitmap can have. The rest of the
    // file stays intact, so only the depth can be the reason to refuse it.
    qToLittleEndian<quint16>(13, badDepth.data() + 28);
    // encodeBmp closes its data with the end-of-bitmap pair. Those two bytes are cut off, since a
    // decoder would otherwise stop there and never reach the bad codes added after them. Each of
    // the first added pairs asks for 255 pixels in a picture 40 wide.
    QByteArray rleOverrun = encodeBmp(indexedPicture(40, 8, 200, 4), Bmp::Rle8);
    // Runs far longer than a line, then a delta that jumps outside the picture.
    rleOverrun.truncate(rleOverrun.size() - 2);
    rleOverrun += QByteArray::fromHex("ff01ff01ff01ff01000200ff00ff0001");

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("garbage") << QByteArray(5000, '\x5a');
    QTest::newRow("header only") << good.left(54);
    QTest::newRow("half the pixels") << good.left(good.size() / 2);
    QTest::newRow("huge dimensions") << huge;
    QTest::newRow("negative width") << negative;
    QTest::newRow("unknown depth") << badDepth;
    QTest::newRow("RLE overrun") << rleOverrun;
}

// Whatever a broken file holds, loading neither crashes nor takes a picture of another size
// than the file states; a file that cannot be read fails the load at that sheet.
void TestSkinLoading::brokenBitmapsLoadSafely() {
    QFETCH(QByteArray, bytes);
    World world;
    Skin skin = variant("Standard", 6);
    skin.sheets.remove("Main.bmp");
    skin.extraFiles.insert("Main.bmp", bytes);
    QVERIFY(writeSkin(world.skinFolder("broken"), skin));
    // Reading the file directly gives the verdict that the skin load is measured against. The
    // table does not say which rows must fail, so a decoder may accept half a picture as long as
    // both ways agree.
    const std::optional<QImage> image =
        skinfiles::loadImage(QDir(world.skinFolder("broken")).filePath("Main.bmp"));
    const bool loaded = world.skin().LoadSkinBitmaps(world.skinFolder("broken"));
    // Main.bmp is the one bad file in the skin, so the result of the whole load depends on it
    // alone.
    QCOMPARE(loaded, image.has_value());
    if (!loaded)
        QVERIFY(world.skin().sheets().Background.isNull());
    else
        QVERIFY(image->width() <= 275 && image->height() <= 116);
}

namespace {
// Not a BMP file at all: the bytes of a PNG file under the BMP file's name, which is read by
// what they are.
constexpr int pngUnderBmpName = -1;

// The buffer writes straight into `bytes`, so the encoded file is complete once save returns.
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
} // namespace

void TestSkinLoading::everyBitmapDepthLoads_data() {
    // The kind is kept as an int because the PNG row uses -1, which is no value of Bmp. The colour
    // count must not exceed what the depth can hold, or the picture could not be written without
    // loss; the 24 and 32 bit rows stop at 256 because indexedPicture builds a palette picture.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("colours");
    QTest::newRow("PNG under a BMP name") << pngUnderBmpName << 256;
    QTest::newRow("1 bit") << int(Bmp::Bits1) << 2;
    QTest::newRow("4 bits") << int(Bmp::Bits4) << 16;
    QTest::newRow("8 bits") << int(Bmp::Bits8) << 256;
    QTest::newRow("24 bits") << int(Bmp::Bits24) << 256;
    QTest::newRow("32 bits") << int(Bmp::Bits32) << 256;
    QTest::newRow("RLE4") << int(Bmp::Rle4) << 16;
    QTest::newRow("RLE8") << int(Bmp::Rle8) << 256;
}

void TestSkinLoading::everyBitmapDepthLoads() {
    QFETCH(int, kind);
    QFETCH(int, colours);
    World world;
    const QImage picture = indexedPicture(275, 116, colours, 77);
    Skin skin = variant("Standard", 8);
    skin.sheets.remove("Main.bmp");
    // Written in capitals on purpose: the sheet must be found whatever the case of its name.
    // "Main.bmp" was removed first, as a case-sensitive file system would otherwise hold both
    // files.
    skin.extraFiles.insert("MAIN.BMP", kind == pngUnderBmpName ? pngBytes(picture)
                                                               : encodeBmp(picture, Bmp(kind)));
    QVERIFY(writeSkin(world.skinFolder("deep"), skin));
    QVERIFY(world.skin().LoadSkinBitmaps(world.skinFolder("deep")));
    // The sheet is held as RGB32, so the source is converted before comparing. All these encodings
    // are lossless, so every pixel must be equal.
    QCOMPARE(world.skin().sheets().Background, picture.convertToFormat(QImage::Format_RGB32));
}

void TestSkinLoading::heightsFollowTheSheets_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("thumbHeight");
    QTest::addColumn<int>("digitHeight");
    QTest::newRow("standard") << "Standard" << 10 << 13;
    QTest::newRow("12-pixel position bar") << "Posbar12" << 12 << 13;
    // The digits follow the sheet only up to 13 pixels: a 20-pixel sheet still gives 13, a
    // 12-pixel one gives 12. The position thumb takes the full 12 pixels of its taller bar.
    QTest::newRow("20-pixel digits") << "Digits20" << 10 << 13;
    QTest::newRow("12-pixel digits") << "Digits12" << 10 << 12;
}

void TestSkinLoading::heightsFollowTheSheets() {
    QFETCH(QString, tag);
    QFETCH(int, thumbHeight);
    QFETCH(int, digitHeight);
    World world;
    QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 4)));
    RestoreSkin(world.player->settingsContext());
    // Only the height follows the sheet; the thumb stays 29 pixels wide and each digit 9.
    QCOMPARE(world.main().positionThumb()->size(), QSize(29, thumbHeight));
    for (PictureArea* digit : {world.main().firstDigit(), world.main().secondDigit(),
                               world.main().thirdDigit(), world.main().fourthDigit()})
        QCOMPARE(digit->size(), QSize(9, digitHeight));
    // The thumb shows the full height of the bar image.
    world.main().positionSlider().grab(0);
    // The held thumb is the last 29 columns of the 307-pixel bar, from 278 on, so this also shows
    // that none of the added rows is cut off.
    QCOMPARE(world.main().positionThumb()->picture(),
             world.skin().sheets().Posbar.copy(278, 0, 29, thumbHeight));
}

// 58 pixels: a 27-pixel lamp at 212; narrower: 25 pixels at 213; wider: the lamp is left as
// it was, while the stereo lamp is still painted.
void TestSkinLoading::lampWidthFollowsMonosterWidth() {
    World world;
    for (const char* tag : {"Monoster56", "Standard", "Monoster60"})
        QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 11)));
    RestoreSkin(world.player->settingsContext()); // entries: Monoster56, Monoster60, Standard
    // These references are used across both skin changes below, so the lamps have to be the same
    // widgets throughout, resized and not created anew.
    PictureArea& mono = *world.main().monoLamp();
    PictureArea& stereo = *world.main().stereoLamp();
    QCOMPARE(mono.geometry(), QRect(213, 41, 25, 12));
    // The first argument lights the mono lamp and the second the stereo lamp, as the pictures
    // compared after each call show.
    world.main().showChannels(true, false);
    QCOMPARE(mono.picture(), world.skin().sheets().Monoster.copy(29, 0, 25, 12));

    // The standard skin comes between the other two so that the lamp has the 27-pixel shape before
    // the wider sheet arrives. Going straight from the 56-pixel sheet would leave it at 25 pixels.
    QVERIFY(world.skin().SelectSkin(2));
    QVERIFY(world.skin().ApplySkin());
    world.main().showChannels(true, false);
    QCOMPARE(mono.geometry(), QRect(212, 41, 27, 12));
    // A copy of the pixels, not a view into the sheet, so it still holds the standard skin's lamp
    // after the next skin has replaced the sheet.
    const QImage lit = world.skin().sheets().Monoster.copy(29, 0, 27, 12);
    QCOMPARE(mono.picture(), lit);

    QVERIFY(world.skin().SelectSkin(1));
    QVERIFY(world.skin().ApplySkin());
    // Mono is asked to go dark here, yet with the 60-pixel sheet its place and its lit picture
    // from the skin before must stay, while stereo is painted from the new sheet.
    world.main().showChannels(false, true);
    QCOMPARE(mono.geometry(), QRect(212, 41, 27, 12));
    QCOMPARE(mono.picture(), lit);
    QCOMPARE(stereo.picture(), world.skin().sheets().Monoster.copy(0, 0, 28, 12));
}

void TestSkinLoading::buttonPainters_data() {
    QTest::addColumn<QString>("painter");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QRect>("source");
    // `painter` serves as the row name, and its ending "Shaded" makes the test shade the button
    // first. `source` is the pressed sprite's rectangle in `sheet`. The window has to be given
    // because picOpt and picCl exist in both.
    struct Row {
        const char* painter;
        const char* window;
        const char* area;
        const char* sheet;
        QRect source;
    };
    const Row rows[] = {
        {"OptionsPressed", "frmMn", "picOpt", "Titlebar.bmp", {0, 9, 9, 9}},
        {"MinimizePressed", "frmMn", "picMin", "Titlebar.bmp", {9, 9, 9, 9}},
        {"ShadePressed", "frmMn", "picCl", "Titlebar.bmp", {9, 18, 9, 9}},
        {"ShadePressedShaded", "frmMn", "picCl", "Titlebar.bmp", {9, 27, 9, 9}},
        {"ClosePressed", "frmMn", "picEx", "Titlebar.bmp", {18, 9, 9, 9}},
        {"EqPressed", "frmMn", "imgEq", "Shufrep.bmp", {0, 73, 23, 12}},
        {"PlaylistButtonPressed", "frmMn", "imgPlaylist", "Shufrep.bmp", {23, 73, 23, 12}},
        {"PrevPressed", "frmMn", "picRv", "Cbuttons.bmp", {0, 18, 23, 18}},
        {"PlayPressed", "frmMn", "picPl", "Cbuttons.bmp", {23, 18, 23, 18}},
        {"PausePressed", "frmMn", "picPa", "Cbuttons.bmp", {46, 18, 23, 18}},
        {"StopPressed", "frmMn", "picSt", "Cbuttons.bmp", {69, 18, 23, 18}},
        {"NextPressed", "frmMn", "picNe", "Cbuttons.bmp", {92, 18, 22, 18}},
        {"OpenPressed", "frmMn", "picOp", "Cbuttons.bmp", {114, 16, 22, 16}},
        {"ShufflePressed", "frmMn", "picSh", "Shufrep.bmp", {29, 30, 45, 15}},
        {"RepeatPressed", "frmMn", "picRe", "Shufrep.bmp", {0, 30, 28, 15}},
        {"AddPressed", "frmPl", "picFile", "Pledit.bmp", {0, 149, 22, 18}},
        {"RemPressed", "frmPl", "picRem", "Pledit.bmp", {54, 149, 22, 18}},
        {"SelPressed", "frmPl", "picTrack", "Pledit.bmp", {104, 149, 22, 18}},
        {"MisPressed", "frmPl", "picOpt", "Pledit.bmp", {154, 149, 22, 18}},
        {"ListPressed", "frmPl", "picList", "Pledit.bmp", {204, 149, 22, 18}},
        {"PlClosePressed", "frmPl", "picExp", "Pledit.bmp", {52, 42, 9, 9}},
        {"PlShadePressed", "frmPl", "picCl", "Pledit.bmp", {62, 42, 9, 9}},
        {"PlShadePressedShaded", "frmPl", "picCl", "Pledit.bmp", {150, 42, 9, 9}},
    };
    for (const Row& row : rows)
        QTest::newRow(row.painter)
            << row.painter << row.window << row.area << row.sheet << row.source;
}

void TestSkinLoading::buttonPainters() {
    QFETCH(QString, painter);
    QFETCH(QString, window);
    QFETCH(QString, area);
    QFETCH(QString, sheet);
    QFETCH(QRect, source);
    World world;
    const Skin skin = variant("Standard", 12);
    QVERIFY(writeSkin(world.skinFolder("s"), skin));
    RestoreSkin(world.player->settingsContext());
    // The search covers direct children only, so an area of the same name deeper in the window
    // cannot be taken by mistake.
    QWidget& top = window == "frmMn" ? static_cast<QWidget&>(world.main())
                                     : static_cast<QWidget&>(world.list());
    auto* target = top.findChild<PictureArea*>(area, Qt::FindDirectChildrenOnly);
    QVERIFY(target);
    // Taken before any shading or press, so it holds the plain sprite both for the check that the
    // press changed something and for the one that it is undone.
    const QImage normal = target->picture();
    // A press shows the pressed sprite; the shaded rows press a shaded window's button.
    auto* button = qobject_cast<SpriteButton*>(target);
    QVERIFY(button);
    if (painter.endsWith("Shaded"))
        button->setShaded(true);
    // The point 4, 4 lies inside even the smallest buttons, which are 9 x 9. sendEvent delivers
    // the press before it returns, so the picture can be compared at once.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCOMPARE(target->picture(), skin.sheets[sheet].copy(source));
    QVERIFY(target->picture() != normal);
    // Released, the normal sprite is back, whatever the button stands for.
    world.skin().PaintSkin();
    // No release event is sent; PaintSkin alone brings the normal sprite back. In the Shaded rows
    // this is the sprite from before setShaded.
    QCOMPARE(target->picture(), normal);
}

void TestSkinLoading::sliderThumbs_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QRect>("volumeNormal");
    QTest::addColumn<QRect>("volumePressed");
    QTest::addColumn<QRect>("balanceNormal");
    QTest::addColumn<QRect>("balancePressed");
    // With thumb rows the sheet is 433 high, and the 11 rows from 422 on hold the pressed thumb at
    // column 0 and the normal one at column 15. Without them both states use the same rectangle,
    // and volume and balance each have their own column.
    QTest::newRow("thumb rows") << "Standard" << QRect(15, 422, 14, 11) << QRect(0, 422, 14, 11)
                                << QRect(15, 422, 14, 11) << QRect(0, 422, 14, 11);
    QTest::newRow("no thumb rows")
        << "VolumeNoThumb" << QRect(54, 406, 14, 11) << QRect(54, 406, 14, 11)
        << QRect(9, 406, 14, 11) << QRect(9, 406, 14, 11);
}

void TestSkinLoading::sliderThumbs() {
    QFETCH(QString, tag);
    QFETCH(QRect, volumeNormal);
    QFETCH(QRect, volumePressed);
    QFETCH(QRect, balanceNormal);
    QFETCH(QRect, balancePressed);
    World world;
    Skin skin = variant(tag, 13);
    QVERIFY(writeSkin(world.skinFolder(tag), skin));
    RestoreSkin(world.player->settingsContext());
    SkinSlider& volumeSlider = world.main().volumeSlider();
    SkinSlider& balanceSlider = world.main().balanceSlider();
    const QImage& volume = world.skin().sheets().Volume;
    const QImage& balance = world.skin().sheets().Balance;
    // grab puts the thumb in its held state without any mouse event, so the pressed sprite is
    // compared first, and release then has to bring the normal one back.
    volumeSlider.grab(0);
    balanceSlider.grab(0);
    QCOMPARE(world.main().volumeThumb()->picture(), volume.copy(volumePressed));
    QCOMPARE(world.main().balanceThumb()->picture(), balance.copy(balancePressed));
    volumeSlider.release();
    balanceSlider.release();
    QCOMPARE(world.main().volumeThumb()->picture(), volume.copy(volumeNormal));
    QCOMPARE(world.main().balanceThumb()->picture(), balance.copy(balanceNormal));

    // A taller sheet has a taller thumb: everything below row 422.
    skin.sheets["Volume.bmp"] = noiseSheet(68, 440, 99);
    // Writes over the same folder, so RestoreSkin finds the same skin with a new volume sheet and
    // has to read it from disk again. From row 422 to the end of 440 rows leaves a thumb 18 high,
    // in both rows of the table.
    QVERIFY(writeSkin(world.skinFolder(tag), skin));
    RestoreSkin(world.player->settingsContext());
    QCOMPARE(world.main().volumeThumb()->size(), QSize(14, 18));
    QCOMPARE(world.main().volumeThumb()->picture(),
             skin.sheets["Volume.bmp"].copy(15, 422, 14, 18));
}

// The generated moc file has to be included after the class, because a class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestSkinLoading)
#include "test_skinloading.moc"
