// Skin archives: zip files in the skins folder, whatever their extension, listed with the skin
// folders, unpacked into the private cache and applied as their folders are (also across a
// restart); hostile and broken archives refused without a trace outside the cache while the
// current skin stays; an archive dropped on the player window copied in and applied.
#include "SkinArchives.h"
#include "SkinWorld.h"

#include "settings/SettingsStore.h"
#include "skin/SkinArchiveCache.h"
#include "skin/SkinArchiveLayout.h"
#include "skin/ZipArchive.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "windows/SkinEngine.h"

#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace fixture;

namespace {

// Long enough for a slow sanitizer build to unpack a bomb up to the limit.
constexpr int deadline = 30000;

// A standard skin written into a folder of `world` outside its skins folder.
QString stagedSkin(World& world, quint32 seed) {
    // Staged outside the skins folder so that the catalogue does not list it. A failed write gives
    // an empty string, which callers notice when folderEntries() or a later step comes back with
    // nothing.
    const QString folder = world.path(QStringLiteral("staged/%1").arg(seed));
    return writeSkin(folder, standardSkin(seed)) ? folder : QString();
}

bool shows(World& world, quint32 seed) {
    // The expected picture is made again from the seed, so no copy has to be kept. Main.bmp is the
    // first sheet and gets seed * 100 + 1, so skins 1 and 2 use 101 and 201 and cannot be mistaken
    // for each other.
    return world.skin().sheets().Background == standardSkin(seed).sheets["Main.bmp"];
}

QString savedSkinIndex() {
    const QString text = testsupport::settingsText();
    // The leading newline ties the match to the start of a line, so a key that merely ends in Skin
    // is passed over. The 6 skips the newline and "Skin=", and trimming drops a carriage return:
    // "\nSkin=1\r\n" gives "1". An empty result means that nothing has been saved.
    const qsizetype at = text.indexOf(QStringLiteral("\nSkin="));
    return at < 0 ? QString() : text.mid(at + 6).section(u'\n', 0, 0).trimmed();
}

QStringList cacheEntries() {
    // Hidden names are listed too, so that a leftover working folder would show up in a
    // comparison.
    return QDir(SkinArchiveCache::defaultRoot())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sends a drag over the player window and, when it is accepted, the drop.
bool dropOnPlayer(World& world, const QList<QUrl>& urls) {
    // True means that the player took the drop, not that the skin is in place: copying and
    // unpacking go on after the event. Callers wait for archiveAdded or deferredApplyFinished,
    // with the spy set up before the drop.
    QMimeData mime;
    mime.setUrls(urls);
    const QPointF at(100, 50);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&world.main(), &enter);
    // As in a real drag, a target that turns down the enter event gets no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&world.main(), &drop);
    return drop.isAccepted();
}

} // namespace

// Each test that touches the disk builds its own World, so settings, skins folder and cache start
// empty. A folder skin shows as soon as RestoreSkin() returns, which plain QVERIFY checks rely on;
// an archive is unpacked in the background and has to be waited for with the QTRY macros.
class TestSkinArchives : public QObject {
    Q_OBJECT

private slots:
    void entryNames_data();
    void entryNames();
    void archivesListedWithFolders();
    void archiveLayoutsApply_data();
    void archiveLayoutsApply();
    void zippedShippedSkinsRenderAsTheirFolders();
    void pickedArchiveSurvivesRestart();
    void refusedArchivesLeaveNoTrace_data();
    void refusedArchivesLeaveNoTrace();
    void droppedArchiveIsCopiedAndApplied();
    void droppedArchiveNeverOverwrites();
    void otherDropsChangeNothing();
};

