// Reading playlist files into the player's playlist: the M3U and PLS line rules, plain and
// relative entries, encodings, broken files, round trips through the writers, and the
// command line at start.
#include "../companion/AudioTestMedia.h"
#include "PlaylistWorld.h"

#include "app/Startup.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistOrder.h"

#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTest>

// Drives the playlist readers with files written for the purpose and compares what lands in the
// list. A test builds its own PlaylistWorld, checks that the application came up, writes bytes
// into the world's folder and hands the path to ReadM3U, ReadPLS, LoadPlaylist or
// HandleCommandLine. The outcome is read back through the world as rows of "title|length|path",
// together with the selection, the playing cursor and the file the player holds. Functions ending
// in _data fill the table for the slot of the same name, which then runs once per row. Positions
// count from 1, and 0 means no selection.
class TestPlaylistReading : public QObject {
    Q_OBJECT
private slots:
    void m3uLines_data();
    void m3uLines();
    void plsLines_data();
    void plsLines();
    void otherProgramsLists_data();
    void otherProgramsLists();
    void extensionChoosesReader_data();
    void extensionChoosesReader();
    void brokenInput_data();
    void brokenInput();
    void hundredThousandEntries();
    void writtenListsReadBack_data();
    void writtenListsReadBack();
    void startWithoutArgument_data();
    void startWithoutArgument();
    void startWithPlaylist();
    void startWithMediaFile();
    void startWithSeveralArguments_data();
    void startWithSeveralArguments();
};

namespace {
// Holds no header line, so the rows below can put a right or a wrong one in front. The lengths are
// seconds: 215 is 3 × 60 + 35, shown as 3:35, and 7 is shown as 0:07.
const QByteArray twoEntries = "#EXTINF:215,Song A\n/m/a.mp3\n#EXTINF:7,B\n/m/b.mp3\n";
}

