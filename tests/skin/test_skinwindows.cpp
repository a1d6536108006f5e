// Both skinned windows, rendered offscreen after a skin is applied, against a composition made
// here from the sheet files and the sprite tables.
#include "SkinWorld.h"

#include "playback/Equalizer.h"
#include "windows/EqualizerWindow.h"

#include <QtTest>

using namespace fixture;

// Renders the player, playlist and equalizer windows of a fixture World and compares them pixel by
// pixel with images built independently from the skin's sheet files. A typical test writes a skin
// folder, calls RestoreSkin, grabs a window and then checks the grab against a composed picture.
// Folders have to be written before RestoreSkin, because the windows are expected to show them
// right after it. Qt Test runs a slot whose name ends in _data first and then calls the slot of
// the same name without the suffix once per row. Placement, tips and sprite rectangles are checked
// directly on the widgets instead of through pictures.
class TestSkinWindows : public QObject {
    Q_OBJECT

private slots:
    void windowsShowEverySprite_data();
    void windowsShowEverySprite();
    void generatedSkinsShowEverySprite();
    void namedAreasHaveTheirPlacesAndTips_data();
    void namedAreasHaveTheirPlacesAndTips();
    void playlistWindowHoldsItsHiddenAreas();
    void everySpriteLiesInsideItsSheet();
    void equalizerWindowShowsItsSprites_data();
    void equalizerWindowShowsItsSprites();
    void equalizerWindowFollowsASkinChange();
    void shadedEqualizerShowsItsStrip_data();
    void shadedEqualizerShowsItsStrip();

private:
    // Kept out of the slots section so that the Qt Test runner does not take it for a test; it
    // needs arguments the runner could not supply.
    void compareWindows(World& world, const QString& folder);
};

// A failed check returns from this helper alone, so the calling test records the failure and still
// runs its remaining lines. The playlist is compared only if the player window matched.
void TestSkinWindows::compareWindows(World& world, const QString& folder) {
    const SheetFiles sheets = readSheetFiles(folder);
    QVERIFY2(complete(sheets), qPrintable(folder));
    const QImage player = grabbed(world.main());
    const QImage expectedMain = expectedPlayer(sheets);
    // The pictures are saved before the check below, since QVERIFY2 leaves the function on a
    // mismatch and nothing after it would run.
    if (player != expectedMain) {
        player.save("/tmp/h3b-actual-main.png");
        expectedMain.save("/tmp/h3b-expected-main.png");
    }
    QVERIFY2(player == expectedMain, qPrintable(firstDifference(player, expectedMain)));
    // The background is read from the live list view and fed into the expected playlist, so a
    // wrong list colour would not show up in this comparison. windowsShowEverySprite therefore
    // compares the palette with fixed colours as well.
    const QColor background = world.list().listView()->palette().color(QPalette::Base);
    const QImage list = grabbed(world.list());
    const QImage expectedList = expectedPlaylist(sheets, background);
    QVERIFY2(list == expectedList, qPrintable(firstDifference(list, expectedList)));
}

// The tag does double duty: it names the skin folder and also tells variant() which kind of skin
// to build. A new row therefore needs a tag that variant() knows.
void TestSkinWindows::windowsShowEverySprite_data() {
    QTest::addColumn<QString>("tag");
    for (const char* tag : {"Standard", "Monoster56", "Monoster60", "Posbar12", "Digits12",
                            "Digits20", "VolumeNoThumb", "NoBalance", "NumbersOnly",
                            "UpperCaseNames", "LowerCaseNames", "IndexedSheets"})
        QTest::newRow(tag) << QString::fromLatin1(tag);
}

void TestSkinWindows::windowsShowEverySprite() {
    QFETCH(QString, tag);
    World world;
    QVERIFY(writeSkin(world.skinFolder(tag), variant(tag, 5)));
    RestoreSkin(world.player->settingsContext());
    // The world holds just the one skin folder written above, so the restored selection has to be
    // index 0. This is checked first because the picture comparison means nothing if another skin
    // is in use.
    QCOMPARE(world.skin().catalogue().selected(), 0);
    compareWindows(world, world.skinFolder(tag));
    // The list colours come from the skin's colour file.
    QCOMPARE(world.list().listView()->palette().color(QPalette::Base), QColor("#445566"));
    QCOMPARE(world.list().listView()->palette().color(QPalette::Text), QColor("#112233"));
}

