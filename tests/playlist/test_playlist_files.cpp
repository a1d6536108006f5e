// The playlist file readers: the line rules of extended M3U, plain M3U and PLS, their failure
// rules, text encodings and input that is no playlist at all.
#include "MemoryPlaylist.h"
#include "playlist/PlaylistFileReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Entries = std::vector<PlaylistEntry>;
// The test columns and QFETCH carry values by their metatype, so the entry list needs one. The
// macro specialises a template of the global namespace and therefore has to stay outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(Entries)

namespace {

// Like the program's length text: whole seconds to "m:ss", anything else fails.
QString lengthText(const QString& seconds) {
    bool ok = false;
    const long value = seconds.trimmed().toLong(&ok);
    // The rows with "abc" and "long" as a length are there for this throw. They expect an empty
    // length and a successful read, so the reader must catch it for that one entry.
    if (!ok)
        throw CompanionError(QStringLiteral("Not a number of seconds: ") + seconds);
    // A length of -1 means unknown. The null string returned here compares equal to the "" in the
    // expected entries.
    if (value < 0)
        return {};
    // Seconds are padded to two digits and minutes never turn into hours: 187 gives 3 and 7,
    // "3:07", while 3600 would give "60:00".
    return QStringLiteral("%1:%2").arg(value / 60).arg(value % 60, 2, 10, QLatin1Char('0'));
}

// Stands in for the media length of a plain M3U entry and shows which path it was asked for.
QString fileLength(const QString& path) {
    return QStringLiteral("len ") + QFileInfo(path).fileName();
}

} // namespace

// Each reader is driven by a table: a _data slot supplies bytes and expected entries, and the slot
// of the same name writes the bytes to a real file, reads it into a list that already holds an
// entry, and compares. Qt Test runs initTestCase first, which creates the folder that write()
// needs.
class TestPlaylistFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(folder()));
    }

    void readM3U_data();
    void readM3U();
    void readPLS_data();
    void readPLS();
    void missingFileLeavesAnEmptyList();
    void absurdInputStopsTheRead_data();
    void absurdInputStopsTheRead();

private:
    // A subfolder of the temporary one, so that a "../" path in a playlist still points inside the
    // temporary folder.
    QString folder() const { return dir.filePath("lists"); }
    // Writes the bytes unchanged: without the Text flag, LF and CR LF reach the reader as the row
    // spells them. Truncating matters because several rows reuse a name such as "long.m3u". The
    // local QFile closes on return, which flushes the data before a reader opens the path.
    QString write(const QString& name, const QByteArray& content) const {
        const QString path = QDir(folder()).filePath(name);
        QFile file(path);
        // QVERIFY cannot be used here, as it returns without a value; qFatal ends the whole run
        // instead.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Works on the text of the path, so the file need not exist: "../up.mp3" becomes "up.mp3"
    // beside the "lists" folder.
    QString inFolder(const QString& relative) const {
        return QDir::cleanPath(QDir(folder()).filePath(relative));
    }
    void addCases(bool pls);
    void check(bool pls);

    QTemporaryDir dir;
    const PlaylistFileReader reader{lengthText, fileLength};
};

