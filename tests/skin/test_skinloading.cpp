// Loading a skin's sheets: which file fills which sheet, the heights that follow the sheets,
// failures that leave a mix of two skins, and bitmap files of every kind.
#include "SkinWorld.h"

#include "skin/SkinFiles.h"

#include <QApplication>
#include <QtTest>

using namespace fixture;

class TestSkinLoading : public QObject {
    Q_OBJECT

private slots:
    void digitsFileChoice_data();
    void digitsFileChoice();
    void noDigitsFileStopsBeforeBalance();
    void missingNeededFileLeavesMixOfSkins_data();
    void missingNeededFileLeavesMixOfSkins();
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
    QCOMPARE(world.skin().sheets().Numbers,
             readSheet(QDir(world.skinFolder(tag)).filePath(expectedFile)));
}

void TestSkinLoading::noDigitsFileStopsBeforeBalance() {
    World world;
    Skin first = variant("Standard", 1);
    Skin second = variant("Posbar12", 2);
    second.sheets.remove("Nums_Ex.bmp");
    second.sheets.remove("Numbers.bmp");
    QVERIFY(writeSkin(world.skinFolder("a"), first));
    QVERIFY(writeSkin(world.skinFolder("b"), second));
    QVERIFY(world.skin().LoadSkinBitmaps(world.skinFolder("a")));
    QVERIFY(!world.skin().LoadSkinBitmaps(world.skinFolder("b")));
    const SkinSheets& sheets = world.skin().sheets();
    QCOMPARE(sheets.Volume, second.sheets["Volume.bmp"]);
    QCOMPARE(sheets.Numbers, first.sheets["Nums_Ex.bmp"]);
    QCOMPARE(sheets.Balance, first.sheets["Balance.bmp"]);
    // The heights are not adjusted to the new 12-pixel position bar.
    QCOMPARE(world.main().positionThumb()->height(), 10);
}

void TestSkinLoading::missingNeededFileLeavesMixOfSkins_data() {
    QTest::addColumn<int>("missing");
    const char* names[] = {"Main.bmp",   "Monoster.bmp", "Cbuttons.bmp", "Shufrep.bmp", "Text.bmp",
                           "Pledit.bmp", "Posbar.bmp",   "Titlebar.bmp", "Volume.bmp"};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << i;
}

void TestSkinLoading::missingNeededFileLeavesMixOfSkins() {
    QFETCH(int, missing);
    const char* names[] = {"Main.bmp",   "Monoster.bmp", "Cbuttons.bmp", "Shufrep.bmp", "Text.bmp",
                           "Pledit.bmp", "Posbar.bmp",   "Titlebar.bmp", "Volume.bmp"};
    World world;
    const Skin first = variant("Standard", 1);
    Skin second = variant("Standard", 2);
    second.pleditText.replace("#445566", "#ABCDEF");
    second.sheets.remove(names[missing]);
    QVERIFY(writeSkin(world.skinFolder("a"), first));
    QVERIFY(writeSkin(world.skinFolder("b"), second));
    world.skin().RestoreSkin();
    const QImage playButton = world.main().playButton()->picture();
    const QImage playlistBefore = grabbed(world.list());
    const QColor listBefore = world.list().listView()->palette().color(QPalette::Base);

    QVERIFY(world.skin().SelectSkin(1));
    QVERIFY(!world.skin().ApplySkin());

    const SkinSheets& s = world.skin().sheets();
    const QImage* loaded[] = {&s.Background, &s.Monoster, &s.Cbuttons, &s.Shufrep, &s.Text,
                              &s.Pledit,     &s.Posbar,   &s.Titlebar, &s.Volume};
    for (int i = 0; i < 9; ++i) {
        const Skin& owner = i < missing ? second : first;
        QVERIFY2(*loaded[i] == owner.sheets[names[i]], names[i]);
    }
    QCOMPARE(s.Numbers, first.sheets["Nums_Ex.bmp"]);
    QCOMPARE(s.Balance, first.sheets["Balance.bmp"]);
    // No repaint: the areas keep the first skin's sprites, the playlist and its colours stay.
    QCOMPARE(world.main().playButton()->picture(), playButton);
    QCOMPARE(grabbed(world.list()), playlistBefore);
    QCOMPARE(world.list().listView()->palette().color(QPalette::Base), listBefore);
    // A new background wipes what was painted on the window itself (the title bar).
    QImage surface(275, 116, QImage::Format_RGB32);
    surface.fill(Qt::black);
    blit(surface, s.Background, s.Background.rect(), QPoint());
    if (missing > 0)
        QCOMPARE(world.main().surface(), surface);
    // Nothing is said about it.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
}

