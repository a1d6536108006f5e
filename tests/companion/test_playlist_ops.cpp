// clsList: playlist files that read back through the playlist readers, shuffling, random
// entries and the title search.
#include "MemoryPlaylist.h"
#include "PluginObjects.h"
#include "TimeText.h"
#include "playlist/PlaylistFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// The first callback turns stored seconds into the same time text the tests write, so "187" comes
// back as "3:07" and whole entries can be compared. The second answers an empty text for any
// argument.
PlaylistFileReader reader() {
    return PlaylistFileReader([](const QString& seconds) { return timeText(seconds.toLong()); },
                              [](const QString&) { return QString(); });
}

// A file that cannot be opened gives the same empty array as an empty file. It is opened without
// text translation, so the tests see line endings as they are stored.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Titles are the numbers 1 to count, with length and path empty. A title thus tells where its
// entry stood at first, which the shuffle test relies on.
MemoryPlaylist numbered(int count) {
    MemoryPlaylist list;
    for (int i = 1; i <= count; ++i)
        list.append(QString::number(i), QString(), QString());
    return list;
}

} // namespace

// QtTest runs the slots in the order declared, and a _data slot before the test of the same name.
// The tests share one folder and one list object, so file names used twice are simply overwritten.
class TestPlaylistOps : public QObject {
    Q_OBJECT

private slots:
    // When this check fails QtTest runs none of the tests, so none of them has to look at the
    // folder again.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void getext_data();
    void getext();
    void savedPlaylistsReadBack_data();
    void savedPlaylistsReadBack();
    void titleLineBreaksBecomeSpaces();
    void lengthsAsStored_data();
    void lengthsAsStored();
    void lineBreakPathsAreLeftOut_data();
    void lineBreakPathsAreLeftOut();
    void failedSaveKeepsTheOldFile();
    void unknownFilterIndexIsRefused();
    void randomizelistIsUniform();
    void randomNeverRepeatsTheCurrentEntry();
    void randomEdges();
    void findStringStepsThroughMatches();

private:
    // The folder and all that the tests saved in it are removed when the test object is destroyed.
    QTemporaryDir dir;
    std::unique_ptr<clsList> list = makeList();
};

void TestPlaylistOps::getext_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::newRow("m3u") << "/music/list.m3u"
                         << "m3u";
    QTest::newRow("letter case kept") << "/music/LIST.PLS"
                                      << "PLS";
    QTest::newRow("last dot") << "/music/a.b.mp3"
                              << "mp3";
    // A search for the last dot in the whole path would give "d/list" here; only the part after
    // the last slash may count.
    QTest::newRow("dot in the folder only") << "/music.d/list"
                                            << "";
    QTest::newRow("no name") << ""
                             << "";
}

void TestPlaylistOps::getext() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QCOMPARE(list->getext(path), extension);
}

void TestPlaylistOps::savedPlaylistsReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex"); // 0: saveM3U
    QTest::newRow("saveM3U") << "default.m3u" << 0;
    QTest::newRow("saveList M3U") << "saved.m3u" << 1;
    QTest::newRow("saveList PLS") << "saved.pls" << 2;
}