// The file name is part of the input, since its suffix can decide the encoding. The values of a
// row must follow the order of the columns.
void TestPlaylistFiles::readM3U_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<bool>("success");

    // Shared by the rows that differ merely in line ends or ignored lines, which must all give the
    // same result.
    const Entries two{{"Song A", "3:07", "/music/a.mp3"}, {"Song B", "1:05", "/music/b.mp3"}};
    QTest::newRow("extended") << "a.m3u"
                              << QByteArray("#EXTM3U\n#EXTINF:187,Song A\n/music/a.mp3\n"
                                            "#EXTINF:65,Song B\n/music/b.mp3\n")
                              << two << true;
    QTest::newRow("CR LF, no line end at the end")
        << "b.m3u"
        << QByteArray("#EXTM3U\r\n#EXTINF:187,Song A\r\n/music/a.mp3\r\n#EXTINF:65,Song B\r\n"
                      "/music/b.mp3")
        << two << true;
    QTest::newRow("commas stay in the title")
        << "c.m3u" << QByteArray("#EXTM3U\n#EXTINF:5,One, two, three\n/music/x.mp3\n")
        << Entries{{"One, two, three", "0:05", "/music/x.mp3"}} << true;
    // An information line serves just the next path. The second path takes its title from the file
    // name and has no length.
    QTest::newRow("a second path line is an entry of its own")
        << "d.m3u" << QByteArray("#EXTM3U\n#EXTINF:5,X\n/music/first.mp3\n/music/second.mp3\n")
        << Entries{{"X", "0:05", "/music/first.mp3"}, {"second", "", "/music/second.mp3"}} << true;
    QTest::newRow("relative paths from the playlist's folder")
        << "e.m3u" << QByteArray("#EXTM3U\n#EXTINF:1,Up\n../up.mp3\n#EXTINF:2,Here\nsub/h.mp3\n")
        << Entries{{"Up", "0:01", inFolder("../up.mp3")}, {"Here", "0:02", inFolder("sub/h.mp3")}}
        << true;
    QTest::newRow("blank lines and other # lines name no file")
        << "f.m3u"
        << QByteArray("#EXTM3U\n#PLAYLIST:Mine\n\n#EXTINF:187,Song A\n/music/a.mp3\n\n"
                      "#EXTGRP:Evening\n#EXTINF:65,Song B\n/music/b.mp3\n\n")
        << two << true;
    // Without the header, the title is the file name less its last suffix, so "b.song.wav" gives
    // "b.song", and the length comes from fileLength, not lengthText.
    QTest::newRow("plain M3U: paths only")
        << "g.m3u" << QByteArray("a.mp3\n\n# a comment\nsub/b.song.wav\r\n/abs/c.mid\n")
        << Entries{{"a", "len a.mp3", inFolder("a.mp3")},
                   {"b.song", "len b.song.wav", inFolder("sub/b.song.wav")},
                   {"c", "len c.mid", "/abs/c.mid"}}
        << true;
    // The header must match exactly. Otherwise the #EXTINF line counts as a comment, and "Song A"
    // and 187 are lost in favour of "a" and the file's own length.
    QTest::newRow("header with a trailing blank is a plain M3U")
        << "h.m3u" << QByteArray("#EXTM3U \n#EXTINF:187,Song A\n/music/a.mp3\n")
        << Entries{{"a", "len a.mp3", "/music/a.mp3"}} << true;
    QTest::newRow("header in lower case is a plain M3U")
        << "i.m3u" << QByteArray("#extm3u\n#EXTINF:187,Song A\n/music/a.mp3\n")
        << Entries{{"a", "len a.mp3", "/music/a.mp3"}} << true;
    QTest::newRow("empty file") << "j.m3u" << QByteArray() << Entries{} << true;
    // The entry is begun before its path is known, so the failed read leaves it in the list with a
    // title and an empty path.
    QTest::newRow("information line without a comma")
        << "k.m3u" << QByteArray("#EXTM3U\n#EXTINF:5,X\n/music/x.mp3\n#EXTINF:no comma\n/y.mp3\n")
        << Entries{{"X", "0:05", "/music/x.mp3"}, {"no comma", "", ""}} << false;
    // A length that is no number is no length; the read goes on.
    QTest::newRow("a length that is no number")
        << "l.m3u" << QByteArray("#EXTM3U\n#EXTINF:5,X\n/music/x.mp3\n#EXTINF:abc,Y\n/y.mp3\n")
        << Entries{{"X", "0:05", "/music/x.mp3"}, {"Y", "", "/y.mp3"}} << true;
    QTest::newRow("a path before the first information line")
        << "m.m3u" << QByteArray("#EXTM3U\n/music/x.y.mp3\n#EXTINF:5,X\n/music/x.mp3\n")
        << Entries{{"x.y", "", "/music/x.y.mp3"}, {"X", "0:05", "/music/x.mp3"}} << true;
    QTest::newRow("unknown length") << "n.m3u" << QByteArray("#EXTM3U\n#EXTINF:-1,X\n/x.mp3\n")
                                    << Entries{{"X", "", "/x.mp3"}} << true;
    // The bytes 0x80 to 0x9f tell Windows-1252 from Latin-1, where they are control characters:
    // 0x80 must become the euro sign.
    QTest::newRow("Windows-1252")
        << "o.m3u" << QByteArray("#EXTM3U\n#EXTINF:1,Caf\xe9 \x80 \x96 \x93\x9f\n/m/caf\xe9.mp3\n")
        << Entries{{QString::fromUtf8("Café € – “Ÿ"), "0:01", QString::fromUtf8("/m/café.mp3")}}
        << true;
    // The mark has to go before the header is compared, or the file would pass for a plain M3U. It
    // also selects UTF-8 although the suffix is .m3u.
    QTest::newRow("UTF-8 with a byte order mark")
        << "p.m3u"
        << QByteArray("\xef\xbb\xbf#EXTM3U\n#EXTINF:1,Caf\xc3\xa9\n/m/\xe2\x82\xac.mp3\n")
        << Entries{{QString::fromUtf8("Café"), "0:01", QString::fromUtf8("/m/€.mp3")}} << true;
    // The lone byte 0xe9 becomes U+FFFD here, while the same byte in the "o.m3u" row becomes "é".
    QTest::newRow(".m3u8 is UTF-8 even where it is broken")
        << "q.m3u8" << QByteArray("#EXTM3U\n#EXTINF:1,Caf\xc3\xa9 \xe9\n/m/x.mp3\n")
        << Entries{{QString::fromUtf8("Café \xef\xbf\xbd"), "0:01", "/m/x.mp3"}} << true;
    // Lines up to the longest length read, whatever their line end; a longer one ends the read.
    const QByteArray longest = '/' + QByteArray(PlaylistFileReader::longestLine - 1, 'p');
    // The path is exactly longestLine characters: one slash and longestLine - 1 letters. The
    // second entry shows that reading resumes correctly after it.
    for (const char* end : {"\n", "\r\n"})
        QTest::addRow("the longest line, ending %s", end[0] == '\r' ? "CR LF" : "LF")
            << "long.m3u"
            << "#EXTM3U\n#EXTINF:1,A\n" + longest + end + "#EXTINF:2,B\n/b\n"
            << Entries{{"A", "0:01", QString::fromLatin1(longest)}, {"B", "0:02", "/b"}} << true;
    // The path is dropped, not cut short: entry A keeps its title and length with an empty path,
    // and B is not reached.
    QTest::newRow("one character longer")
        << "long.m3u"
        << "#EXTM3U\n#EXTINF:1,A\n" + longest + "p\n#EXTINF:2,B\n/b\n"
        << Entries{{"A", "0:01", ""}} << false;
    // The limit must also hold where no line end ever arrives.
    QTest::newRow("one character longer, at the end")
        << "long.m3u"
        << "#EXTM3U\n#EXTINF:1,A\n" + longest + "p" << Entries{{"A", "0:01", ""}} << false;
}