// The project's own skins and the generator's test skins, when the build has made them.
void TestSkinWindows::generatedSkinsShowEverySprite() {
    // A parent folder that does not exist lists no entries, so a build without generated skins
    // ends with an empty list here and is reported as skipped further down.
    QStringList folders;
    for (const char* parent : {"Skins", "TestSkins"}) {
        const QDir dir(QDir(testsupport::buildDir()).filePath(parent));
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << dir.filePath(name);
    }
    int compared = 0;
    for (const QString& folder : folders) {
        if (!complete(readSheetFiles(folder)))
            continue; // skins that lack a needed sheet are the loading tests' business
        // A fresh World per folder keeps the settings and the catalogue of one skin from reaching
        // the next, and lets the same folder name, Generated, be used each time.
        World world;
        // Linked instead of copied, so the comparison reads the very files the build wrote.
        QVERIFY(QFile::link(folder, world.skinFolder("Generated")));
        RestoreSkin(world.player->settingsContext());
        compareWindows(world, world.skinFolder("Generated"));
        // This deletes the link and not the folder it points to; the generated skin stays in the
        // build. It also runs after a failed comparison, as compareWindows returns here either
        // way.
        QFile::remove(world.skinFolder("Generated"));
        ++compared;
    }
    // Without this count the test would pass having compared nothing, both when no folder was
    // found and when the folders found were all incomplete.
    if (compared == 0)
        QSKIP("the skin generator has not written any skin into this build");
}

// Builds one row per named area, so a moved or renamed control fails under its own label while the
// other areas are still checked.
void TestSkinWindows::namedAreasHaveTheirPlacesAndTips_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("tip");
    struct Row {
        const char* window;
        const char* name;
        QRect geometry;
        const char* tip;
    };
    // Geometry is relative to the window, as left, top, width and height. Areas that move, such as
    // picMVol and picMBal, are listed where a fresh World puts them: picMBal is 14 wide and sits
    // centred in the 38 wide picBal, 177 + (38 - 14) / 2 = 189. Tips are compared character for
    // character, and a double backslash here is a single one in the tip.
    const Row rows[] = {
        {"frmMn", "picOpt", {6, 3, 9, 9}, "Options"},
        {"frmMn", "picMin", {244, 3, 9, 9}, "Minimize"},
        {"frmMn", "picCl", {254, 3, 9, 9}, "Expand\\Collapse"},
        {"frmMn", "picEx", {264, 3, 9, 9}, "Exit"},
        {"frmMn", "A", {48, 26, 9, 13}, ""},
        {"frmMn", "B", {60, 26, 9, 13}, ""},
        {"frmMn", "C", {78, 26, 9, 13}, ""},
        {"frmMn", "D", {90, 26, 9, 13}, ""},
        {"frmMn", "pSc", {111, 27, 154, 6}, ""},
        {"frmMn", "Bit", {111, 43, 15, 6}, ""},
        {"frmMn", "Hrz", {156, 43, 15, 6}, ""},
        {"frmMn", "picM", {212, 41, 27, 12}, ""},
        {"frmMn", "picS", {239, 41, 28, 12}, ""},
        {"frmMn", "picVol", {107, 57, 68, 13}, ""},
        {"frmMn", "picMVol", {152, 58, 14, 11}, ""},
        {"frmMn", "picBal", {177, 57, 38, 13}, ""},
        {"frmMn", "picMBal", {189, 58, 14, 11}, ""},
        {"frmMn", "imgEq", {219, 58, 23, 12}, "Equalizer"},
        {"frmMn", "imgPlaylist", {242, 58, 23, 12}, "Playlist"},
        {"frmMn", "picMSli", {16, 72, 29, 10}, ""},
        {"frmMn", "picRv", {16, 88, 23, 18}, "Previus"},
        {"frmMn", "picPl", {39, 88, 23, 18}, "Play\\Resume"},
        {"frmMn", "picPa", {62, 88, 23, 18}, "Pause\\Resume"},
        {"frmMn", "picSt", {85, 88, 23, 18}, "Stop"},
        {"frmMn", "picNe", {108, 88, 22, 18}, "Next"},
        {"frmMn", "picOp", {136, 89, 22, 16}, "Open"},
        {"frmMn", "picSh", {165, 89, 45, 15}, "Shuffle On\\Off"},
        {"frmMn", "picRe", {210, 89, 28, 15}, "Repeat On\\Off"},
        {"frmMn", "imgCP", {243, 89, 20, 15}, "About Zunovo"},
        {"frmPl", "l", {12, 20, 243, 406}, ""},
        {"frmPl", "Scroller", {255, 20, 20, 406}, ""},
        {"frmPl", "picExp", {264, 3, 9, 9}, "Close"},
        {"frmPl", "picCl", {255, 3, 9, 9}, "Expand\\Collapse"},
        {"frmPl", "picFile", {14, 434, 22, 18}, ""},
        {"frmPl", "picRem", {43, 434, 22, 18}, ""},
        {"frmPl", "picTrack", {72, 434, 22, 18}, ""},
        {"frmPl", "picOpt", {101, 434, 22, 18}, ""},
        {"frmPl", "picList", {231, 434, 22, 18}, ""},
        {"frmPl", "Cn", {132, 436, 15, 6}, ""},
        {"frmPl", "imgPr", {128, 449, 9, 9}, ""},
        {"frmPl", "imgOp", {178, 449, 9, 9}, ""},
    };
    // The window's name is part of the row's label because picOpt and picCl occur in both windows.
    // The first area gives the label frmMn.picOpt.
    for (const Row& row : rows)
        QTest::addRow("%s.%s", row.window, row.name)
            << row.window << row.name << row.geometry << QString::fromLatin1(row.tip);
}