void TestPlaylistOps::savedPlaylistsReadBack() {
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    // Each entry is title, length and path, picked to upset a parser: separators inside values,
    // characters beyond Latin-1, a title and a path with the marks of M3U lines. Length "0:00"
    // must stay apart from the empty, unknown one, and an empty title must stay empty.
    const MemoryPlaylist original({
        {"Plain", "3:07", "/music/plain.mp3"},
        {"Commas, in, the title", "0:00", "/music/a, b.mp3"},
        {"Equals = sign", "1:00:05", "/music/key=value/x=y.mp3"},
        {"Ünïcödé – “quotes” €", "12:34", "/music/Ünïcödé/日本語.mp3"},
        {"No length", "", "/music/unknown.wav"},
        {"#EXTINF:-1,looks like a line", "0:01", "/music/#hash.mid"},
        {"", "0:02", "/music/empty title.mp3"},
    });
    const QString path = dir.filePath(name);
    if (filterIndex == 0)
        list->saveM3U(path, original);
    else
        list->saveList(path, filterIndex, original);

    const QByteArray bytes = readAll(path);
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    // Decoding replaces invalid sequences with U+FFFD, so bytes that were not UTF-8 would come out
    // different when encoded again.
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes); // UTF-8 throughout

    MemoryPlaylist loaded;
    // The reader is chosen by file name because filter indexes 0 and 1 both write M3U.
    const bool read = name.endsWith(QLatin1String(".pls")) ? reader().readPLS(path, loaded)
                                                           : reader().readM3U(path, loaded);
    QVERIFY(read);
    QCOMPARE(loaded.entries(), original.entries());
    // Positions count from 1 and 0 means no selection, so reading has selected the first entry.
    QCOMPARE(loaded.selected(), 1);

    // An empty list saves a file that reads back to an empty list.
    list->saveList(path, filterIndex == 2 ? 2 : 1, MemoryPlaylist());
    // The list still holds the seven entries read above. A count of 0 afterwards shows that
    // reading replaces the entries instead of adding to them.
    QVERIFY(name.endsWith(QLatin1String(".pls")) ? reader().readPLS(path, loaded)
                                                 : reader().readM3U(path, loaded));
    QCOMPARE(loaded.count(), 0);
}

// The number of seconds a length text is saved as; -1 (unknown) for one that is no length,
// also where a long could not hold it.
void TestPlaylistOps::lengthsAsStored_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("m:ss") << "3:07" << QByteArray("187");
    QTest::newRow("h:mm:ss") << "1:00:05" << QByteArray("3605");
    QTest::newRow("seconds") << "215" << QByteArray("215");
    QTest::newRow("none") << "" << QByteArray("-1");
    // This is 2^63 - 1, the most a 64-bit long holds, and it must be stored unchanged.
    QTest::newRow("largest seconds") << "9223372036854775807" << QByteArray("9223372036854775807");
    // 2562047788015215 * 3600 is 9223372036854774000, and 30 * 60 + 7 adds 1807, which lands
    // exactly on the largest long. The next row adds one second and must turn into -1 instead of
    // wrapping round.
    QTest::newRow("largest h:mm:ss")
        << "2562047788015215:30:07" << QByteArray("9223372036854775807");
    QTest::newRow("one second more") << "2562047788015215:30:08" << QByteArray("-1");
    // The hours alone fit in a long, but multiplied by 3600 they do not, so the range has to be
    // checked before the multiplication and not just when the digits are read.
    QTest::newRow("hours beyond a long") << "9999999999999999:00:00" << QByteArray("-1");
    QTest::newRow("seconds beyond a long") << "99999999999999999999" << QByteArray("-1");
}

void TestPlaylistOps::lengthsAsStored() {
    QFETCH(QString, length);
    QFETCH(QByteArray, stored);
    const QString path = dir.filePath("lengths.m3u");
    list->saveM3U(path, MemoryPlaylist({{"A", length, "/music/a.mp3"}}));
    // The whole file is compared, so header, line order and the closing line feed are fixed too.
    // For "3:07" the middle line is #EXTINF:187,A.
    QCOMPARE(readAll(path), "#EXTM3U\n#EXTINF:" + stored + ",A\n/music/a.mp3\n");
}