void TestSkinLoading::brokenBitmapsLoadSafely_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray good;
    {
        QBuffer buffer(&good);
        buffer.open(QIODevice::WriteOnly);
        noiseSheet(275, 116, 9).save(&buffer, "BMP");
    }
    QByteArray huge = good.left(54);
    qToLittleEndian<qint32>(1 << 20, huge.data() + 18); // width
    qToLittleEndian<qint32>(1 << 20, huge.data() + 22); // height
    QByteArray negative = good.left(54) + QByteArray(64, '\x7f');
    qToLittleEndian<qint32>(-5, negative.data() + 18);
    QByteArray badDepth = good;
    qToLittleEndian<quint16>(13, badDepth.data() + 28);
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
    const std::optional<QImage> image =
        skinfiles::loadImage(QDir(world.skinFolder("broken")).filePath("Main.bmp"));
    const bool loaded = world.skin().LoadSkinBitmaps(world.skinFolder("broken"));
    QCOMPARE(loaded, image.has_value());
    if (!loaded)
        QVERIFY(world.skin().sheets().Background.isNull());
    else
        QVERIFY(image->width() <= 275 && image->height() <= 116);
}

void TestSkinLoading::everyBitmapDepthLoads_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("colours");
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
    skin.extraFiles.insert("MAIN.BMP", encodeBmp(picture, Bmp(kind)));
    QVERIFY(writeSkin(world.skinFolder("deep"), skin));
    QVERIFY(world.skin().LoadSkinBitmaps(world.skinFolder("deep")));
    QCOMPARE(world.skin().sheets().Background, picture.convertToFormat(QImage::Format_RGB32));
}

void TestSkinLoading::heightsFollowTheSheets_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("thumbHeight");
    QTest::addColumn<int>("digitHeight");
    QTest::newRow("standard") << "Standard" << 10 << 13;
    QTest::newRow("12-pixel position bar") << "Posbar12" << 12 << 13;
    QTest::newRow("20-pixel digits") << "Digits20" << 10 << 13;
    QTest::newRow("12-pixel digits") << "Digits12" << 10 << 12;
}

void TestSkinLoading::heightsFollowTheSheets() {
    QFETCH(QString, tag);
    QFETCH(int, thumbHeight);
    QFETCH(int, digitHeight);
    World world;
    QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 4)));
    world.skin().RestoreSkin();
    QCOMPARE(world.main().positionThumb()->size(), QSize(29, thumbHeight));
    for (PictureArea* digit : {world.main().firstDigit(), world.main().secondDigit(),
                               world.main().thirdDigit(), world.main().fourthDigit()})
        QCOMPARE(digit->size(), QSize(9, digitHeight));
    // The thumb shows the full height of the bar image.
    world.skin().player().PaintPosThumbDown();
    QCOMPARE(world.main().positionThumb()->picture(),
             world.skin().sheets().Posbar.copy(278, 0, 29, thumbHeight));
}