// In the expected rows %D stands for the folder the playlist lies in and %P for the folder above
// it. An empty middle field means an entry without a length.
void TestPlaylistReading::m3uLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");

    const QStringList both{"Song A|3:35|/m/a.mp3", "B|0:07|/m/b.mp3"};
    QTest::newRow("header, LF") << "#EXTM3U\n" + twoEntries << both << 1;
    // The replacement runs over header and entries together, so the header must be recognised with
    // a CR behind it as well.
    QByteArray crlf = "#EXTM3U\n" + twoEntries;
    crlf.replace("\n", "\r\n");
    QTest::newRow("header, CR LF") << crlf << both << 1;
    // Without the exact header the file is a plain list: "#" lines are no entries.
    QTest::newRow("header with a trailing blank")
        << "#EXTM3U \n" + twoEntries << QStringList{"a||/m/a.mp3", "b||/m/b.mp3"} << 1;
    // The M3U header is compared with its letter case, unlike the PLS one, which is also accepted
    // as "[Playlist]". Titles then come from the file names and the lengths 215 and 7 are lost.
    QTest::newRow("header in lower case")
        << "#extm3u\n" + twoEntries << QStringList{"a||/m/a.mp3", "b||/m/b.mp3"} << 1;
    // Line ends are mixed here, and neither the blank line nor the note yields a row. Just the
    // last extension is cut for a title, so y.z.wav becomes "y.z".
    QTest::newRow("plain list") << QByteArray("/m/x.mp3\n\n# note\r\nsub/y.z.wav\n")
                                << QStringList{"x||/m/x.mp3", "y.z||%D/sub/y.z.wav"} << 1;
    // The first comma ends the length and later ones belong to the title: "60" becomes 1:00 and
    // "Artist, The - Song, Part 2" stays whole.
    QTest::newRow("commas in the title")
        << QByteArray("#EXTM3U\n#EXTINF:60,Artist, The - Song, Part 2\n/m/s.mp3\n")
        << QStringList{"Artist, The - Song, Part 2|1:00|/m/s.mp3"} << 1;
    // An information line serves one path. Once first.mp3 has taken title "A" and its second,
    // nothing is left over for second.mp3, which is named after its file.
    QTest::newRow("two path lines: the second is an entry of its own")
        << QByteArray("#EXTM3U\n#EXTINF:1,A\n/m/first.mp3\n/m/second.mp3\n")
        << QStringList{"A|0:01|/m/first.mp3", "second||/m/second.mp3"} << 1;
    // The file is written into "lists", so sub/r.mp3 ends up below that folder, while ../up.mp3 is
    // expected with the ".." already resolved, directly in the world's folder.
    QTest::newRow("relative paths from the playlist's folder")
        << QByteArray("#EXTM3U\n#EXTINF:1,R\nsub/r.mp3\n#EXTINF:2,U\n../up.mp3\n")
        << QStringList{"R|0:01|%D/sub/r.mp3", "U|0:02|%P/up.mp3"} << 1;
    // These bytes are not valid UTF-8, so the reader has to fall back to the single-byte encoding.
    // Byte 80 read as the euro sign tells Windows-1252 from Latin-1, where it is a control
    // character. When changing such literals, note that a \x escape swallows following hex digits;
    // here a blank, a dot or a letter beyond f ends it.
    QTest::newRow("Windows-1252 text")
        << QByteArray("#EXTM3U\n#EXTINF:1,Caf\xe9 \x80 \x93x\x94\n/m/caf\xe9.mp3\n")
        << QStringList{QString::fromUtf8("Café € “x”|0:01|/m/café.mp3")} << 1;
    // The same é as two bytes. Taken for Windows-1252 it would come out as two characters, so this
    // row guards the order in which the encodings are tried.
    QTest::newRow("UTF-8 text") << QByteArray("#EXTM3U\n#EXTINF:1,Caf\xc3\xa9\n/m/\xc3\xa9.mp3\n")
                                << QStringList{QString::fromUtf8("Café|0:01|/m/é.mp3")} << 1;
    // A failing step ends the read: what was appended stays, nothing is selected.
    QTest::newRow("information line without a comma")
        << QByteArray("#EXTM3U\n#EXTINF:12 Title\n/m/a.mp3\n#EXTINF:1,B\n/m/b.mp3\n")
        << QStringList{"12 Title||"} << 0;
    // Lengths as other programs write them: decimals round, unknown and odd ones load the
    // entry without a length, and the read goes on.
    QTest::newRow("decimal, unknown and odd lengths")
        << QByteArray("#EXTM3U\n#EXTINF:215.5,A\n/m/a.mp3\n#EXTINF:-1,B\n/m/b.mp3\n"
                      "#EXTINF:x,C\n/m/c.mp3\n#EXTINF: 0.4 ,D\n/m/d.mp3\n#EXTINF:,E\n/m/e.mp3\n"
                      "#EXTINF:1e99,F\n/m/f.mp3\n")
        << QStringList{"A|3:36|/m/a.mp3", "B||/m/b.mp3", "C||/m/c.mp3",
                       "D|0:00|/m/d.mp3", "E||/m/e.mp3", "F||/m/f.mp3"}
        << 1;
    // Under the exact header a bare path is still an entry. It must not wait for, or take, the
    // information that follows: "B" and 0:01 belong to b.mp3.
    QTest::newRow("path before the first information line")
        << QByteArray("#EXTM3U\n/m/a.mp3\n#EXTINF:1,B\n/m/b.mp3\n")
        << QStringList{"a||/m/a.mp3", "B|0:01|/m/b.mp3"} << 1;
    // The list is still replaced: the entry that stood there before is gone, and with no entry
    // there is nothing to select.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << 0;
}

// Calls ReadM3U directly, so the choice by file extension plays no part. The "old" entry put in
// beforehand must be gone in every row, the failing one included.
void TestPlaylistReading::m3uLines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"old"});
    ReadM3U(world.app->playlistContext(), world.write("lists/list.m3u", text));
    // inFolder is given the playlist's own folder. %P is filled in separately on the next line,
    // because it means the world's folder one level up.
    QStringList expected = inFolder(rows, world.path("lists"));
    expected.replaceInStrings("%P", world.folder());
    QCOMPARE(world.rows(), expected);
    QCOMPARE(world.list().selected(), selected);
    // The scroller must stand where the selection stands, and at 0 when the read ended without
    // one.
    QCOMPARE(world.scroller().Value(), selected);
}

