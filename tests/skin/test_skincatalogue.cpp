// The skin catalogue: which directory is listed and stored, which skin the saved index
// selects, the info text, and the playlist colours from the skin's colour file.
#include "SkinWorld.h"

#include <QtTest>

using namespace fixture;

// Builds a World for each run, writes skin folders and settings into it, and only then calls
// RestoreSkin or SetSkinsDirectory, since what those look for must already be in place. Results
// are read back from the catalogue, the loaded sheets, the player's options and the playlist view.
// Skins made by standardSkin with different numbers act as markers: a Background equal to one
// skin's Main.bmp tells which folder was loaded. A slot ending in _data supplies rows, and Qt Test
// runs the slot of the same name once for each row.
class TestSkinCatalogue : public QObject {
    Q_OBJECT

private slots:
    void skinsDirectoryFallsBackToDefault_data();
    void skinsDirectoryFallsBackToDefault();
    void chosenDirectoryIsListedAndStored();
    void savedIndexSelects_data();
    void savedIndexSelects();
    void entriesSortedWithCaseIgnored();
    void emptyOrMissingDirectoryLoadsNothing_data();
    void emptyOrMissingDirectoryLoadsNothing();
    void selectFirstSelectsEntryZero();
    void infoTextIsFirstTextFile();
    void playlistColours_data();
    void playlistColours();
};

// QVariant() is invalid, so that row stores nothing at all. QVariant(QString()) is valid although
// its string is null, so that row does store a value.
void TestSkinCatalogue::skinsDirectoryFallsBackToDefault_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("missing") << QVariant();
    QTest::newRow("empty") << QVariant(QString());
    QTest::newRow("Error") << QVariant(QStringLiteral("Error"));
    QTest::newRow("folder that does not exist") << QVariant(QStringLiteral("/nonexistent/skins"));
}

void TestSkinCatalogue::skinsDirectoryFallsBackToDefault() {
    QFETCH(QVariant, stored);
    World world;
    if (stored.isValid())
        world.store("SPath", stored);
    QVERIFY(writeSkin(world.skinFolder("Only"), standardSkin(1)));
    RestoreSkin(world.player->settingsContext());
    const QString expected = QDir(world.appFolder()).filePath("Skins") + "/";
    QCOMPARE(world.player->options.skinsFolder, expected);
    QCOMPARE(world.skin().catalogue().entries(), QStringList{"Only"});
    QCOMPARE(world.skin().sheets().Background, standardSkin(1).sheets["Main.bmp"]);
}

void TestSkinCatalogue::chosenDirectoryIsListedAndStored() {
    World world;
    const QString other = world.path("other skins");
    // Both folders hold a skin, so a list with Elsewhere alone proves that the default folder was
    // not listed as well.
    QVERIFY(writeSkin(QDir(other).filePath("Elsewhere"), standardSkin(2)));
    QVERIFY(writeSkin(world.skinFolder("Default"), standardSkin(1)));
    // The stored path is wrapped in double quotes. Listing has to work without them, yet the
    // option checked below keeps them exactly as stored.
    world.store("SPath", "\"" + other + "\"");
    RestoreSkin(world.player->settingsContext());
    QCOMPARE(world.skin().catalogue().entries(), QStringList{"Elsewhere"});
    QCOMPARE(world.player->options.skinsFolder, "\"" + other + "\"");
    QCOMPARE(world.skin().sheets().Background, standardSkin(2).sheets["Main.bmp"]);
}

void TestSkinCatalogue::savedIndexSelects_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("selected");
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("in range") << QVariant(2) << 2;
    QTest::newRow("equal to the count") << QVariant(3) << 0;
    QTest::newRow("negative") << QVariant(-1) << 0;
    QTest::newRow("not a number") << QVariant("blue") << 0;
    // 70000 is above 65535, the largest unsigned 16-bit value. Even its low 16 bits, 70000 - 65536
    // = 4464, lie outside 0 to 2, so entry 0 is expected.
    QTest::newRow("too large for 16 bits") << QVariant(70000) << 0;
    // 1.5 lies midway between 1 and 2, and the even one is 2. Cutting off the fraction would
    // select 1 and fail the row.
    QTest::newRow("a half rounds to even") << QVariant("1.5") << 2;
}