void TestSkinWindows::namedAreasHaveTheirPlacesAndTips() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, tip);
    World world;
    // Both branches are cast to QWidget& because the two window classes differ and the conditional
    // needs one common type. A name other than frmMn selects the playlist window, and the
    // objectName check that follows catches a mistyped one.
    QWidget& top = window == "frmMn" ? static_cast<QWidget&>(world.main())
                                     : static_cast<QWidget&>(world.list());
    QCOMPARE(top.objectName(), window);
    // Searching direct children only makes the parent part of the check: an area nested inside
    // another widget would not be found, and its geometry would be relative to that widget instead
    // of the window.
    auto* area = top.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(area);
    QCOMPARE(area->geometry(), geometry);
    QCOMPARE(area->toolTip(), tip);
}

void TestSkinWindows::playlistWindowHoldsItsHiddenAreas() {
    World world;
    QCOMPARE(world.main().size(), QSize(275, 116));
    QCOMPARE(world.main().windowTitle(), QString("Zunovo.Main.Window"));
    QVERIFY(world.main().windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(world.list().size(), QSize(275, 464));
    QCOMPARE(world.list().listView()->columnCount(), 2);
    // The areas stand in columns, with a bar 3 wide directly left of areas 22 wide: AddBar at 11 +
    // 3 = 14, where picAddUrl begins. The bars end at the same height, so a column with three
    // areas starts one step of 18 higher: RemBar 384 + 72 = 456, AddBar 402 + 54 = 456.
    const QMap<QString, QRect> hidden = {
        {"picAddUrl", {14, 402, 22, 18}},  {"picAddDir", {14, 420, 22, 18}},
        {"AddBar", {11, 402, 3, 54}},      {"picRemMisc", {43, 384, 22, 18}},
        {"picRemAll", {43, 402, 22, 18}},  {"picCrop", {43, 420, 22, 18}},
        {"RemBar", {40, 384, 3, 72}},      {"picInv", {72, 402, 22, 18}},
        {"picSelZero", {72, 420, 22, 18}}, {"SelBar", {69, 402, 3, 54}},
        {"picSort", {101, 402, 22, 18}},   {"picInfo", {101, 420, 22, 18}},
        {"MisBar", {98, 402, 3, 54}},      {"picNew", {231, 402, 22, 18}},
        {"picLoad", {231, 420, 22, 18}},   {"ListBar", {228, 402, 3, 54}},
    };
    for (auto it = hidden.begin(); it != hidden.end(); ++it) {
        auto* area = world.list().findChild<QWidget*>(it.key(), Qt::FindDirectChildrenOnly);
        // The name is the failure message, since the loop runs inside a single test and there is
        // no row label to tell which area is missing.
        QVERIFY2(area, qPrintable(it.key()));
        QCOMPARE(area->geometry(), it.value());
        QVERIFY(area->isHidden());
    }
}

// The sprite tables beside the controls' places: a rectangle that strays off its sheet would
// show the window beneath instead of the skin's piece.
void TestSkinWindows::everySpriteLiesInsideItsSheet() {
    World world;
    QVERIFY(writeSkin(world.skinFolder("Standard"), variant("Standard", 6)));
    RestoreSkin(world.player->settingsContext());
    const SkinSheets& sheets = world.skin().sheets();
    // A failed check leaves just this lambda, so the loops go on and report further stray sprites
    // in the same run. An empty cut is refused separately because a piece without any size would
    // show nothing, wherever it lies.
    const auto inside = [&](const Sprite& sprite, const QString& control) {
        const QImage& sheet = sheets[sprite.sheet];
        const QRect cut = cutOf(sprite, sheet);
        QVERIFY2(!cut.isEmpty() && sheet.rect().contains(cut), qPrintable(control));
    };
    // Counts buttons, not lamps or sliders. The comparison at the end needs it: if findChildren
    // found no button, the loop would check nothing and still pass.
    int controls = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(&world.main()), static_cast<QWidget*>(&world.list())}) {
        // Unlike the lookup by name in the placement test, this search goes down through nested
        // children, so buttons inside other widgets are checked and counted too.
        for (const SpriteButton* button : window->findChildren<SpriteButton*>()) {
            const ButtonSprites& sprites = button->sprites();
            for (const Sprite& sprite : {sprites.normal, sprites.pressed})
                inside(sprite, button->objectName());
            // The second pair of looks is optional; it must be tested before use, as not each
            // button has to carry one.
            if (sprites.shaded) {
                inside(sprites.shaded->normal, button->objectName());
                inside(sprites.shaded->pressed, button->objectName());
            }
            ++controls;
        }
    }
    for (const SkinLamp* lamp : world.main().findChildren<SkinLamp*>()) {
        inside(lamp->sprites().lit, lamp->objectName());
        inside(lamp->sprites().dark, lamp->objectName());
    }
    // The sliders are taken from the window's accessors instead of a search. Their failures carry
    // the thumb's object name, for the bar's frames as well.
    for (const SkinSlider* slider : {&world.main().positionSlider(), &world.main().volumeSlider(),
                                     &world.main().balanceSlider()}) {
        const SliderSprites& sprites = slider->sprites();
        inside(sprites.thumb, slider->thumb().objectName());
        inside(sprites.thumbPressed, slider->thumb().objectName());
        for (const Sprite& frame : sprites.bar)
            inside(frame, slider->thumb().objectName());
    }
    // Fourteen buttons on the player window and seven on the playlist window.
    QCOMPARE(controls, 21);
}