void TestSkinArchives::entryNames_data() {
    // Both slashes separate, and empty or "." parts vanish, so "./Skin//Main.bmp" becomes Skin and
    // Main.bmp. Two dots count as the parent just when they are a whole part, which is why
    // "..Skin" passes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("components"); // empty: refused
    const QStringList refused;
    QTest::newRow("top") << "Main.bmp" << QStringList{"Main.bmp"};
    QTest::newRow("sub-folder") << "Skin/Main.bmp" << QStringList{"Skin", "Main.bmp"};
    QTest::newRow("backslashes") << "Skin\\Main.bmp" << QStringList{"Skin", "Main.bmp"};
    QTest::newRow("dots and doubled slashes")
        << "./Skin//Main.bmp" << QStringList{"Skin", "Main.bmp"};
    QTest::newRow("dots inside a name") << "..Skin/Main..bmp" << QStringList{"..Skin", "Main..bmp"};
    QTest::newRow("parent") << "../Main.bmp" << refused;
    QTest::newRow("parent further in") << "Skin/../../Main.bmp" << refused;
    QTest::newRow("parent with backslashes") << "Skin\\..\\..\\Main.bmp" << refused;
    QTest::newRow("absolute") << "/tmp/Main.bmp" << refused;
    QTest::newRow("absolute with a backslash") << "\\tmp\\Main.bmp" << refused;
    QTest::newRow("drive letter") << "C:/Main.bmp" << refused;
    QTest::newRow("drive-relative") << "c:Main.bmp" << refused;
    QTest::newRow("drive with backslash") << "D:\\Skins\\Main.bmp" << refused;
}

void TestSkinArchives::entryNames() {
    QFETCH(QString, name);
    QFETCH(QStringList, components);
    // No value means refused. Since a row cannot hold that, an empty list stands for it, and the
    // two cases are compared separately.
    const std::optional<QStringList> found = skinarchive::pathComponents(name);
    if (components.isEmpty())
        QVERIFY2(!found, qPrintable(found ? found->join(u'|') : QString()));
    else
        QCOMPARE(found.value_or(QStringList{"refused"}), components);
}