void TestPlaylistFiles::readM3U() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Entries, expected);
    QFETCH(bool, success);

    MemoryPlaylist list({{"old", "", "/old.mp3"}});
    // Selecting the old entry lets the check for 0 below show that a failed or empty read clears
    // the selection.
    list.select(1);
    QCOMPARE(reader.readM3U(write(name, content), list), success);
    QCOMPARE(list.entries(), expected);
    // A successful read selects the first entry. After a failure nothing is selected, even where
    // entries were kept, as in the row "information line without a comma".
    QCOMPARE(list.selected(), success && !expected.empty() ? 1 : 0);
}

void TestPlaylistFiles::readPLS_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<bool>("success");

    QTest::newRow("File, Title, Length")
        << "a.pls"
        << QByteArray("[playlist]\nNumberOfEntries=2\nFile1=/music/a.mp3\nTitle1=Song A\n"
                      "Length1=187\nFile2=/music/b.mp3\nTitle2=Song B\nLength2=65\nVersion=2\n")
        << Entries{{"Song A", "3:07", "/music/a.mp3"}, {"Song B", "1:05", "/music/b.mp3"}} << true;
    // Lines are joined by the number in their key, not by their order.
    QTest::newRow("Title before File: one entry by their number")
        << "b.pls"
        << QByteArray("[playlist]\r\nTitle1=Song A\r\nFile1=/music/a.mp3\r\nLength1=3\r\n")
        << Entries{{"Song A", "0:03", "/music/a.mp3"}} << true;
    // Titles come from the file names, but the lengths stay empty: unlike for a plain M3U,
    // fileLength is not asked.
    QTest::newRow("File lines without Title lines")
        << "c.pls" << QByteArray("[playlist]\nFile1=/music/a.mp3\nFile2=/music/b.mp3\n")
        << Entries{{"a", "", "/music/a.mp3"}, {"b", "", "/music/b.mp3"}} << true;
    // The key ends at the first "="; later ones belong to the value.
    QTest::newRow("\"=\" in a path and in a title")
        << "d.pls" << QByteArray("[playlist]\nFile1=/music/k=v/a=b.mp3\nTitle1=x = y\n")
        << Entries{{"x = y", "", "/music/k=v/a=b.mp3"}} << true;
    QTest::newRow("relative path")
        << "e.pls" << QByteArray("[playlist]\nFile1=sub/../a.mp3\nTitle1=A\nLength1=-1\n")
        << Entries{{"A", "", inFolder("a.mp3")}} << true;
    // An entry needs its File line. The stray Title2 is dropped without making the read fail.
    QTest::newRow("a Title without its File is no entry")
        << "f.pls" << QByteArray("[playlist]\nFile1=/a.mp3\nTitle1=A\nLength1=10\nTitle2=B\n")
        << Entries{{"A", "0:10", "/a.mp3"}} << true;
    QTest::newRow("header in another case")
        << "g.pls" << QByteArray("[Playlist]\nFile1=/a.mp3\nTitle1=A\n")
        << Entries{{"A", "", "/a.mp3"}} << true;
    QTest::newRow("a Length before its Title")
        << "h.pls" << QByteArray("[playlist]\nFile1=/a.mp3\nLength1=10\nTitle1=A\n")
        << Entries{{"A", "0:10", "/a.mp3"}} << true;
    QTest::newRow("a length that is no number")
        << "i.pls"
        << QByteArray("[playlist]\nFile1=/a.mp3\nTitle1=A\nLength1=long\nFile2=/b.mp3\nTitle2=B\n")
        << Entries{{"A", "", "/a.mp3"}, {"B", "", "/b.mp3"}} << true;
}