namespace {

// One slider's place on the equalizer window, its thumb's offset from the bar's top and the
// bar frame behind it.
struct EqualizerThumb {
    // Left edge of the bar in the window; the thumb is drawn one pixel further right.
    int x;
    // Pixels down from the bar's top at y 38. The tests use 0 for the top, 25 for 0 dB and 50 for
    // the bottom.
    int offset;
    // Index from 0 to 27 into two rows of 14 frames, 27 at the highest gain and 0 at the lowest.
    int frame;
};

// The equalizer window as the sprite tables compose it from eqmain.bmp, title bar and graph
// left black (they are compared elsewhere): the face, ON and AUTO in their state, PRESETS,
// and each slider's bar frame with its thumb on top.
QImage expectedEqualizer(const QImage& eq, bool on, bool autoLoad,
                         const QList<EqualizerThumb>& thumbs) {
    QImage w(275, 116, QImage::Format_RGB32);
    w.fill(Qt::black);
    // The whole face goes down first, because the sprites that follow are drawn over it and would
    // be lost under a later blit.
    blit(w, eq, QRect(0, 0, 275, 116), QPoint(0, 0));
    sprite(w, eq, {on ? 69 : 10, 119}, {14, 18, 26, 12});
    sprite(w, eq, {autoLoad ? 95 : 36, 119}, {40, 18, 32, 12});
    sprite(w, eq, {224, 164}, {217, 18, 44, 12});
    for (const EqualizerThumb& thumb : thumbs) {
        // Frames are 14 x 63 and stand 15 apart across and 65 apart down. Frame 13 is the last of
        // the upper row, at 13 + 13 * 15 = 208, 164; frame 14 starts the lower row at 13, 229.
        const QPoint frame(13 + (thumb.frame % 14) * 15, 164 + (thumb.frame / 14) * 65);
        sprite(w, eq, frame, {thumb.x, 38, 14, 63});
        // Drawn after the bar frame, which would otherwise cover it. The thumb has the same look
        // for any gain; just its height changes.
        sprite(w, eq, {0, 164}, {thumb.x + 1, 38 + thumb.offset, 11, 11});
    }
    return w;
}

// Has to be applied to the grabbed and to the composed picture alike before they are compared. The
// graph's rectangle comes from the window class, so the blanked part follows if the graph is
// moved.
void blankTitleAndGraph(QImage& window) {
    blank(window, {0, 0, 275, 14});
    blank(window, EqualizerWindow::GraphPlace);
}

} // namespace