// Same row format as for M3U. What differs is that an entry is put together from up to three keys
// that share a number.
void TestPlaylistReading::plsLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selected");

    // 65 seconds become 1:05. NumberOfEntries and Version yield no rows, and the rows after this
    // one leave both out, so the reader cannot depend on them.
    QTest::newRow("File, Title, Length")
        << QByteArray("[playlist]\nFile1=/m/a.mp3\nTitle1=A\nLength1=65\nNumberOfEntries=1\n"
                      "Version=2\n")
        << QStringList{"A|1:05|/m/a.mp3"} << 1;
    QTest::newRow("CR LF") << QByteArray(
                                  "[playlist]\r\nFile1=/m/a.mp3\r\nTitle1=A\r\nLength1=5\r\n")
                           << QStringList{"A|0:05|/m/a.mp3"} << 1;
    // Keys are joined by their number and not by which comes first, so a Title ahead of its File
    // must neither open a second entry nor get lost.
    QTest::newRow("Title before File: one entry by their number")
        << QByteArray("[playlist]\nTitle1=A\nFile1=/m/a.mp3\nLength1=65\n")
        << QStringList{"A|1:05|/m/a.mp3"} << 1;
    QTest::newRow("File lines only: titles from the file names")
        << QByteArray("[playlist]\nFile1=/m/a.mp3\nFile2=/m/b.mp3\n")
        << QStringList{"a||/m/a.mp3", "b||/m/b.mp3"} << 1;
    // The first "=" separates key and value. "Title1=a = b=c" therefore gives "a = b=c", with the
    // later signs and the blanks around them kept.
    QTest::newRow("\"=\" in a title stays")
        << QByteArray("[playlist]\nFile1=/m/a.mp3\nTitle1=a = b=c\nLength1=1\n")
        << QStringList{"a = b=c|0:01|/m/a.mp3"} << 1;
    QTest::newRow("\"=\" in a path stays") << QByteArray("[playlist]\nFile1=/m/x=y.mp3\nTitle1=A\n")
                                           << QStringList{"A||/m/x=y.mp3"} << 1;
    // The File key makes the entry. Title2 alone adds no row, and it must not overwrite the title
    // of entry 1 either.
    QTest::newRow("a Title without its File is no entry")
        << QByteArray("[playlist]\nFile1=/m/a.mp3\nTitle1=A\nLength1=5\nTitle2=B\n")
        << QStringList{"A|0:05|/m/a.mp3"} << 1;
    QTest::newRow("relative path") << QByteArray("[playlist]\nFile1=sub/a.mp3\nTitle1=A\n")
                                   << QStringList{"A||%D/sub/a.mp3"} << 1;
    QTest::newRow("header in other letters")
        << QByteArray("[Playlist]\nFile1=/m/a.mp3\nTitle1=A\n") << QStringList{"A||/m/a.mp3"} << 1;
    // The length arrives before there is a path to attach it to, so it has to be kept under its
    // number until File1 is read.
    QTest::newRow("Length before File and Title")
        << QByteArray("[playlist]\nLength1=5\nFile1=/m/a.mp3\nTitle1=A\n")
        << QStringList{"A|0:05|/m/a.mp3"} << 1;
    // 215.5 rounds to 216 seconds, which is 3:36. -1 and "long" leave the length empty, and the
    // fourth entry with its 0:07 proves that neither of them stopped the read.
    QTest::newRow("decimal, unknown and odd lengths")
        << QByteArray("[playlist]\nFile1=/m/a.mp3\nTitle1=A\nLength1=215.5\nFile2=/m/b.mp3\n"
                      "Title2=B\nLength2=-1\nFile3=/m/c.mp3\nTitle3=C\nLength3=long\n"
                      "File4=/m/d.mp3\nTitle4=D\nLength4=7\n")
        << QStringList{"A|3:36|/m/a.mp3", "B||/m/b.mp3", "C||/m/c.mp3", "D|0:07|/m/d.mp3"} << 1;
    QTest::newRow("Windows-1252 text")
        << QByteArray("[playlist]\nFile1=/m/\xe9.mp3\nTitle1=\xe9t\xe9\n")
        << QStringList{QString::fromUtf8("été||/m/é.mp3")} << 1;
}