void TestPlaylistOps::titleLineBreaksBecomeSpaces() {
    // A break left in the title would end its line early, and the rest would be read as a line of
    // its own. The pair \r\n must give one space, not two, and the second entry shows that what
    // follows is still read correctly.
    const MemoryPlaylist original(
        {{"two\nlines\r\nhere", "0:10", "/music/a.mp3"}, {"next", "0:20", "/music/b.mp3"}});
    for (int filterIndex : {1, 2}) {
        const QString path = dir.filePath(filterIndex == 1 ? "breaks.m3u" : "breaks.pls");
        list->saveList(path, filterIndex, original);
        MemoryPlaylist loaded;
        QVERIFY(filterIndex == 1 ? reader().readM3U(path, loaded) : reader().readPLS(path, loaded));
        QCOMPARE(loaded.entries(),
                 (std::vector<PlaylistEntry>{{"two lines here", "0:10", "/music/a.mp3"},
                                             {"next", "0:20", "/music/b.mp3"}}));
    }
}

// A path with a line break fits on no playlist line: the save writes the other entries and
// says how many it left out.
void TestPlaylistOps::lineBreakPathsAreLeftOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex"); // 0: saveM3U
    QTest::newRow("saveM3U") << "breaks-default.m3u" << 0;
    QTest::newRow("saveList M3U") << "breaks.m3u" << 1;
    QTest::newRow("saveList PLS") << "breaks.pls" << 2;
}

void TestPlaylistOps::lineBreakPathsAreLeftOut() {
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    // The middle three paths hold a line feed, the pair of both characters and a lone carriage
    // return. Each counts as a line break, while the first and last entries must survive around
    // them.
    const MemoryPlaylist original({{"First", "0:01", "/music/first.mp3"},
                                   {"Feed", "0:02", "/music/line\nfeed.mp3"},
                                   {"Both", "0:03", "/music/cr\r\nlf.mp3"},
                                   {"Return", "0:04", "/music/carriage\rreturn.mp3"},
                                   {"Last", "0:05", "/music/last.mp3"}});
    const QString path = dir.filePath(name);
    const long leftOut = filterIndex == 0 ? list->saveM3U(path, original)
                                          : list->saveList(path, filterIndex, original);
    // Both save functions return the number of entries left out. The pair \r\n counts once, since
    // entries are counted and not characters.
    QCOMPARE(leftOut, 3L);
    MemoryPlaylist loaded;
    QVERIFY(filterIndex == 2 ? reader().readPLS(path, loaded) : reader().readM3U(path, loaded));
    QCOMPARE(loaded.entries(), (std::vector<PlaylistEntry>{{"First", "0:01", "/music/first.mp3"},
                                                           {"Last", "0:05", "/music/last.mp3"}}));
    // The two entries that were read back have no line breaks, so saving them leaves out nothing.
    QCOMPARE(list->saveM3U(path, loaded), 0L);
}

void TestPlaylistOps::failedSaveKeepsTheOldFile() {
    // A folder of its own lets the listing below show just the files this test made.
    const QDir own(dir.filePath("kept"));
    QVERIFY(own.mkpath("."));
    const QString path = own.filePath("kept.m3u");
    const MemoryPlaylist first({{"First", "0:01", "/music/first.mp3"}});
    list->saveM3U(path, first);

    // A folder that does not let a temporary file be made beside the playlist: the old file
    // stays whole (as root the folder's permissions do not stop writing, so a name that is a
    // folder stands in for a file that cannot be replaced).
    const QString folder = own.filePath("is-a-folder.m3u");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY_THROWS_EXCEPTION(CompanionError, list->saveList(folder, 1, first));
    QVERIFY(QFileInfo(folder).isDir());
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // noticed. The folder used as target is not listed, because the filter takes files only.
    QCOMPARE(own.entryList(QDir::Files | QDir::Hidden),
             QStringList{"kept.m3u"}); // no temporary file left behind
}

// Index 1 is M3U and 2 is PLS; 3 must throw before a file is created, so the path must still be
// free afterwards.
void TestPlaylistOps::unknownFilterIndexIsRefused() {
    const QString path = dir.filePath("never.m3u");
    QVERIFY_THROWS_EXCEPTION(CompanionError, list->saveList(path, 3, numbered(2)));
    QVERIFY(!QFile::exists(path));
}