void TestSkinWindows::equalizerWindowShowsItsSprites_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<double>("preamp");
    // Band index and gain; the other bands stay at 0 dB.
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("gain");
    // Where the preamp's and that band's thumbs sit, and their bar frames.
    QTest::addColumn<int>("preampOffset");
    QTest::addColumn<int>("preampFrame");
    QTest::addColumn<int>("bandOffset");
    QTest::addColumn<int>("bandFrame");
    QTest::newRow("flat, off") << false << false << 0.0 << 0 << 0.0 << 25 << 14 << 25 << 14;
    QTest::newRow("ON on") << true << false << 0.0 << 0 << 0.0 << 25 << 14 << 25 << 14;
    QTest::newRow("AUTO on") << false << true << 0.0 << 0 << 0.0 << 25 << 14 << 25 << 14;
    QTest::newRow("preamp at the top") << true << false << 12.0 << 3 << 0.0 << 0 << 27 << 25 << 14;
    QTest::newRow("16 kHz at the bottom")
        << true << true << 0.0 << 9 << -12.0 << 25 << 14 << 50 << 0;
    QTest::newRow("60 Hz at the top") << false << false << 0.0 << 0 << 12.0 << 25 << 14 << 0 << 27;
    // The thumb travels 50 pixels for the 24 dB between 12 and -12, so one pixel is 0.48 dB. A
    // gain of -0.48 thus gives 25 + 1 = 26, and the bar changes from frame 14 to 13.
    QTest::newRow("1 kHz one step down")
        << true << false << 0.0 << 4 << -0.48 << 25 << 14 << 26 << 13;
}

// After a skin is applied the equalizer window shows eqmain.bmp's pieces exactly where the
// tables put them, for the values the equalizer holds.
void TestSkinWindows::equalizerWindowShowsItsSprites() {
    QFETCH(bool, on);
    QFETCH(bool, autoLoad);
    QFETCH(double, preamp);
    QFETCH(int, band);
    QFETCH(double, gain);
    QFETCH(int, preampOffset);
    QFETCH(int, preampFrame);
    QFETCH(int, bandOffset);
    QFETCH(int, bandFrame);
    World world;
    QVERIFY(writeSkin(world.skinFolder("Standard"), variant("Standard", 7)));
    RestoreSkin(world.player->settingsContext());
    // The values are set on the equalizer and not on the window, so the picture also proves that
    // the window takes them from there.
    Equalizer& equalizer = world.player->playbackContext().equalizer;
    equalizer.setOn(on);
    equalizer.setAutoLoad(autoLoad);
    equalizer.setPreamp(preamp);
    equalizer.setBand(band, gain);

    // The preamp's bar stands at 21 and the ten bands start at 78 in steps of 18, which puts band
    // 9 at 78 + 18 * 9 = 240. Bands other than the row's own are expected flat, so a gain that
    // reached the wrong slider is noticed.
    QList<EqualizerThumb> thumbs{{21, preampOffset, preampFrame}};
    for (int i = 0; i < 10; ++i)
        thumbs.append(i == band ? EqualizerThumb{78 + 18 * i, bandOffset, bandFrame}
                                : EqualizerThumb{78 + 18 * i, 25, 14});
    // Read from the skin folder instead of from the loaded skin, so that a mistake made while
    // loading cannot appear on both sides of the comparison.
    const QImage eq = sheetFile(world.skinFolder("Standard"), "Eqmain.bmp");
    QImage expected = expectedEqualizer(eq, on, autoLoad, thumbs);
    EqualizerWindow& window = world.player->equalizerWindow();
    QCOMPARE(window.objectName(), QString("frmEq"));
    QCOMPARE(window.windowTitle(), QString("Zunovo.Equalizer.Window"));
    QCOMPARE(window.size(), QSize(275, 116));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QImage shown = grabbed(window);
    blankTitleAndGraph(shown);
    blankTitleAndGraph(expected);
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));
}