// Works as m3uLines does, with ReadPLS called directly; %D is the one placeholder these rows use.
void TestPlaylistReading::plsLines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    QFETCH(int, selected);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"old"});
    ReadPLS(world.app->playlistContext(), world.write("lists/list.pls", text));
    QCOMPARE(world.rows(), inFolder(rows, world.path("lists")));
    QCOMPARE(world.list().selected(), selected);
}

namespace {
// The text in UTF-16 of that byte order, after its byte-order mark.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    // Without WriteBom the encoder leaves out the mark, and the bytes would no longer tell their
    // order. The call's result turns into a QByteArray at the return, while the encoder and the
    // text it refers to are still alive.
    QStringEncoder encode(encoding, QStringConverter::Flag::WriteBom);
    return encode(text);
}
} // namespace

// Playlists as other programs write them, each loaded as the user would, and our own two
// formats exactly as the writers produce them.
void TestPlaylistReading::otherProgramsLists_data() {
    // The name matters as much as the text here: these rows go through LoadPlaylist, which picks
    // the reader by the extension.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("rows");

    // The option line and the comment stand between a path and the next information line and must
    // leave no trace. b.live.mp3 has no information of its own and keeps its inner dot.
    QTest::newRow("#EXTM3U, some paths without #EXTINF")
        << "some.m3u"
        << QByteArray("#EXTM3U\n#EXTINF:5,Song A\n/m/a.mp3\n/m/b.live.mp3\n#EXTVLCOPT:x=1\n"
                      "# a comment\n#EXTINF:7,Song C\n/m/c.mp3\n/m/d.wav\n")
        << QStringList{"Song A|0:05|/m/a.mp3", "b.live||/m/b.live.mp3", "Song C|0:07|/m/c.mp3",
                       "d||/m/d.wav"};
    QTest::newRow("#EXTM3U, no #EXTINF at all")
        << "none.m3u8" << QByteArray("#EXTM3U\n/m/\xc3\xa9t\xc3\xa9.mp3\nsub/b.mp3\n")
        << QStringList{QString::fromUtf8("été||/m/été.mp3"), "b||%D/sub/b.mp3"};
    // All three line ends in one file. Split at LF alone, the header and the first information
    // line would be a single line, and the header would no longer match exactly.
    QTest::newRow("lone CR, CR LF and LF line ends")
        << "ends.m3u" << QByteArray("#EXTM3U\r#EXTINF:5,A\r\n/m/a.mp3\n#EXTINF:7,B\r/m/b.mp3\r")
        << QStringList{"A|0:05|/m/a.mp3", "B|0:07|/m/b.mp3"};
    QTest::newRow("PLS, lone CR line ends")
        << "ends.pls" << QByteArray("[playlist]\rFile1=/m/a.mp3\rTitle1=A\rLength1=5\r")
        << QStringList{"A|0:05|/m/a.mp3"};
    // The Japanese characters do not exist in Windows-1252, so the text comes out right only if
    // the file is really read as UTF-16. Both byte orders share these rows.
    const QString wide = QString::fromUtf8("#EXTM3U\r\n#EXTINF:5,Café 日本\r\n"
                                           "/m/日本.mp3\r\n");
    const QStringList wideRows{QString::fromUtf8("Café 日本|0:05|/m/日本.mp3")};
    QTest::newRow("UTF-16 LE with its mark")
        << "le.m3u" << utf16(wide, QStringConverter::Utf16LE) << wideRows;
    QTest::newRow("UTF-16 BE with its mark")
        << "be.m3u" << utf16(wide, QStringConverter::Utf16BE) << wideRows;
    // Half a surrogate pair cannot be saved in UTF-8: it reads as the replacement character.
    QByteArray lone("\xff\xfe");
    // Writes the units low byte first, as the mark before them says: "#" becomes 23 00. The
    // literal is cut in two before "B", since B is a hex digit and would be drawn into the \xd800
    // escape. Looping over the array also reaches its closing null, which the condition drops so
    // that no stray unit ends the file.
    for (const char16_t unit : u"#EXTM3U\r\n#EXTINF:5,A\xd800"
                               u"B\r\n/m/x\xdc00.mp3\r\n")
        lone += unit ? QByteArray(1, char(unit & 0xff)) + char(unit >> 8) : QByteArray();
    QTest::newRow("UTF-16 LE, halves of surrogate pairs")
        << "lone.m3u" << lone << QStringList{QString::fromUtf8("A\uFFFDB|0:05|/m/x\uFFFD.mp3")};
    // Entries come out by number, compared as numbers: as text, 10 would stand before 2. The gap
    // from 3 to 10 leaves no empty rows, so "Tenth" is the fourth entry. File2 has no title and is
    // called "b"; File3 has no length.
    QTest::newRow("PLS: any letter case, numbers in any order, Title optional")
        << "mixed.pls"
        << QByteArray("[Playlist]\nnumberofentries=4\nfile2=/m/b.mp3\nTITLE1=First\n"
                      "Length2=7\nFile10=/m/j.mp3\nFILE1=/m/a.mp3\nlength1=5\n"
                      "File3=sub/c.x.mp3\nTitle10=Tenth\nversion=2\n")
        << QStringList{"First|0:05|/m/a.mp3", "b|0:07|/m/b.mp3", "c.x||%D/sub/c.x.mp3",
                       "Tenth||/m/j.mp3"};
    // Our own files, as the writers write them, read as before.
    QTest::newRow("our M3U") << "ours.m3u"
                             << QByteArray("#EXTM3U\n#EXTINF:215,Artist, The - Song\n/m/a, b.mp3\n"
                                           "#EXTINF:-1,#1 = one\n/m/#x=y.mp3\n")
                             << QStringList{"Artist, The - Song|3:35|/m/a, b.mp3",
                                            "#1 = one||/m/#x=y.mp3"};
    // An unknown length stands in the file as -1 and returns as an empty field, not as a time.
    QTest::newRow("our PLS")
        << "ours.pls"
        << QByteArray("[playlist]\nFile1=/m/a, b.mp3\nTitle1=Artist, The - Song\nLength1=215\n"
                      "File2=/m/x=y.mp3\nTitle2=a = b\nLength2=-1\nNumberOfEntries=2\n"
                      "Version=2\n")
        << QStringList{"Artist, The - Song|3:35|/m/a, b.mp3", "a = b||/m/x=y.mp3"};
}