void TestSkinArchives::archivesListedWithFolders() {
    World world;
    QVERIFY(writeSkin(world.skinFolder("alpha"), standardSkin(1)));
    QVERIFY(writeSkin(world.skinFolder("Gamma"), standardSkin(3)));
    const QString staged = stagedSkin(world, 2);
    QVERIFY(zipFolder(staged, world.skinFolder("beta.wsz")));
    // Lies outside the skins folder, as it serves to supply the bytes for the cut-off zip below.
    QVERIFY(zipFolder(staged, world.path("whole.zip")));
    const QByteArray whole = fileBytes(world.path("whole.zip"));
    // Not archives, whatever their names say: garbage, a cut-off zip, an empty file.
    QFile garbage(world.skinFolder("delta.zip"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    QFile cut(world.skinFolder("epsilon.zip"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // The first half still begins like a zip file, but the directory that zip keeps at its end is
    // gone. Judging by the opening bytes alone would list it.
    cut.write(whole.left(whole.size() / 2));
    cut.close();
    // The temporary QFile creates the file and closes it at the end of the statement, leaving it
    // empty.
    QVERIFY(QFile(world.skinFolder("empty.wsz")).open(QIODevice::WriteOnly));
    RestoreSkin(world.player->settingsContext());
    // The order ignores case, otherwise Gamma would come first. An archive keeps its extension in
    // the list, and the three files that are no archives take up no index.
    QCOMPARE(world.skin().catalogue().entries(), (QStringList{"alpha", "beta.wsz", "Gamma"}));
    QCOMPARE(world.skin().catalogue().caption(), QString("Available skins...3"));
    QVERIFY(world.skin().catalogue().isArchive(1));
    QVERIFY(!world.skin().catalogue().isArchive(0));
    // Nothing has been saved in this world, so the first entry is applied, and being a folder it
    // needs no wait.
    QVERIFY(shows(world, 1));
}

// `prefix` is put before the entry names as it stands, backslashes included. The last two rows
// differ from the first in the archive's own name, which must not matter because an archive is
// known by its content.
void TestSkinArchives::archiveLayoutsApply_data() {
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("letterCase"); // 0 as written, 1 upper, 2 lower
    QTest::newRow("at the top") << "Top.zip"
                                << "" << 0;
    QTest::newRow("in a sub-folder") << "Sub.zip"
                                     << "My Skin/" << 0;
    QTest::newRow("in a sub-folder named with backslashes") << "Back.zip"
                                                            << "My Skin\\" << 0;
    QTest::newRow("upper-case names") << "Upper.zip"
                                      << "" << 1;
    QTest::newRow("lower-case names in a sub-folder") << "Lower.zip"
                                                      << "skin/" << 2;
    QTest::newRow("wsz extension") << "Other.wsz"
                                   << "" << 0;
    QTest::newRow("no extension") << "Bare"
                                  << "Bare/" << 0;
}

void TestSkinArchives::archiveLayoutsApply() {
    QFETCH(QString, archive);
    QFETCH(QString, prefix);
    QFETCH(int, letterCase);
    World world;
    const auto rename = [letterCase](const QString& name) {
        return letterCase == 1 ? name.toUpper() : letterCase == 2 ? name.toLower() : name;
    };
    QList<ZipEntry> entries = folderEntries(stagedSkin(world, 7), prefix, rename);
    QVERIFY(!entries.isEmpty());
    // Beside the skin: a text at the top and a folder of something else, both left alone.
    entries.append(ZipEntry{"Read me first.txt", "not the skin's info"});
    // With an empty prefix the text above lies beside Main.bmp and is unpacked with it: 14 sheets,
    // pledit.txt and the text make 16 files. With a prefix it lies outside and 15 remain. This
    // entry sits in another folder and is left out in both cases.
    entries.append(ZipEntry{"Extras/Main.bmp.txt", "not a skin file"});
    // Makes sure that the renaming took place, since the row would otherwise pass without testing
    // upper-case names. Balance.bmp comes first in name order.
    if (letterCase == 1)
        QVERIFY(entries.first().name.endsWith("BALANCE.BMP"));
    QVERIFY(writeZip(world.skinFolder(archive), entries));

    RestoreSkin(world.player->settingsContext());
    // The catalogue is complete when RestoreSkin() returns; just the picture comes later.
    QCOMPARE(world.skin().catalogue().entries(), QStringList{archive});
    QTRY_VERIFY_WITH_TIMEOUT(shows(world, 7), deadline);
    // For an archive the current folder is the unpacked copy in the cache, not a path in the skins
    // folder.
    const QString folder = world.skin().catalogue().currentFolder();
    QVERIFY2(folder.startsWith(SkinArchiveCache::defaultRoot() + u'/'), qPrintable(folder));
    // The colour file is found whatever its case, and it is the skin's info text.
    QCOMPARE(world.list().listView()->palette().color(QPalette::Base), QColor("#445566"));
    QVERIFY(world.skin().catalogue().infoText().startsWith("[Text]"));
    // Only the files beside Main.bmp are unpacked (the text too when it lies there), into
    // folders for the user alone.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(),
             standardSheets().size() + 1 + (prefix.isEmpty() ? 1 : 0));
    // The mask covers the group and other bits of Qt's permissions, read, write and execute for
    // each, and none may be set. The cache root is checked as well as the skin's own folder.
    for (const QString& path : {SkinArchiveCache::defaultRoot(), folder})
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFile::Permissions());
}

// Each skin the build ships, zipped, paints both windows exactly as its folder does.
void TestSkinArchives::zippedShippedSkinsRenderAsTheirFolders() {
    const QDir shipped(QDir(testsupport::buildDir()).filePath("Skins"));
    const QStringList names = shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // The generator may not have run in this build, which is no failure of the archives.
    if (names.isEmpty())
        QSKIP("the skin generator has not written any skin into this build");
    for (const QString& name : names) {
        World folderWorld;
        // A link instead of a copy, so this also relies on the catalogue following links to
        // folders.
        QVERIFY(QFile::link(shipped.filePath(name), folderWorld.skinFolder(name)));
        RestoreSkin(folderWorld.player->settingsContext());
        // Without this check, two windows that both failed to load a skin would compare as equal.
        QVERIFY2(!folderWorld.skin().sheets().Background.isNull(), qPrintable(name));
        // Both pictures are taken before the second world exists, because its constructor
        // redirects the environment of the whole process.
        const QImage player = grabbed(folderWorld.main());
        const QImage list = grabbed(folderWorld.list());

        World archiveWorld;
        QVERIFY(zipFolder(shipped.filePath(name), archiveWorld.skinFolder(name + ".zip")));
        RestoreSkin(archiveWorld.player->settingsContext());
        // A new player has no background until the unpacking is done, so a non-null one marks the
        // moment when the windows can be grabbed.
        QTRY_VERIFY_WITH_TIMEOUT(!archiveWorld.skin().sheets().Background.isNull(), deadline);
        const QImage zippedPlayer = grabbed(archiveWorld.main());
        const QImage zippedList = grabbed(archiveWorld.list());
        QVERIFY2(zippedPlayer == player,
                 qPrintable(name + ": " + firstDifference(zippedPlayer, player)));
        QVERIFY2(zippedList == list, qPrintable(name + ": " + firstDifference(zippedList, list)));
    }
}

// Picked in the skin browser, an archive is saved by its index among the folders, and the next
// start shows it again.
void TestSkinArchives::pickedArchiveSurvivesRestart() {
    // The names sort as A, B, C, which gives the two folders the indexes 0 and 2 with the archive
    // at 1 between them.
    World world;
    QVERIFY(writeSkin(world.skinFolder("A folder"), standardSkin(1)));
    QVERIFY(zipFolder(stagedSkin(world, 2), world.skinFolder("B archive.wsz"), "B/"));
    QVERIFY(writeSkin(world.skinFolder("C folder"), standardSkin(3)));
    world.main().show();
    SkinBrowserDialog& browser =
        OpenSkinBrowser(world.player->settingsContext(), world.player->skinBrowser);
    // RestoreSkin() has not been called here; opening the browser must be enough to have the first
    // entry showing.
    QVERIFY(shows(world, 1));
    QTest::keyClick(browser.skinList(), Qt::Key_Down);
    // The index is waited for and the picture then checked without waiting, so the index may be
    // written only after the archive has been applied.
    QTRY_COMPARE_WITH_TIMEOUT(savedSkinIndex(), QString("1"), deadline);
    QVERIFY(shows(world, 2));
    QCOMPARE(browser.infoText()->toPlainText().left(6), QString("[Text]"));
    browser.close();

    // Destroys the player that the first dialog was opened for, so `browser` must not be used
    // below and the dialog is opened anew as `again`.
    world.start();
    RestoreSkin(world.player->settingsContext());
    // The selection is back at once, while the picture has to wait for the unpacking.
    QCOMPARE(int(world.skin().catalogue().selected()), 1);
    QTRY_VERIFY_WITH_TIMEOUT(shows(world, 2), deadline);
    // A folder picked after it is saved as before.
    SkinBrowserDialog& again =
        OpenSkinBrowser(world.player->settingsContext(), world.player->skinBrowser);
    // Moves from index 1 to 2. The target is a folder, so the index and the picture are checked
    // straight after the key.
    QTest::keyClick(again.skinList(), Qt::Key_Down);
    QCOMPARE(savedSkinIndex(), QString("2"));
    QVERIFY(shows(world, 3));
    again.close();
}

// `why` is a piece of the refusal's text. It ties each row to its own check, so an archive turned
// down for some other reason fails the test.
void TestSkinArchives::refusedArchivesLeaveNoTrace_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why"); // in the refusal
    const QString out = "climbs out";
    QTest::newRow("parent folder") << "parent folder" << out;
    QTest::newRow("deep parent folder") << "deep parent folder" << out;
    QTest::newRow("absolute path") << "absolute path" << out;
    QTest::newRow("backslash parent") << "backslash parent" << out;
    QTest::newRow("drive letter") << "drive letter" << out;
    QTest::newRow("symbolic link") << "symbolic link"
                                   << "is a link";
    // The two large archives differ in what they admit. This one declares its 60 MiB and can be
    // refused from the directory; the next declares 1000 bytes, so the limit has to be watched
    // again while the data is being unpacked.
    QTest::newRow("declared bomb") << "declared bomb"
                                   << "declares more than the size limit";
    QTest::newRow("lying sizes") << "lying sizes"
                                 << "unpacks to more than the limit";
    QTest::newRow("corrupted data") << "corrupted data"
                                    << "Main.bmp: ";
    QTest::newRow("no Main.bmp") << "no Main.bmp"
                                 << "holds no Main.bmp";
}

// The current skin (itself an archive, so that the cache is in use) stays when an archive that
// is picked is refused; nothing is written around the cache or into the skins folder, and the
// cache holds only what it held.
void TestSkinArchives::refusedArchivesLeaveNoTrace() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    World world;
    // "A good" sorts before "B hostile", so the good archive has index 0 and is applied first, and
    // the hostile one is picked below as index 1.
    QVERIFY(zipFolder(stagedSkin(world, 1), world.skinFolder("A good.zip")));
    QList<ZipEntry> entries = folderEntries(stagedSkin(world, 2));
    QVERIFY(!entries.isEmpty());
    const QByteArray bytes = "escaped";
    // Apart from the one entry added or taken away here, the skin is complete, so nothing else can
    // cause the refusal. The absolute path and the link point into this world's folder, where
    // treeRecord() would find a stray file. "corrupted data" has no branch because its bytes are
    // changed after the zip is written.
    if (kind == "parent folder")
        entries.append(ZipEntry{"../escaped.bmp", bytes});
    else if (kind == "deep parent folder")
        entries.append(ZipEntry{"../../../../../../escaped.bmp", bytes});
    else if (kind == "absolute path")
        entries.append(ZipEntry{QFile::encodeName(world.path("escaped.bmp")), bytes});
    else if (kind == "backslash parent")
        entries.append(ZipEntry{"..\\..\\escaped.bmp", bytes});
    else if (kind == "drive letter")
        entries.append(ZipEntry{"C:\\escaped.bmp", bytes});
    else if (kind == "symbolic link")
        entries.append(
            ZipEntry{"pledit.txt.lnk", QFile::encodeName(world.path("escaped.bmp")), true});
    else if (kind == "declared bomb" || kind == "lying sizes")
        entries.append(ZipEntry{"padding.bmp", QByteArray(60 * 1024 * 1024, '\0')});
    else if (kind == "no Main.bmp")
        entries.removeIf([](const ZipEntry& e) { return e.name == "Main.bmp"; });
    const QString hostile = world.skinFolder("B hostile.zip");
    QVERIFY(writeZip(hostile, entries));
    // Holds only if the 60 MiB of zeros are compressed. The noise hardly shrinks: the sheets have
    // 304630 pixels, about 0.9 MB at three bytes each, so a larger standard sheet could break this
    // check.
    QVERIFY2(QFileInfo(hostile).size() < 1024 * 1024, "a bomb is small");
    // Both kinds are made by editing the finished zip, so that its other fields still agree with
    // each other.
    if (kind == "lying sizes" || kind == "corrupted data") {
        QByteArray zip = fileBytes(hostile);
        if (kind == "lying sizes") {
            zip = withDeclaredSize(zip, "padding.bmp", 1000);
        } else {
            // The first match is the name in the entry's local header, which stands just before
            // the data, so 200 bytes on is inside the data of Main.bmp. Inverting the eight bits
            // makes sure that the byte changes.
            const qsizetype data = zip.indexOf("Main.bmp") + 200;
            zip[data] = char(~zip[data]);
        }
        // Opening for writing empties the old file, and leaving this block closes it, so the full
        // content is on disk before unpack() reads it.
        QFile file(hostile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(zip);
    }

    // Refused for the right reason, also when unpacked straight into a cache.
    const SkinArchiveCache aside(world.path("aside"));
    try {
        aside.unpack(hostile);
        QFAIL("the archive was unpacked");
    } catch (const ArchiveRefused& refused) {
        QVERIFY2(QString::fromUtf8(refused.what()).contains(why), refused.what());
    }
    // A refusal can come after some entries have been written, so the folder must be empty again,
    // hidden names included.
    QCOMPARE(QDir(aside.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());

    RestoreSkin(world.player->settingsContext());
    // The hostile archive is listed like any other, as it is a readable zip; the refusal comes
    // when it is unpacked.
    QCOMPARE(world.skin().catalogue().count(), 2);
    // The records below have to wait for this. Taken earlier, they would miss the good skin's own
    // unpacked files and the last comparison would fail.
    QTRY_VERIFY_WITH_TIMEOUT(shows(world, 1), deadline);
    const QStringList cacheBefore = cacheEntries();
    // The cache is named as the second argument because cacheEntries() covers it separately.
    const QMap<QString, QString> treeBefore =
        treeRecord(world.rootPath(), SkinArchiveCache::defaultRoot());
    const QImage playerBefore = grabbed(world.main());

    QSignalSpy finished(&world.skin(), &SkinEngine::deferredApplyFinished);
    QVERIFY(world.skin().SelectSkin(1));
    // False here means not applied yet, and unpacking() in the next check tells that apart from a
    // failure. The outcome arrives later as the argument of deferredApplyFinished, false for a
    // refusal.
    QVERIFY(!world.skin().ApplySelectedSkin());
    QVERIFY(world.skin().unpacking());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, deadline);
    QCOMPARE(finished.first().first().toBool(), false);

    QVERIFY(shows(world, 1));
    QCOMPARE(grabbed(world.main()), playerBefore);
    QCOMPARE(cacheEntries(), cacheBefore);
    QCOMPARE(treeRecord(world.rootPath(), SkinArchiveCache::defaultRoot()), treeBefore);
}

void TestSkinArchives::droppedArchiveIsCopiedAndApplied() {
    World world;
    QVERIFY(writeSkin(world.skinFolder("Zed"), standardSkin(1)));
    RestoreSkin(world.player->settingsContext());
    QVERIFY(shows(world, 1));
    const QString dropped = world.path("Downloads/New skin.wsz");
    QVERIFY(QDir().mkpath(world.path("Downloads")));
    QVERIFY(zipFolder(stagedSkin(world, 2), dropped, "New skin/"));

    QSignalSpy added(&world.skin(), &SkinEngine::archiveAdded);
    // The folder comes first in the list, so the drop must be taken for the archive among the
    // files, not judged by its first item.
    QVERIFY(dropOnPlayer(
        world, {QUrl::fromLocalFile(world.path("Downloads")), QUrl::fromLocalFile(dropped)}));
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, deadline);
    // Needs no wait: archiveAdded must come after the new skin has been applied.
    QVERIFY(shows(world, 2));
    QCOMPARE(world.skin().catalogue().entries(), (QStringList{"New skin.wsz", "Zed"}));
    // "New skin.wsz" sorts before "Zed" and pushes it from index 0 to 1. The selection must follow
    // the new archive, and the saved index with it.
    QCOMPARE(int(world.skin().catalogue().selected()), 0);
    QCOMPARE(fileBytes(world.skinFolder("New skin.wsz")), fileBytes(dropped));
    QCOMPARE(savedSkinIndex(), QString("0"));
    // The archive is copied, not moved, so the user's file stays where it was.
    QVERIFY(QFileInfo::exists(dropped));

    // Dropped again, the same file is not copied twice.
    QVERIFY(dropOnPlayer(world, {QUrl::fromLocalFile(dropped)}));
    // The signal comes a second time although nothing is copied, so it reports that the dropped
    // skin is in place and not that a file was written.
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, deadline);
    QCOMPARE(world.skin().catalogue().entries(), (QStringList{"New skin.wsz", "Zed"}));

    world.start();
    RestoreSkin(world.player->settingsContext());
    QTRY_VERIFY_WITH_TIMEOUT(shows(world, 2), deadline);
}