// Another skin repaints the window from its own sheet; a skin without eqmain.bmp takes the
// default skin's.
void TestSkinWindows::equalizerWindowFollowsASkinChange() {
    World world;
    const Skin standard = variant("Standard", 8);
    const Skin other = variant("Standard", 9);
    Skin without = variant("Standard", 10);
    without.sheets.remove("Eqmain.bmp");
    QVERIFY(writeSkin(world.skinFolder("Other"), other));
    QVERIFY(writeSkin(world.skinFolder("Without"), without));
    // This folder provides the default skin that the last step falls back to, so its eqmain.bmp is
    // the one expected there.
    QVERIFY(writeSkin(world.skinFolder("Zunovo"), standard));
    RestoreSkin(world.player->settingsContext()); // entries: Other, Without, Zunovo
    EqualizerWindow& window = world.player->equalizerWindow();
    // Compares with equalizer off, AUTO off and flat sliders, which holds because this test never
    // changes the equalizer. It returns a bool instead of checking inside, so a failure is
    // reported at the calling line.
    const auto shows = [&](const Skin& skin) {
        QList<EqualizerThumb> flat{{21, 25, 14}};
        for (int i = 0; i < 10; ++i)
            flat.append({78 + 18 * i, 25, 14});
        QImage expected = expectedEqualizer(skin.sheets["Eqmain.bmp"], false, false, flat);
        QImage shown = grabbed(window);
        blankTitleAndGraph(shown);
        blankTitleAndGraph(expected);
        return shown == expected;
    };
    // Index 0 is in use after the restore, so the first picture has to be Other's; the steps below
    // then move to 2 and to 1.
    QVERIFY(shows(other));
    QVERIFY(world.skin().SelectSkin(2));
    QVERIFY(world.skin().ApplySelectedSkin());
    QVERIFY(shows(standard));
    QVERIFY(world.skin().SelectSkin(1));
    // Must be registered before the apply that causes the warning. Qt Test also fails the test if
    // the announced message never arrives, so this line checks that the missing sheet is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the skin sheet .*Eqmain"));
    QVERIFY(world.skin().ApplySelectedSkin());
    QVERIFY(shows(standard));
}

namespace {

// The shaded equalizer as eq_ex.bmp's table composes it: the strip (active or not), the
// unshade and close buttons' normal looks, and each small slider's thumb `left` pixels along
// its track, showing its sprite for the part of the track it is on (`part` 0, 1, 2: left,
// centre, right).
QImage expectedStrip(const QImage& ex, bool active, int volumeLeft, int volumePart, int balanceLeft,
                     int balancePart) {
    QImage w(275, 14, QImage::Format_RGB32);
    w.fill(Qt::black);
    // The active and inactive strips are 14 high and lie 15 rows apart in the sheet. The strip is
    // drawn first, as the buttons and thumbs go on top of it.
    blit(w, ex, QRect(0, active ? 0 : 15, 275, 14), QPoint(0, 0));
    sprite(w, ex, {1, 38}, {254, 3, 9, 9});
    sprite(w, ex, {11, 38}, {264, 3, 9, 9});
    // Thumb sprites are 3 wide and lie side by side, so parts 0, 1 and 2 are cut at x 1, 4 and 7
    // for the volume, and at 11, 14 and 17 for the balance below.
    sprite(w, ex, {1 + 3 * volumePart, 30}, {61 + volumeLeft, 4, 3, 7});
    sprite(w, ex, {11 + 3 * balancePart, 30}, {164 + balanceLeft, 4, 3, 7});
    return w;
}

} // namespace