void TestSkinCatalogue::savedIndexSelects() {
    QFETCH(QVariant, stored);
    QFETCH(int, selected);
    World world;
    // Folder Skin0 gets standardSkin(1), Skin1 gets standardSkin(2) and so on. That offset is why
    // the sheet check below uses selected + 1: index 2 must show the Main.bmp of standardSkin(3).
    for (quint32 i = 0; i < 3; ++i)
        QVERIFY(writeSkin(world.skinFolder(QString("Skin%1").arg(i)), standardSkin(i + 1)));
    if (stored.isValid())
        world.store("Skin", stored);
    RestoreSkin(world.player->settingsContext());
    QCOMPARE(int(world.skin().catalogue().selected()), selected);
    QCOMPARE(world.skin().sheets().Background, standardSkin(selected + 1).sheets["Main.bmp"]);
    QCOMPARE(world.skin().catalogue().currentFolder(),
             world.skinFolder(QString("Skin%1").arg(selected)));
}

void TestSkinCatalogue::entriesSortedWithCaseIgnored() {
    World world;
    // Made out of order and in mixed case: sorting by character code would put Beta before alpha.
    // The folders stay empty, so an entry needs no sheets to be listed. The name with a leading
    // dot must not appear.
    for (const char* name : {"gamma", "Beta", "alpha", ".hidden"})
        QVERIFY(QDir().mkpath(world.skinFolder(name)));
    QVERIFY(QFile(world.skinFolder("a file")).open(QIODevice::WriteOnly));
    RestoreSkin(world.player->settingsContext());
    QCOMPARE(world.skin().catalogue().entries(), (QStringList{"alpha", "Beta", "gamma"}));
    QCOMPARE(world.skin().catalogue().caption(), QString("Available skins...3"));
}

void TestSkinCatalogue::emptyOrMissingDirectoryLoadsNothing_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("no sub-folders") << true;
    QTest::newRow("no skins directory") << false;
}

void TestSkinCatalogue::emptyOrMissingDirectoryLoadsNothing() {
    QFETCH(bool, exists);
    World world;
    if (!exists)
        QVERIFY(QDir(world.skinsFolder()).removeRecursively());
    // Grabbed before the restore, so the later comparison shows that a restore without skins
    // leaves the main window's look unchanged.
    const QImage before = grabbed(world.main());
    RestoreSkin(world.player->settingsContext());
    QCOMPARE(world.skin().catalogue().count(), 0);
    QCOMPARE(int(world.skin().catalogue().selected()), -1);
    QCOMPARE(world.skin().catalogue().caption(),
             exists ? QString("Available skins...0") : QString());
    QVERIFY(world.skin().sheets().Background.isNull());
    QCOMPARE(grabbed(world.main()), before);
    QCOMPARE(world.player->options.skinsFolder, QDir(world.appFolder()).filePath("Skins") + "/");
}

void TestSkinCatalogue::selectFirstSelectsEntryZero() {
    World world;
    const QString other = world.path("more");
    QVERIFY(QDir().mkpath(QDir(other).filePath("b")));
    QVERIFY(QDir().mkpath(QDir(other).filePath("a")));
    SetSkinsDirectory(world.player->settingsContext(), other, true);
    QCOMPARE(int(world.skin().catalogue().selected()), 0);
    QCOMPARE(world.player->options.skinsFolder, other);
    // Listed anew without asking for a selection, nothing is selected.
    SetSkinsDirectory(world.player->settingsContext(), other, false);
    QCOMPARE(int(world.skin().catalogue().selected()), -1);
    // With index -1 there is no entry to name, so the current folder is the skins directory
    // itself.
    QCOMPARE(world.skin().catalogue().currentFolder(), QDir::cleanPath(other));
}

void TestSkinCatalogue::infoTextIsFirstTextFile() {
    World world;
    Skin skin = standardSkin(1);
    skin.extraFiles.insert("b readme.TXT", "second\r\n");
    skin.extraFiles.insert("A info.txt", "Zunovo skin\r\nby us\r\nlast line");
    QVERIFY(writeSkin(world.skinFolder("WithInfo"), skin));
    Skin bare = standardSkin(2);
    bare.pleditText.clear(); // the colour file is a text file too
    QVERIFY(writeSkin(world.skinFolder("WithoutInfo"), bare));
    RestoreSkin(world.player->settingsContext());
    // The file's last line has no line end, but the text returned closes every line with CR LF,
    // hence the extra one in the expected string.
    QCOMPARE(world.skin().catalogue().infoText(), QString("Zunovo skin\r\nby us\r\nlast line\r\n"));
    // With case ignored, WithInfo sorts before WithoutInfo because i comes before o, so index 1 is
    // the skin without a text. Its empty result shows that the first skin's text does not linger.
    QVERIFY(world.skin().SelectSkin(1));
    world.skin().ApplySelectedSkin();
    QCOMPARE(world.skin().catalogue().infoText(), QString());
}