void TestSkinArchives::droppedArchiveNeverOverwrites() {
    World world;
    // The three skins use different seeds, so their bytes differ and the dropped file cannot pass
    // for one that is already there. With "Drop.zip" and "Drop (2).zip" both taken, the next free
    // name is "Drop (3).zip".
    QVERIFY(zipFolder(stagedSkin(world, 1), world.skinFolder("Drop.zip")));
    QVERIFY(zipFolder(stagedSkin(world, 3), world.skinFolder("Drop (2).zip")));
    const QByteArray first = fileBytes(world.skinFolder("Drop.zip"));
    const QByteArray second = fileBytes(world.skinFolder("Drop (2).zip"));
    RestoreSkin(world.player->settingsContext());
    QTRY_VERIFY_WITH_TIMEOUT(shows(world, 3), deadline); // "Drop (2).zip" sorts first
    const QString dropped = world.path("elsewhere/Drop.zip");
    QVERIFY(QDir().mkpath(world.path("elsewhere")));
    QVERIFY(zipFolder(stagedSkin(world, 2), dropped));

    QSignalSpy added(&world.skin(), &SkinEngine::archiveAdded);
    QVERIFY(dropOnPlayer(world, {QUrl::fromLocalFile(dropped)}));
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, deadline);
    QVERIFY(shows(world, 2));
    QCOMPARE(world.skin().catalogue().entries(),
             (QStringList{"Drop (2).zip", "Drop (3).zip", "Drop.zip"}));
    // The space sorts before the dot, which places the new copy between the two older files, at
    // index 1.
    QCOMPARE(world.skin().catalogue().selected(), 1);
    QCOMPARE(fileBytes(world.skinFolder("Drop.zip")), first);
    QCOMPARE(fileBytes(world.skinFolder("Drop (2).zip")), second);
    QCOMPARE(fileBytes(world.skinFolder("Drop (3).zip")), fileBytes(dropped));
}