void TestPlaylistFiles::readPLS() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Entries, expected);
    QFETCH(bool, success);

    MemoryPlaylist list({{"old", "", "/old.mp3"}});
    QCOMPARE(reader.readPLS(write(name, content), list), success);
    QCOMPARE(list.entries(), expected);
    QCOMPARE(list.selected(), success && !expected.empty() ? 1 : 0);
}

void TestPlaylistFiles::missingFileLeavesAnEmptyList() {
    MemoryPlaylist list({{"old", "", "/old.mp3"}});
    QVERIFY(!reader.readM3U(inFolder("missing.m3u"), list));
    QCOMPARE(list.count(), 0);
    // The first read emptied the list, so it needs an entry again for the second count to prove
    // anything.
    list.append("old", "", "/old.mp3");
    QVERIFY(!reader.readPLS(folder(), list)); // a folder is no playlist either
    QCOMPARE(list.count(), 0);
}

void TestPlaylistFiles::absurdInputStopsTheRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("entries"); // the entries before the absurd line stay

    const QByteArray good = "#EXTM3U\n#EXTINF:1,Good\n/good.mp3\n";
    QTest::newRow("one line of 50 MB") << good + QByteArray(50 << 20, 'a') << 1;
    // The read must not pick up again at the next line: "Next" is a valid entry and still may not
    // appear.
    QTest::newRow("a long line, then more")
        << good + QByteArray(PlaylistFileReader::longestLine + 10, 'b') + "\n#EXTINF:2,Next\n/n\n"
        << 1;
    QByteArray garbage(8 << 20, '\0');
    // A fixed formula gives the same bytes on each run. As 7919 is odd, a block of 512 bytes holds
    // each byte value twice, so zero bytes and line ends are among them.
    for (qsizetype i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + (i >> 9)) & 0xff);
    QTest::newRow("binary garbage") << garbage << 0;
    QTest::newRow("garbage after a good entry") << good + garbage << 1;
}

void TestPlaylistFiles::absurdInputStopsTheRead() {
    QFETCH(QByteArray, content);
    QFETCH(int, entries);
    const QString path = write("absurd.m3u", content);
    MemoryPlaylist list;
    QVERIFY(!reader.readM3U(path, list));
    QCOMPARE(list.count(), entries);
    QCOMPARE(list.selected(), 0);

    // The same bytes go to the PLS reader under its own suffix. The list is passed on as the first
    // read left it, so a kept entry must disappear.
    QFile::rename(path, inFolder("absurd.pls"));
    QVERIFY(!reader.readPLS(inFolder("absurd.pls"), list));
    QCOMPARE(list.count(), 0);
    // QFile::rename does not overwrite, so the next row could not rename its file while this one
    // exists.
    QFile::remove(inFolder("absurd.pls"));
}

// The tests need no windows, so a plain core application is enough.
QTEST_GUILESS_MAIN(TestPlaylistFiles)
#include "test_playlist_files.moc"