// The first entry must be selected after every one of these loads, so a format that reads its rows
// but ends as a failure is caught too.
void TestPlaylistReading::otherProgramsLists() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, rows);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"old"});
    LoadPlaylist(world.app->playlistContext(), world.write("lists/" + name, text), false);
    QCOMPARE(world.rows(), inFolder(rows, world.path("lists")));
    QCOMPARE(world.list().selected(), 1);
}

void TestPlaylistReading::extensionChoosesReader_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("titles");

    // The same bytes go into list.m3u, list.M3U and list.txt, so a differing outcome can come from
    // the name alone.
    const QByteArray m3u = "#EXTM3U\n#EXTINF:1,A\n/m/a.mp3\n";
    QTest::newRow("m3u") << "list.m3u" << m3u << QStringList{"A"};
    // The path /m/e has no extension and is still taken. The reader does not apply the rule that
    // makes AddFile refuse a name without a dot.
    QTest::newRow("m3u8 is UTF-8")
        << "list.m3u8" << QByteArray("#EXTM3U\n#EXTINF:1,\xc3\xa9\n/m/e\n")
        << QStringList{QString::fromUtf8("é")};
    QTest::newRow("pls") << "list.pls" << QByteArray("[playlist]\nFile1=/m/a.mp3\nTitle1=P\n")
                         << QStringList{"P"};
    // The extension is compared exactly; anything else leaves the playlist as it is.
    QTest::newRow("M3U in capitals") << "list.M3U" << m3u << QStringList{"old"};
    // "old" as the expected title means the load did not even empty the list, though the content
    // is a good M3U.
    QTest::newRow("text file") << "list.txt" << m3u << QStringList{"old"};
}

void TestPlaylistReading::extensionChoosesReader() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, titles);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"old"});
    LoadPlaylist(world.app->playlistContext(), world.write(name, text), false);
    QCOMPARE(world.titles(), titles);
    // A second load with a null path must change nothing, whether the first one replaced the list
    // or left it alone.
    LoadPlaylist(world.app->playlistContext(), QString(), false);
    QCOMPARE(world.titles(), titles);
    QVERIFY(world.app->playlist().cursor().file.isEmpty()); // loading plays nothing
}