// Files that are no skin archive are not taken; an archive that is refused leaves no copy and
// the skin and the catalogue as they were.
void TestSkinArchives::otherDropsChangeNothing() {
    World world;
    QVERIFY(writeSkin(world.skinFolder("Zed"), standardSkin(1)));
    RestoreSkin(world.player->settingsContext());
    const QString song = world.path("song.mp3");
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1000, 'x'));
    file.close();
    // These three are turned down at the enter event: a file that is no zip, a folder even though
    // it holds a skin, and an address that is no local file.
    QVERIFY(!dropOnPlayer(world, {QUrl::fromLocalFile(song)}));
    QVERIFY(!dropOnPlayer(world, {QUrl::fromLocalFile(world.skinFolder("Zed"))}));
    QVERIFY(!dropOnPlayer(world, {QUrl("https://example.org/skin.zip")}));

    // The archive is a proper zip, so the drop is accepted, and it is refused later for the entry
    // that climbs out.
    QList<ZipEntry> hostile = folderEntries(stagedSkin(world, 2));
    hostile.append(ZipEntry{"../escaped.bmp", "escaped"});
    QVERIFY(writeZip(world.path("hostile.zip"), hostile));
    const QMap<QString, QString> skinsBefore = treeRecord(world.skinsFolder(), {});
    QSignalSpy finished(&world.skin(), &SkinEngine::deferredApplyFinished);
    QSignalSpy added(&world.skin(), &SkinEngine::archiveAdded);
    QVERIFY(dropOnPlayer(world, {QUrl::fromLocalFile(world.path("hostile.zip"))}));
    // Waiting for the end of the attempt gives the next check its meaning, since archiveAdded
    // would also be missing if nothing had happened yet.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, deadline);
    QCOMPARE(added.size(), 0);
    QVERIFY(shows(world, 1));
    QCOMPARE(world.skin().catalogue().entries(), QStringList{"Zed"});
    QCOMPARE(int(world.skin().catalogue().selected()), 0);
    // The path must still be the skin's own folder and not one in the cache.
    QCOMPARE(world.skin().catalogue().currentFolder(), world.skinFolder("Zed"));
    // Compares the skins folder before and after, so a copy left behind by the refused drop would
    // show even if the catalogue did not list it.
    QCOMPARE(treeRecord(world.skinsFolder(), {}), skinsBefore);
}

QTEST_MAIN(TestSkinArchives)
#include "test_skinarchives.moc"