void TestPlaylistOps::randomizelistIsUniform() {
    // 6000 shuffles of three entries: each of the six orders about 1000 times.
    std::map<QString, int> seen;
    for (int round = 0; round < 6000; ++round) {
        // Every round starts again from the order 1, 2, 3. Shuffling the same list on and on would
        // even out a bias that one shuffle has.
        MemoryPlaylist three = numbered(3);
        list->randomizelist(three);
        // The joined titles, such as "213", name the order. A lost or repeated title would give a
        // key outside the six and break the size check.
        ++seen[three.titles().join(QString())];
    }
    QCOMPARE(seen.size(), size_t(6));
    // With 6000 rounds and a chance of 1/6 the standard deviation is about 29, so a margin of 200
    // is nearly seven of them and a fair shuffle practically stays inside it.
    for (const auto& [order, times] : seen)
        QVERIFY2(times > 800 && times < 1200, qPrintable(order));

    MemoryPlaylist empty;
    list->randomizelist(empty);
    QCOMPARE(empty.count(), 0);
}

void TestPlaylistOps::randomNeverRepeatsTheCurrentEntry() {
    std::map<long, int> seen;
    for (int round = 0; round < 3000; ++round) {
        long current = 2;
        // The range 1 to 4 includes both ends. Without the current entry 2, three values are left
        // with about 1000 of the 3000 rounds each; the current entry itself must not be changed by
        // the call.
        ++seen[list->random(1, 4, current)];
        QCOMPARE(current, 2);
    }
    QCOMPARE(seen.count(2), size_t(0));
    for (long entry : {1, 3, 4})
        QVERIFY2(seen[entry] > 850 && seen[entry] < 1150, qPrintable(QString::number(entry)));
}

void TestPlaylistOps::randomEdges() {
    long current = 1;
    // With a single entry the rule against repeats gives way, or there would be nothing to return.
    QCOMPARE(list->random(1, 1, current), 1); // the only entry
    current = 0;                              // nothing played yet: every entry can come
    std::map<long, int> seen;
    for (int round = 0; round < 400; ++round)
        ++seen[list->random(1, 2, current)];
    QCOMPARE(seen.size(), size_t(2));
    current = 1;
    // The range from 1 to 0 holds no entry, as with an empty playlist, so the call throws instead
    // of returning a number.
    QVERIFY_THROWS_EXCEPTION(CompanionError, list->random(1, 0, current));
}

// The search starts after the selected entry, ignores letter case and matches anywhere in the
// title. "blue" fits entries 1, 3 and 5, so repeated calls step through these and then wrap round
// to 1.
void TestPlaylistOps::findStringStepsThroughMatches() {
    MemoryPlaylist songs({{"Blue Moon", "", ""},
                          {"Red Sky", "", ""},
                          {"BLUE train", "", ""},
                          {"Green", "", ""},
                          {"true blue", "", ""}});
    list->findString("blue", songs); // nothing selected: from the top
    QCOMPARE(songs.selected(), 1);
    list->findString("blue", songs);
    QCOMPARE(songs.selected(), 3);
    list->findString("Blue", songs);
    QCOMPARE(songs.selected(), 5);
    list->findString("BLUE", songs); // round to the top again
    QCOMPARE(songs.selected(), 1);
    list->findString("green", songs);
    QCOMPARE(songs.selected(), 4);
    list->findString("green", songs); // the only match stays selected
    QCOMPARE(songs.selected(), 4);
    list->findString("purple", songs); // no match: the selection stays
    QCOMPARE(songs.selected(), 4);

    MemoryPlaylist empty;
    list->findString("blue", empty);
    QCOMPARE(empty.selected(), 0);
}

// These tests use no widgets or windows, so a main with a plain QCoreApplication is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestPlaylistOps)
#include "test_playlist_ops.moc"