void TestPlaylistReading::brokenInput_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text"); // nothing written when null
    QTest::addColumn<QStringList>("titles");

    // The text opens with one complete entry, so "A" shows how far the read got before the damage.
    QByteArray garbage = "#EXTM3U\n#EXTINF:1,A\n/m/a.mp3\n";
    // 7919 is odd, so any 256 steps in a row produce each byte value once, starting 0, 239, 222.
    // The 4096 bytes therefore hold 16 rounds with line ends and null bytes among them, and they
    // are the same on every run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    // The oversized line is the information for b.mp3. The expected rows stop at "A": neither the
    // 52,428,800-character title nor the ordinary path after it becomes an entry.
    QByteArray hugeLine = "#EXTM3U\n#EXTINF:1,A\n/m/a.mp3\n#EXTINF:1,";
    hugeLine.append(QByteArray(50 * 1024 * 1024, 'x'));
    hugeLine.append("\n/m/b.mp3\n");
    // Here the oversized value is a path, and the file ends without a line end. Entry 1 was
    // complete before it and is kept.
    QByteArray hugePls = "[playlist]\nFile1=/m/a.mp3\nTitle1=A\nFile2=";
    hugePls.append(QByteArray(50 * 1024 * 1024, 'y'));

    // The null text makes the test write no file. The expected list is empty and not the old one:
    // a load that cannot open its file has cleared the list by then.
    QTest::newRow("missing m3u") << "none.m3u" << QByteArray() << QStringList{};
    QTest::newRow("missing pls") << "none.pls" << QByteArray() << QStringList{};
    QTest::newRow("a folder named like a playlist")
        << "folder.m3u" << QByteArray() << QStringList{};
    QTest::newRow("binary garbage after an entry") << "junk.m3u" << garbage << QStringList{"A"};
    QTest::newRow("a 50 MB line") << "long.m3u" << hugeLine << QStringList{"A"};
    QTest::newRow("a 50 MB PLS line") << "long.pls" << hugePls << QStringList{"A"};
}

void TestPlaylistReading::brokenInput() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, titles);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"old", "older"});
    // Selecting the second entry first makes the final check mean something: 0 can then come only
    // from the load resetting the selection.
    world.list().select(2);
    // A folder takes the place of the file, so the path exists but cannot be read as one. Rows
    // with null text skip both branches and leave nothing at the path.
    if (name.startsWith("folder"))
        QVERIFY(QDir().mkpath(world.path(name)));
    else if (!text.isNull())
        QVERIFY(!world.write(name, text).isEmpty());
    // The path is formed from the name and not taken from write(), because the rows for missing
    // files write nothing.
    LoadPlaylist(world.app->playlistContext(), world.path(name), false);
    QCOMPARE(world.titles(), titles);
    // Holds for the rows that keep "A" as well: a read that breaks off leaves its entries but
    // selects none.
    QCOMPARE(world.list().selected(), 0);
}

// Counts down from 100000, so the last position holds number 1. Titles use i % 50000, which makes
// 100000 and 50000 both "Title 0", and 50001 and 1 both "Title 1".
void TestPlaylistReading::hundredThousandEntries() {
    PlaylistWorld world;
    QVERIFY(world.app);
    QByteArray text = "#EXTM3U\n";
    for (int i = 100000; i >= 1; --i)
        text += "#EXTINF:" + QByteArray::number(i % 600) + ",Title " +
                QByteArray::number(i % 50000) + "\n/music/" + QByteArray::number(i) + ".mp3\n";
    LoadPlaylist(world.app->playlistContext(), world.write("big.m3u", text), false);
    QCOMPARE(world.list().count(), 100000);
    QCOMPARE(world.list().path(100000), QStringLiteral("/music/1.mp3"));
    QCOMPARE(world.list().selected(), 1);
    QCOMPARE(world.scroller().Value(), 1);
    // Duplicates leave during the sort, which brings equal titles next to each other. The two of a
    // pair differ in path, and mostly in length too (50001 gives 201 seconds, 1 gives 1), so the
    // title alone decides.
    world.app->options.removeDuplicates = true;
    SortAscending(world.app->playlistContext());
    QCOMPARE(world.list().count(), 50000); // each title came twice, side by side after the sort
    QCOMPARE(world.list().title(1), QStringLiteral("Title 0"));
    QCOMPARE(world.list().selected(), 1);
}