void TestSkinCatalogue::playlistColours_data() {
    QTest::addColumn<QString>("pledit");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("selected"); // the selected entry's background
    QTest::addColumn<QColor>("playing");  // the playing entry's text
    // Must equal Normal in the first skin's colours, set up in playlistColours; a row that expects
    // it means the earlier text colour stayed.
    const QColor before("#010203");
    // Without SelectedBG the selection is dark blue; without Current the playing entry is
    // drawn in the text colour. Neither keeps the colours of the skin before.
    const QColor navy("#000080");
    QTest::newRow("with #") << "[Text]\r\nNormal=#A0B0C0\r\nMbBG=#102030\r\n"
                            << QColor("#a0b0c0") << QColor("#102030") << navy << QColor("#a0b0c0");
    QTest::newRow("without #") << "[text]\r\nnormal=A0B0C0\r\nmbbg=102030\r\n"
                               << QColor("#a0b0c0") << QColor("#102030") << navy
                               << QColor("#a0b0c0");
    // Normal has eight digits, so the text stays #010203 from the first skin. The playing entry
    // follows the text colour and not the first skin's Current, #0A0B0C. MbBG is well formed and
    // still applies.
    QTest::newRow("8 characters change nothing") << "[Text]\r\nNormal=#A0B0C0FF\r\nMbBG=#102030\r\n"
                                                 << before << QColor("#102030") << navy << before;
    QTest::newRow("keys missing") << "[Text]\r\nCurrent=#FFFFFF\r\n"
                                  << QColor(0, 255, 0) << QColor(0, 0, 0) << navy
                                  << QColor("#ffffff");
    QTest::newRow("no colour file")
        << "" << QColor(0, 255, 0) << QColor(0, 0, 0) << navy << QColor(0, 255, 0);
    // A colour that does not parse falls back on its own; the other is still applied.
    QTest::newRow("text not a colour")
        << "[Text]\r\nNormal=#GGHHII\r\nMbBG=#102030\r\n"
        << QColor(0, 255, 0) << QColor("#102030") << navy << QColor(0, 255, 0);
    QTest::newRow("background not a colour")
        << "[Text]\r\nNormal=112233\r\nMbBG=#12345Z\r\n"
        << QColor("#112233") << QColor(0, 0, 0) << navy << QColor("#112233");
    // NormalBG is black here while the expected background is #102030: the list's background comes
    // from MbBG.
    QTest::newRow("selection and playing colours")
        << "[Text]\r\nNormal=#A0B0C0\r\nCurrent=#FFEE00\r\nNormalBG=#000000\r\n"
           "SelectedBG=#203040\r\nMbBG=#102030\r\n"
        << QColor("#a0b0c0") << QColor("#102030") << QColor("#203040") << QColor("#ffee00");
    QTest::newRow("selection and playing colours without #")
        << "[TEXT]\r\ncurrent=FFEE00\r\nselectedbg=203040\r\n"
        << QColor(0, 255, 0) << QColor(0, 0, 0) << QColor("#203040") << QColor("#ffee00");
    QTest::newRow("playing colour not a colour: the text colour")
        << "[Text]\r\nNormal=#A0B0C0\r\nCurrent=#FFEEGG\r\nSelectedBG=#2030ZZ\r\n"
        << QColor("#a0b0c0") << QColor(0, 0, 0) << navy << QColor("#a0b0c0");
}

void TestSkinCatalogue::playlistColours() {
    QFETCH(QString, pledit);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(QColor, selected);
    QFETCH(QColor, playing);
    World world;
    Skin first = standardSkin(1);
    // Four different colours, none of them a default, so a value left over from this skin shows up
    // in the checks.
    first.pleditText = "[Text]\r\nNormal=#010203\r\nCurrent=#0A0B0C\r\nSelectedBG=#0D0E0F\r\n"
                       "MbBG=#040506\r\n";
    Skin second = standardSkin(2);
    second.pleditText = pledit;
    QVERIFY(writeSkin(world.skinFolder("a"), first));
    QVERIFY(writeSkin(world.skinFolder("b"), second));
    // No index is stored, so this applies entry 0, folder a. The rows test the switch to b that
    // follows; without this first step there would be no earlier colours to keep or replace.
    RestoreSkin(world.player->settingsContext());
    QVERIFY(world.skin().SelectSkin(1));
    world.skin().ApplySelectedSkin();
    const PlaylistListView& list = *world.list().listView();
    const QPalette palette = list.palette();
    QCOMPARE(palette.color(QPalette::Text), text);
    QCOMPARE(palette.color(QPalette::Base), background);
    QCOMPARE(palette.color(QPalette::Highlight), selected);
    QCOMPARE(list.playingColour(), playing);
}

QTEST_MAIN(TestSkinCatalogue)
#include "test_skincatalogue.moc"