// 58 pixels: a 27-pixel lamp at 212; narrower: 25 pixels at 213; wider: the lamp is left as
// it was, while the stereo lamp is still painted.
void TestSkinLoading::lampWidthFollowsMonosterWidth() {
    World world;
    for (const char* tag : {"Monoster56", "Standard", "Monoster60"})
        QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 11)));
    world.skin().RestoreSkin(); // entries: Monoster56, Monoster60, Standard
    PictureArea& mono = *world.main().monoLamp();
    PictureArea& stereo = *world.main().stereoLamp();
    QCOMPARE(mono.geometry(), QRect(213, 41, 25, 12));
    world.skin().player().ShowMono();
    QCOMPARE(mono.picture(), world.skin().sheets().Monoster.copy(29, 0, 25, 12));

    QVERIFY(world.skin().SelectSkin(2));
    QVERIFY(world.skin().ApplySkin());
    world.skin().player().ShowMono();
    QCOMPARE(mono.geometry(), QRect(212, 41, 27, 12));
    const QImage lit = world.skin().sheets().Monoster.copy(29, 0, 27, 12);
    QCOMPARE(mono.picture(), lit);

    QVERIFY(world.skin().SelectSkin(1));
    QVERIFY(world.skin().ApplySkin());
    world.skin().player().ShowStereo();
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
    world.skin().RestoreSkin();
    PlayerPainter main = world.skin().player();
    PlaylistPainter list = world.skin().playlist();
    const QMap<QString, std::function<void()>> painters = {
        {"OptionsPressed", [&] { main.PaintOptionsPressed(); }},
        {"MinimizePressed", [&] { main.PaintMinimizePressed(); }},
        {"ShadePressed", [&] { main.PaintShadePressed(false); }},
        {"ShadePressedShaded", [&] { main.PaintShadePressed(true); }},
        {"ClosePressed", [&] { main.PaintClosePressed(); }},
        {"EqPressed", [&] { main.PaintEqPressed(); }},
        {"PlaylistButtonPressed", [&] { main.PaintPlaylistButtonPressed(); }},
        {"PrevPressed", [&] { main.PaintPrevPressed(); }},
        {"PlayPressed", [&] { main.PaintPlayPressed(); }},
        {"PausePressed", [&] { main.PaintPausePressed(); }},
        {"StopPressed", [&] { main.PaintStopPressed(); }},
        {"NextPressed", [&] { main.PaintNextPressed(); }},
        {"OpenPressed", [&] { main.PaintOpenPressed(); }},
        {"ShufflePressed", [&] { main.PaintShufflePressed(); }},
        {"RepeatPressed", [&] { main.PaintRepeatPressed(); }},
        {"AddPressed", [&] { list.PaintAddPressed(); }},
        {"RemPressed", [&] { list.PaintRemPressed(); }},
        {"SelPressed", [&] { list.PaintSelPressed(); }},
        {"MisPressed", [&] { list.PaintMisPressed(); }},
        {"ListPressed", [&] { list.PaintListPressed(); }},
        {"PlClosePressed", [&] { list.PaintPlClosePressed(); }},
        {"PlShadePressed", [&] { list.PaintPlShadePressed(false); }},
        {"PlShadePressedShaded", [&] { list.PaintPlShadePressed(true); }},
    };
    QWidget& top = window == "frmMn" ? static_cast<QWidget&>(world.main())
                                     : static_cast<QWidget&>(world.list());
    auto* target = top.findChild<PictureArea*>(area, Qt::FindDirectChildrenOnly);
    QVERIFY(target);
    const QImage normal = target->picture();
    painters[painter]();
    QCOMPARE(target->picture(), skin.sheets[sheet].copy(source));
    QVERIFY(target->picture() != normal);
    // Released, the normal sprite is back, whatever the button stands for.
    world.skin().PaintSkin();
    QCOMPARE(target->picture(), normal);
}

void TestSkinLoading::sliderThumbs_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QRect>("volumeNormal");
    QTest::addColumn<QRect>("volumePressed");
    QTest::addColumn<QRect>("balanceNormal");
    QTest::addColumn<QRect>("balancePressed");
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
    world.skin().RestoreSkin();
    PlayerPainter main = world.skin().player();
    const QImage& volume = world.skin().sheets().Volume;
    const QImage& balance = world.skin().sheets().Balance;
    main.PaintVolThumbDown();
    main.PaintBalThumbDown();
    QCOMPARE(world.main().volumeThumb()->picture(), volume.copy(volumePressed));
    QCOMPARE(world.main().balanceThumb()->picture(), balance.copy(balancePressed));
    main.PaintVolThumb();
    main.PaintBalThumb();
    QCOMPARE(world.main().volumeThumb()->picture(), volume.copy(volumeNormal));
    QCOMPARE(world.main().balanceThumb()->picture(), balance.copy(balanceNormal));

    // A taller sheet has a taller thumb: everything below row 422.
    skin.sheets["Volume.bmp"] = noiseSheet(68, 440, 99);
    QVERIFY(writeSkin(world.skinFolder(tag), skin));
    world.skin().RestoreSkin();
    world.skin().player().PaintVolThumb();
    QCOMPARE(world.main().volumeThumb()->size(), QSize(14, 18));
    QCOMPARE(world.main().volumeThumb()->picture(),
             skin.sheets["Volume.bmp"].copy(15, 422, 14, 18));
}

QTEST_MAIN(TestSkinLoading)
#include "test_skinloading.moc"