void TestSkinWindows::shadedEqualizerShowsItsStrip_data() {
    QTest::addColumn<bool>("active");
    // The thumbs' left edges on their tracks (volume 61..158, balance 164..207, both 3 wide:
    // 96 and 42 places), and the part each shows: the first third of its places left, the
    // last third right.
    QTest::addColumn<int>("volumeLeft");
    QTest::addColumn<int>("volumePart");
    QTest::addColumn<int>("balanceLeft");
    QTest::addColumn<int>("balancePart");
    QTest::newRow("inactive, both at the left end") << false << 0 << 0 << 0 << 0;
    QTest::newRow("active, both at the right end") << true << 95 << 2 << 41 << 2;
    QTest::newRow("active, both in the middle") << true << 48 << 1 << 20 << 1;
    // This row and the two after it sit on the borders between thirds, where an error of one pixel
    // picks another sprite. The volume's 96 places split into 0..31, 32..63 and 64..95, the
    // balance's 42 into 0..13, 14..27 and 28..41.
    QTest::newRow("last places of the left thirds") << true << 31 << 0 << 13 << 0;
    QTest::newRow("first places of the middle thirds") << false << 32 << 1 << 14 << 1;
    QTest::newRow("first places of the right thirds") << true << 64 << 2 << 28 << 2;
}

// Shaded, the window is the 275 x 14 strip of eq_ex.bmp with its own controls, active while it
// has focus; unshaded again it is the full window.
void TestSkinWindows::shadedEqualizerShowsItsStrip() {
    QFETCH(bool, active);
    QFETCH(int, volumeLeft);
    QFETCH(int, volumePart);
    QFETCH(int, balanceLeft);
    QFETCH(int, balancePart);
    World world;
    QVERIFY(writeSkin(world.skinFolder("Standard"), variant("Standard", 11)));
    RestoreSkin(world.player->settingsContext());
    EqualizerWindow& window = world.player->equalizerWindow();
    // Activation is asynchronous, so the test waits for it; a grab made too early could still show
    // the inactive strip. Inactive rows skip this step and leave the window without focus.
    if (active) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    window.setShaded(true);
    // Just the thumb's place is given. Which third it is on is left to the window, so a wrong
    // choice of sprite shows in the comparison.
    window.stripVolume()->setThumbLeft(volumeLeft);
    window.stripBalance()->setThumbLeft(balanceLeft);
    QCOMPARE(window.size(), QSize(275, 14));

    const QImage ex = sheetFile(world.skinFolder("Standard"), "Eq_ex.bmp");
    const QImage expected =
        expectedStrip(ex, active, volumeLeft, volumePart, balanceLeft, balancePart);
    // Nothing is blanked here: the strip is compared whole, including its buttons.
    const QImage shown = grabbed(window);
    QVERIFY2(shown == expected, qPrintable(firstDifference(shown, expected)));

    window.setShaded(false);
    QCOMPARE(window.size(), QSize(275, 116));
    // The strip's sliders were moved above, yet the ten bands and the preamp are still expected
    // flat, so moving the strip's thumbs must not reach them.
    QList<EqualizerThumb> flat{{21, 25, 14}};
    for (int i = 0; i < 10; ++i)
        flat.append({78 + 18 * i, 25, 14});
    const QImage eq = sheetFile(world.skinFolder("Standard"), "Eqmain.bmp");
    QImage full = grabbed(window);
    // The title bar with its close and shade buttons is the sheet's, for the window's focus.
    QCOMPARE(full.copy(0, 0, 275, 14), eq.copy(0, active ? 134 : 149, 275, 14));
    QImage expectedFull = expectedEqualizer(eq, false, false, flat);
    // Blanking has to wait until the title bar was compared, because it overwrites those same 14
    // rows in the grabbed picture.
    blankTitleAndGraph(full);
    blankTitleAndGraph(expectedFull);
    QVERIFY2(full == expectedFull, qPrintable(firstDifference(full, expectedFull)));
}

// Supplies main() with the application object that widgets need. As the class is defined in this
// source file, its moc output is included right after.
QTEST_MAIN(TestSkinWindows)
#include "test_skinwindows.moc"