// The extension has to agree with the filter index, because LoadPlaylist goes by the name when the
// file is read back.
void TestPlaylistReading::writtenListsReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter"); // 0: saveM3U, else saveList with that filter index
    QTest::newRow("saveM3U") << "auto.m3u" << 0;
    QTest::newRow("saveList as M3U") << "saved.m3u" << 1;
    QTest::newRow("saveList as PLS") << "saved.pls" << 2;
}

void TestPlaylistReading::writtenListsReadBack() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistModel& list = world.list();
    // The four entries carry what could upset a format: commas, "=", a missing length, non-ASCII
    // text, a length with hours, and "#" at the start of a title. 0:00 must also come back as a
    // length and not turn into an unknown one.
    list.append("Artist, The - Song", "3:35", "/m/a, b.mp3");
    list.append("a = b", "", "/m/x=y.mp3");
    list.append(QString::fromUtf8("Été “long”"), "1:00:00", QString::fromUtf8("/m/été.mp3"));
    list.append("#1 Hit", "0:00", "/m/#hit.mp3");
    // Taken before the load, which puts what it reads into the same model.
    const QStringList before = world.rows();
    const QString file = world.path(name);
    if (filter == 0)
        world.app->companion.oList->saveM3U(file, list);
    else
        world.app->companion.oList->saveList(file, filter, list);
    LoadPlaylist(world.app->playlistContext(), file, false);
    QCOMPARE(world.rows(), before);
}

// The stored list is b, a, b. With sorting off, both "b" entries stay even though duplicate
// removal is on, because the removal belongs to the sort. An empty argument counts as no argument.
void TestPlaylistReading::startWithoutArgument_data() {
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("as stored") << false << QStringList() << QStringList{"b", "a", "b"};
    QTest::newRow("sorted, doubles removed") << true << QStringList() << QStringList{"a", "b"};
    QTest::newRow("an empty argument") << false << QStringList{""} << QStringList{"b", "a", "b"};
}

void TestPlaylistReading::startWithoutArgument() {
    QFETCH(bool, sort);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, titles);
    // The settings text and the option fields set below say the same thing, so start-up finds one
    // consistent choice.
    PlaylistWorld world(sort ? "[List]\nSort=true\nDubs=true\n" : "[List]\nDubs=true\n");
    QVERIFY(world.app);
    world.app->options.sortOnLoad = sort;
    world.app->options.removeDuplicates = true;
    // Real sound files are needed because the start goes on to play the first entry, and the
    // player's file name is checked.
    const QString a = world.tone("a.wav"), b = world.tone("b.wav");
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    QVERIFY(world.writeAutomatic(("#EXTM3U\r\n#EXTINF:1,b\r\n" + b + "\r\n#EXTINF:1,a\r\n" + a +
                                  "\r\n#EXTINF:1,b\r\n" + b + "\r\n")
                                     .toUtf8()));
    HandleCommandLine(world.app->playbackContext(), arguments);
    QCOMPARE(world.titles(), titles);
    QCOMPARE(world.list().selected(), 1);
    QCOMPARE(world.app->playlist().cursor().track, 1L);
    // Sorting decides which file is heard: "a" comes first after the sort, "b" in the stored
    // order.
    QCOMPARE(world.app->playlist().cursor().file, sort ? a : b);
    QCOMPARE(world.app->companion.oMCI->FileName(), sort ? a : b);
}

void TestPlaylistReading::startWithPlaylist() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString b = world.tone("b.wav");
    // The stored list is there to be passed over: if "auto" shows up in the titles, the argument
    // did not take precedence.
    QVERIFY(world.writeAutomatic("#EXTM3U\n#EXTINF:1,auto\n/m/auto.mp3\n"));
    const QString list =
        world.write("list.pls", ("[playlist]\nFile1=" + b + "\nTitle1=B\n").toUtf8());
    QStringList arguments{'"' + list + '"'};
    HandleCommandLine(world.app->playbackContext(), arguments);
    // HandleCommandLine changes the caller's list: the quotes around the path are gone from the
    // argument afterwards.
    QCOMPARE(arguments, QStringList{list});
    QCOMPARE(world.titles(), QStringList{"B"});
    QCOMPARE(world.app->playlist().cursor().file, b);
    QCOMPARE(world.app->playlist().cursor().track, 1L);
}

void TestPlaylistReading::startWithMediaFile() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString song = world.tone("My.Song.wav", 2);
    QVERIFY(world.writeAutomatic("#EXTM3U\n#EXTINF:1,auto\n/m/auto.mp3\n"));
    QStringList arguments{song};
    HandleCommandLine(world.app->playbackContext(), arguments);
    // Both title and length come from the file given: the name loses its last extension, and the
    // two-second tone shows as 0:02.
    QCOMPARE(world.rows(), QStringList{"My.Song|0:02|" + song});
    QCOMPARE(world.list().selected(), 1);
    QCOMPARE(world.app->playlist().cursor().file, song);
    QCOMPARE(world.app->playlist().cursor().title, QStringLiteral("My.Song"));
    QCOMPARE(world.app->companion.oMCI->FileName(), song);
}

// A desktop opening several selected files passes each as an argument: each is handled in
// order, a playlist replacing the list, and the first entry added after it plays.
void TestPlaylistReading::startWithSeveralArguments_data() {
    QTest::addColumn<QStringList>("arguments"); // names in the world's folder
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("playing");
    QTest::newRow("two files") << QStringList{"a.wav", "b.wav"} << QStringList{"a", "b"} << 1;
    // a.wav is added and then swept away by the playlist, which brings L1 and L2. b.wav follows as
    // entry 3 and is the one that plays.
    QTest::newRow("file, playlist, file")
        << QStringList{"a.wav", "list.m3u", "b.wav"} << QStringList{"L1", "L2", "b"} << 3;
    QTest::newRow("playlist, two files")
        << QStringList{"list.m3u", "b.wav", "a.wav"} << QStringList{"L1", "L2", "b", "a"} << 3;
    // Nothing is added after the playlist, so its own first entry plays.
    QTest::newRow("file, playlist")
        << QStringList{"b.wav", "list.m3u"} << QStringList{"L1", "L2"} << 1;
    // The FLAC file's tags give "Cy - Sea", artist before title, while the untagged tone falls
    // back to its file name.
    QTest::newRow("a tagged file, by its tags")
        << QStringList{"c.flac", "a.wav"} << QStringList{"Cy - Sea", "a"} << 1;
}

void TestPlaylistReading::startWithSeveralArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, titles);
    QFETCH(int, playing);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString a = world.tone("a.wav"), b = world.tone("b.wav");
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    QVERIFY(
        !audiotest::generate(world.folder(), "c.flac", audiotest::toneSource(1),
                             {"-c:a", "flac", "-metadata", "title=Sea", "-metadata", "artist=Cy"})
             .isEmpty());
    // L1 and L2 point at the same two tones under other titles, so the list shows whether an entry
    // came from the playlist or from a file argument.
    world.write("list.m3u",
                ("#EXTM3U\n#EXTINF:1,L1\n" + a + "\n#EXTINF:1,L2\n" + b + "\n").toUtf8());
    QVERIFY(world.writeAutomatic("#EXTM3U\n#EXTINF:1,auto\n/m/auto.mp3\n"));
    QStringList paths;
    // The table can hold bare names only, since the world's folder is not known until the test
    // runs.
    for (const QString& name : arguments)
        paths << world.path(name);
    HandleCommandLine(world.app->playbackContext(), paths);
    QCOMPARE(world.titles(), titles);
    QCOMPARE(world.list().selected(), playing);
    QCOMPARE(world.app->playlist().cursor().track, long(playing));
    // Compares the player with the list at that position, so selection, cursor and sound must all
    // mean the same entry.
    QCOMPARE(world.app->companion.oMCI->FileName(), world.list().path(playing));
}

// The .moc file is included because the Q_OBJECT class is defined in this .cpp; without it the
// meta-object through which the test slots are found would be missing.
QTEST_MAIN(TestPlaylistReading)
#include "test_playlist_reading.moc"
