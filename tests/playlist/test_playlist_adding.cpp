// Putting files into the playlist: the folder scan, drops on the list, and the real add, load
// and save dialogs.
#include "../companion/AudioTestMedia.h"
#include "PlaylistWorld.h"

#include "app/TrackMetadata.h"
#include "companion/FileTypes.h"
#include "playlist/FolderScan.h"
#include "playlist/PlaylistDialogs.h"
#include "playlist/PlaylistDrop.h"
#include "playlist/PlaylistFileReader.h"
#include "playlist/PlaylistFiles.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistListView.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <taglib/apetag.h>
#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

// Checks how files get into the playlist and back out of it, by running the real add, drop, load
// and save functions on files made for the test. Tests build their own PlaylistWorld, so lists,
// options and folders do not carry over, and then compare the list's rows, selection and cursor
// with what is expected. Where saving matters, the automatic playlist is read back into a second
// model and compared too. The dialog calls block until the dialog closes, so a polling timer has
// to be running before the call; it records what the dialog showed and then answers it. Slots
// ending in _data supply the rows for the test of the same name, and many of the sounds are made
// with ffmpeg.
class TestPlaylistAdding : public QObject {
    Q_OBJECT
private slots:
    void folderScan();
    void titlesFromTags_data();
    void titlesFromTags();
    void playlistTitlesKept();
    void filesTagLibMustNotReadKeepTheirNames();
    void eachAudioTypeIsAdded_data();
    void eachAudioTypeIsAdded();
    void addDirDialog_data();
    void addDirDialog();
    void addFileDialog_data();
    void addFileDialog();
    void addSeveralFiles();
    void loadPlaylistDialog_data();
    void loadPlaylistDialog();
    void savePlaylistDialog_data();
    void savePlaylistDialog();
    void saveLeavesOutLineBreakPaths_data();
    void saveLeavesOutLineBreakPaths();
    void drop_data();
    void drop();
    void dragOverEffect_data();
    void dragOverEffect();
};

namespace {

// A folder with audio files among other things.
QString audioFolder(PlaylistWorld& world) {
    // The files are made out of order and in mixed case, so the expected list shows that the scan
    // sorts by itself: a case-sensitive sort would put Z.WAV first, not last.
    world.tone("scan/b.mp3");
    world.tone("scan/a.wav");
    world.tone("scan/Z.WAV");
    // A playable file one level down: the scan is expected to stay in the top folder and leave it
    // out.
    world.tone("scan/sub/d.wav");
    world.tone("scan/.hidden.wav");
    world.write("scan/c.txt", "text");
    // The explicit length keeps the zero bytes, as a plain literal would end after "MThd". The 26
    // bytes are a 14-byte MIDI header and a 12-byte track that holds nothing but its end marker.
    world.write("scan/m.mid", QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f\0", 26));
    // A folder with an audio extension, which the scan must not take for a file.
    QDir().mkpath(world.path("scan/folder.wav"));
    return world.path("scan");
}

// Sees whether anything opens a file for writing while it watches: inotify reports a file
// that was open for writing as it is closed, whether anything was written or not.
class WriteOpenWatch {
public:
    explicit WriteOpenWatch(const QString& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 &&
            inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_CLOSE_WRITE) < 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~WriteOpenWatch() {
        if (fd_ >= 0)
            close(fd_);
    }
    WriteOpenWatch(const WriteOpenWatch&) = delete;
    WriteOpenWatch& operator=(const WriteOpenWatch&) = delete;

    bool watching() const { return fd_ >= 0; }
    // The kernel queues the event as the file is closed, so a caller that has closed it
    // finds it here.
    bool openedForWriting() const {
        alignas(inotify_event) char events[4096];
        return read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
};

// What a dialog looked like on the first tick that found it. The defaults stand for "never seen",
// so a test whose dialog did not open fails on them.
struct DialogSeen {
    bool windowsDisabled = false;
    QString title;
    QStringList filters;
    QString firstFilter; // the one shown when the dialog opens
};

// Acts on the file dialog while it is up: `choose` accepts or rejects it. The dialog's file
// list fills in the background and may take the first try back, so it acts again on every
// tick until the dialog is gone; the poll ends with the returned timer.
std::unique_ptr<QTimer> whenDialogOpens(PlayerApp& app, std::function<void(QFileDialog&)> choose,
                                        DialogSeen* seen) {
    // The callback keeps references to the app and to `seen`, so the caller must let the timer go
    // first. The tests get this by declaring `seen` before the timer, since locals are destroyed
    // in reverse order.
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [choose, &app, seen] {
        // The cast gives null for any other modal widget, so this poll stays idle while a message
        // box is on top.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Only from inside the dialog's own event loop: closed while it is still being shown,
        // it would wait for ever.
        if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() < 1)
            return;
        // An empty title means nothing is recorded yet. Later ticks must not record again, because
        // `choose` may already have changed the selected filter or the folder.
        if (seen->title.isEmpty()) {
            // True only if both windows are disabled while the dialog is up; one left enabled
            // makes it false.
            seen->windowsDisabled =
                !app.playerWindow().isEnabled() && !app.playlistWindow().isEnabled();
            seen->title = dialog->windowTitle();
            seen->filters = dialog->nameFilters();
            seen->firstFilter = dialog->selectedNameFilter();
        }
        // Runs on each tick that finds the dialog, so `choose` must be harmless to repeat: it sets
        // the same values and accepts or rejects again.
        choose(*dialog);
    });
    poll->start(20);
    return poll;
}

// Both strings stay empty if no box came up, so comparing them with the expected text also proves
// that one did.
struct BoxSeen {
    QString title;
    QString text;
};

// Reads and closes the message box once it is up; the poll ends with the returned timer.
std::unique_ptr<QTimer> whenMessageBoxOpens(BoxSeen& seen) {
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [&seen] {
        // A file dialog fails this cast, so this poll can run beside whenDialogOpens and each
        // answers its own kind of window.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QThread::currentThread()->loopLevel() < 1)
            return;
        // Copied before the box is closed. If several boxes came up, the last one would be kept.
        seen = {box->windowTitle(), box->text()};
        box->accept();
    });
    poll->start(20);
    return poll;
}

// Relies on Qt's own dialog widget, whose name field can be found by its object name. A full path
// works whatever folder the dialog is showing.
void choosePath(QFileDialog& dialog, const QString& path) {
    // Typed as a user would: the dialog's own selection follows its file list, which fills in
    // the background.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // The call is virtual, so going through the base class still runs QFileDialog's own accept
    // with its checks on the typed name.
    static_cast<QDialog&>(dialog).accept(); // QFileDialog hides its own
}

// Whether a dialog's name filter ("Label (*.a *.b)") lets a file of that name through.
bool filterPasses(const QString& filter, const QString& name) {
    // The last parenthesis is the one that counts, as a label may show its patterns once already:
    // "MP3 Files (*.mp3) (*.mp3)" gives the second group.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    // Drops the closing parenthesis, so the filter must end with one: "M3U File (*.m3u *.m3u8)"
    // becomes "*.m3u *.m3u8".
    const QString patterns = filter.mid(open + 1).chopped(1);
    // QDir::match ignores case and matches the whole name: "A.FLAC" passes "*.flac", while a bare
    // "flac" without the dot does not.
    return QDir::match(patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts), name);
}

// The patterns a name filter's label shows more than once ("MP3 Files (*.mp3) (*.mp3)").
QStringList repeatedPatterns(const QString& filter) {
    // Matches a star with an optional extension, such as "*", "*.*" or "*.mp3". The extension is
    // taken to its end, so "*.m3u" and "*.m3u8" count as different patterns.
    static const QRegularExpression pattern(QStringLiteral(R"(\*(\.[\w*]+)?)"));
    QStringList seen;
    QStringList repeated;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filter)) {
        if (seen.contains(match.captured()))
            repeated << match.captured();
        // Added even when it is a repeat, so a pattern shown three times is reported twice.
        // Callers just ask whether the result is empty.
        seen << match.captured();
    }
    return repeated;
}

// A failing QVERIFY2 returns from this helper and not from the test that called it: the test is
// marked as failed but carries on after the call.
void verifyNoRepeatedPatterns(const QStringList& filters) {
    for (const QString& filter : filters)
        QVERIFY2(repeatedPatterns(filter).isEmpty(), qPrintable(filter));
}

// Tells whether an action saved the list. The world starts in a fresh temporary folder, and
// filling the list directly is not expected to write the file.
bool automaticPlaylistExists(PlayerApp& app) {
    return QFileInfo::exists(automaticPlaylistPath(app.playlistContext()));
}

// The automatic playlist as it reads back, beside the player's own list.
QStringList automaticPlaylistRows(PlaylistWorld& world) {
    // A model of its own, so that reading the file back leaves the player's list, which it is
    // compared with, untouched.
    PlaylistModel copy;
    // Lengths are formatted by the player's own gettime, so the rows read back have the same text,
    // such as "0:02", as the live ones. The second callback answers with an empty string whatever
    // it is asked.
    const PlaylistFileReader reader(
        [&world](const QString& seconds) { return world.app->companion.oFiles->gettime(seconds); },
        [](const QString&) { return QString(); });
    // A failed read gives a row that no real list has. An empty result would look the same as a
    // playlist saved without entries.
    return reader.readM3U(automaticPlaylistPath(world.app->playlistContext()), copy)
               ? PlaylistWorld::rowsOf(copy)
               : QStringList{"unreadable"};
}

// Writes an ID3v1 or APE tag (TagLib::MPEG::File::TagTypes) alone into an MP3 file, as some
// taggers do; ffmpeg writes neither.
bool writeMpegTag(const QString& path, int kind, const QString& title, const QString& artist) {
    // The second argument skips the audio properties, which are not needed for writing a tag.
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    // Passing true creates the tag if the file has none. The two calls return different classes,
    // so both are cast to the common base for the conditional to have one type.
    TagLib::Tag* tag = kind == TagLib::MPEG::File::APE
                           ? static_cast<TagLib::Tag*>(file.APETag(true))
                           : static_cast<TagLib::Tag*>(file.ID3v1Tag(true));
    // toStdString gives UTF-8, and TagLib has to be told so: it takes a plain string for Latin-1.
    tag->setTitle(TagLib::String(title.toStdString(), TagLib::String::UTF8));
    tag->setArtist(TagLib::String(artist.toStdString(), TagLib::String::UTF8));
    // The mask limits the save to the chosen kind, so the test knows which tag a title came from.
    return file.save(kind);
}

} // namespace

void TestPlaylistAdding::folderScan() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString folder = audioFolder(world);
    // The sort ignores case. The text file, the hidden file, the folder named like a WAV file and
    // the file in the subfolder are all left out.
    QCOMPARE(audioFilesIn(folder), (QStringList{"a.wav", "b.mp3", "m.mid", "Z.WAV"}));
    world.fill({"old"});
    AddFolder(world.app->playlistContext(), folder); // no trailing separator: one is put in between
    QCOMPARE(world.titles(), (QStringList{"old", "a", "b", "m", "Z"}));
    // Entries are counted from 1 and "old" is the first, so the scan's first file is entry 2 and
    // its fourth is entry 5.
    QCOMPARE(world.list().path(2), folder + "/a.wav");
    QCOMPARE(world.list().path(5), folder + "/Z.WAV");
    QCOMPARE(world.list().lengthText(2), QStringLiteral("0:01"));
    QCOMPARE(world.list().lengthText(3), QStringLiteral("0:01"));
    // The last file added is selected and the scroller follows: one old entry and four new ones
    // make 5. Nothing starts to play, so the cursor has no file.
    QCOMPARE(world.list().selected(), 5);
    QCOMPARE(world.scroller().Value(), 5);
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    // The same folder again, now with a separator at its end: its files are added a second time as
    // entries 6 to 9, and no double slash gets into the path.
    AddFolder(world.app->playlistContext(), folder + "/");
    QCOMPARE(world.list().path(6), folder + "/a.wav");

    // A folder without audio files adds nothing and enables the player windows.
    world.app->EnablePlayerWindows(false);
    // This folder was never made, so it stands for one with nothing to add. The count stays at 1 +
    // 4 + 4 = 9, and the windows disabled just before are enabled again.
    AddFolder(world.app->playlistContext(), world.path("scan/sub/none"));
    QCOMPARE(world.list().count(), 9);
    QVERIFY(world.app->playlistWindow().isEnabled());
}

void TestPlaylistAdding::titlesFromTags_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("encoding"); // ffmpeg options, tags included
    QTest::addColumn<int>("mpegTag");          // a tag TagLib writes afterwards; 0: none
    QTest::addColumn<QString>("title");        // the playlist's title
    QTest::addColumn<QString>("desktopTitle"); // what the media controls are told
    QTest::addColumn<QStringList>("desktopArtist");
    // Builds the ffmpeg options for a title and an artist. An empty string leaves its option out,
    // so the file has no such tag rather than an empty one.
    const auto tags = [](const char* title, const char* artist) {
        QStringList options;
        if (*title)
            options << "-metadata" << QStringLiteral("title=") + QString::fromUtf8(title);
        if (*artist)
            options << "-metadata" << QStringLiteral("artist=") + QString::fromUtf8(artist);
        return options;
    };
    const QStringList mp3{"-c:a", "libmp3lame"};
    // Version 0 stops ffmpeg from writing an ID3v2 tag, which leaves the tag added by writeMpegTag
    // as the sole source of the title.
    const QStringList noId3v2 = mp3 + QStringList{"-id3v2_version", "0"};
    constexpr int none = TagLib::MPEG::File::NoTags;
    // The typed parameters let a row pass literals and {} and still store the exact type of its
    // column, which QTest checks for each value.
    const auto row = [](const char* name, const QString& file, const QStringList& encoding,
                        int mpegTag, const QString& title, const QString& desktopTitle,
                        const QStringList& desktopArtist) {
        QTest::newRow(name) << file << encoding << mpegTag << title << desktopTitle
                            << desktopArtist;
    };
    const QStringList flac{"-c:a", "flac"};
    row("ID3v2 in MP3", "a.mp3", mp3 + tags("Morning", "Ana"), none, "Ana - Morning", "Morning",
        {"Ana"});
    // For this row and the next, "Rain" and "Fay" are not in the options: the test itself passes
    // them to writeMpegTag, so the expected texts must match that call.
    row("ID3v1 in MP3", "b.mp3", noId3v2, TagLib::MPEG::File::ID3v1, "Fay - Rain", "Rain", {"Fay"});
    row("APE in MP3", "c.mp3", noId3v2, TagLib::MPEG::File::APE, "Fay - Rain", "Rain", {"Fay"});
    row("Vorbis comments in Ogg", "d.ogg", QStringList{"-c:a", "libvorbis"} + tags("Dusk", "Cleo"),
        none, "Cleo - Dusk", "Dusk", {"Cleo"});
    row("FLAC", "e.flac", flac + tags("Night", "Dan"), none, "Dan - Night", "Night", {"Dan"});
    row("MP4", "f.m4a", QStringList{"-c:a", "aac"} + tags("Dawn", "Eve"), none, "Eve - Dawn",
        "Dawn", {"Eve"});
    // The title cannot be written in Latin-1, so it comes through only if the text is handled as
    // Unicode all the way.
    row("not Latin-1", "g.flac", flac + tags("夜曲", "Zoë"), none, "Zoë - 夜曲", "夜曲", {"Zoë"});
    row("a title alone", "h.flac", flac + tags("Solo", ""), none, "Solo", "Solo", {});
    // Without a title the artist is not put in front of the file name: the playlist shows "i",
    // while the media controls still get "Hal" as the artist.
    row("an artist without a title", "i.mp3", mp3 + tags("", "Hal"), none, "i", "i", {"Hal"});
    row("no tags", "j.wav", {"-c:a", "pcm_s16le"}, none, "j", "j", {});
}

// A file added by Add dir or by a drop is titled by its tags, whichever kind its format
// carries; without a title there it keeps its name. The option off, every file keeps its
// name. The desktop's media controls are told the same title, with the artist apart. None
// of this opens the file for writing.
void TestPlaylistAdding::titlesFromTags() {
    QFETCH(QString, name);
    QFETCH(QStringList, encoding);
    QFETCH(int, mpegTag);
    QFETCH(QString, title);
    QFETCH(QString, desktopTitle);
    QFETCH(QStringList, desktopArtist);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString folder = world.path("tagged");
    QVERIFY(QDir().mkpath(folder));
    const QString path = audiotest::generate(folder, name, audiotest::toneSource(2), encoding);
    QVERIFY(!path.isEmpty());
    if (mpegTag != TagLib::MPEG::File::NoTags)
        QVERIFY(writeMpegTag(path, mpegTag, "Rain", "Fay"));
    const QString fileName = name.left(name.indexOf(u'.'));
    const WriteOpenWatch watch(path);
    QVERIFY(watch.watching());

    AddFolder(world.app->playlistContext(), folder);
    QCOMPARE(world.rows(), QStringList{title + "|0:02|" + path});
    world.fill({});
    DropFiles(world.app->playlistContext(), {path});
    QCOMPARE(world.rows(), QStringList{title + "|0:02|" + path});
    QCOMPARE(automaticPlaylistRows(world), world.rows());

    const QVariantMap desktop = trackMetadata({.id = trackId(1), .path = path, .title = title});
    QCOMPARE(desktop.value("xesam:title").toString(), desktopTitle);
    QCOMPARE(desktop.value("xesam:artist").toStringList(), desktopArtist);
    // Reading tags needs no right to change the file, and takes none.
    QVERIFY(!watch.openedForWriting());

    world.app->options.tagTitles = false;
    world.fill({});
    AddFolder(world.app->playlistContext(), folder);
    DropFiles(world.app->playlistContext(), {path});
    QCOMPARE(world.titles(), (QStringList{fileName, fileName}));
}

// Entries read from a playlist file keep the titles it gives them, tags or not.
void TestPlaylistAdding::playlistTitlesKept() {
    PlaylistWorld world;
    QVERIFY(world.app);
    QVERIFY(QDir().mkpath(world.folder()));
    // The tags differ from the title in the playlist file, so the result shows which of the two
    // was used.
    const QString song = audiotest::generate(
        world.folder(), "song.flac", audiotest::toneSource(1),
        {"-c:a", "flac", "-metadata", "title=Tagged", "-metadata", "artist=Someone"});
    QVERIFY(!song.isEmpty());
    const QString list =
        world.write("list.m3u", "#EXTM3U\n#EXTINF:1,From the list\n" + song.toUtf8() + "\n");
    LoadPlaylist(world.app->playlistContext(), list, false);
    QCOMPARE(world.titles(), QStringList{"From the list"});
    world.fill({});
    DropFiles(world.app->playlistContext(), {list});
    QCOMPARE(world.titles(), QStringList{"From the list"});
    // The list's title is passed on as it stands, although the file has a title tag, while the
    // artist still comes from the file.
    const QVariantMap desktop =
        trackMetadata({.id = trackId(1), .path = song, .title = "From the list"});
    QCOMPARE(desktop.value("xesam:title").toString(), QStringLiteral("From the list"));
    QCOMPARE(desktop.value("xesam:artist").toStringList(), QStringList{"Someone"});
}

// TagLib reads a file it takes for MPEG audio from end to end when it begins with neither a
// tag nor a frame (minutes for a large one): such a file keeps its name, even with a tag at
// its end. A named pipe is not opened at all: that would wait for a writer.
void TestPlaylistAdding::filesTagLibMustNotReadKeepTheirNames() {
    PlaylistWorld world;
    QVERIFY(world.app);
    // A complete ID3v1 tag of 128 bytes: the mark (3), title, artist and album (30 each), year
    // (4), comment (30) and genre (1). It could be read, so a title of "Nobody - Hidden" would
    // show that the file had been searched to its end.
    const QByteArray id3v1 = "TAG" + QByteArray("Hidden").leftJustified(30, '\0') +
                             QByteArray("Nobody").leftJustified(30, '\0') +
                             QByteArray(30 + 4 + 30, '\0') + char(255);
    // 64 KiB of zeros come first, so the file begins with neither a tag nor an MPEG frame.
    const QString path = world.write("zeros.mp3", QByteArray(64 * 1024, '\0') + id3v1);
    QVERIFY(!path.isEmpty());
    const QString pipe = world.path("pipe.flac");
    // No writer ever opens the pipe, so code that opened it to read tags would hang the test here
    // instead of failing it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    DropFiles(world.app->playlistContext(), {path, pipe});
    QCOMPARE(world.titles(), (QStringList{"zeros", "pipe"}));
}

void TestPlaylistAdding::eachAudioTypeIsAdded_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("encoding"); // ffmpeg options; none: a text file
    QTest::addColumn<bool>("audio");
    for (const audiotest::LaterKind& kind : audiotest::laterKinds()) {
        QTest::newRow(kind.row) << QStringLiteral("Song.") + kind.extension << kind.options << true;
    }
    // The kinds above use the extensions as listed; this row checks that the case of the extension
    // does not matter.
    QTest::newRow("flac in capitals") << "Song.FLAC" << QStringList{"-c:a", "flac"} << true;
    QTest::newRow("text") << "Song.txt" << QStringList() << false;
    QTest::newRow("picture") << "Song.jpg" << QStringList() << false;
}

// The folder scan takes every audio type the player plays and nothing else; a drop adds each
// of them too. Either way the entry shows the file's length.
void TestPlaylistAdding::eachAudioTypeIsAdded() {
    QFETCH(QString, name);
    QFETCH(QStringList, encoding);
    QFETCH(bool, audio);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString folder = world.path("kind");
    QVERIFY(QDir().mkpath(folder));
    // No encoding options means no audio, so plain bytes are written instead. Both ways put the
    // file in the same folder, though write() takes a path relative to the world's folder and
    // generate() a full one.
    const QString path =
        encoding.isEmpty() ? world.write("kind/" + name, "\xff\xd8\xff\xe0 not audio")
                           : audiotest::generate(folder, name, audiotest::toneSource(2), encoding);
    QVERIFY(!path.isEmpty());
    const QStringList added = audio ? QStringList{"Song|0:02|" + path} : QStringList();

    // Checked before AddFolder, so a failure shows whether the scan or the adding went wrong.
    QCOMPARE(audioFilesIn(folder), audio ? QStringList{name} : QStringList());
    AddFolder(world.app->playlistContext(), folder);
    QCOMPARE(world.rows(), added);

    if (!audio)
        return; // a drop adds whatever has an extension, audio or not
    world.fill({});
    DropFiles(world.app->playlistContext(), {path});
    QCOMPARE(world.rows(), added);
}

void TestPlaylistAdding::addDirDialog_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("a folder chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestPlaylistAdding::addDirDialog() {
    QFETCH(bool, choose);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString folder = audioFolder(world);
    world.fill({"old"});
    DialogSeen seen;
    const auto poll = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            if (choose) {
                // A directory dialog accepted without a typed name gives the folder it is showing,
                // so moving it there is the choice.
                dialog.setDirectory(folder);
                static_cast<QDialog&>(dialog).accept(); // QFileDialog hides its own
            } else {
                dialog.reject();
            }
        },
        &seen);
    // Returns only once the dialog is closed, so the poll must already be running; everything
    // after this line sees the finished result.
    AddDirDialog(world.app->playlistContext(), &world.app->playlistWindow());
    QVERIFY(seen.windowsDisabled);
    QCOMPARE(seen.title, QStringLiteral("Select a path for search."));
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());
    if (!choose) {
        QCOMPARE(world.titles(), QStringList{"old"});
        // Cancelling saves nothing. A chosen folder does save the list, as the comparison at the
        // end of the test shows.
        QVERIFY(!automaticPlaylistExists(*world.app));
        return;
    }
    QCOMPARE(world.titles(), (QStringList{"old", "a", "b", "m", "Z"}));
    QCOMPARE(world.list().selected(), 5);
    QCOMPARE(automaticPlaylistRows(world), world.rows());
}

void TestPlaylistAdding::addFileDialog_data() {
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("name");
    QTest::newRow("a file chosen") << true << "My Song.wav";
    QTest::newRow("a FLAC file chosen") << true << "My Song.flac";
    QTest::newRow("cancelled") << false << "My Song.wav";
}

void TestPlaylistAdding::addFileDialog() {
    QFETCH(bool, choose);
    QFETCH(QString, name);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString song = world.tone(name, 2);
    world.fill({"old"});
    DialogSeen seen;
    const auto poll = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            if (choose)
                choosePath(dialog, song);
            else
                dialog.reject();
        },
        &seen);
    AddFileDialog(world.app->playlistContext(), &world.app->playerWindow());
    QVERIFY(seen.windowsDisabled);
    QCOMPARE(seen.title, QStringLiteral("Add file..."));
    QCOMPARE(seen.filters.size(), 3);
    // "All Media Files" offers every audio type the player plays, in any letter case, and
    // nothing else.
    QVERIFY(seen.filters[1].startsWith(QStringLiteral("All Media Files")));
    // The letter case varies on purpose, and the kinds known to the test media are added below, so
    // a newly listed one is checked here too.
    QStringList audio{"a.mp3", "a.wav", "a.wma", "a.mid", "a.midi", "A.FLAC", "a.Opus"};
    for (const audiotest::LaterKind& kind : audiotest::laterKinds())
        audio << QStringLiteral("a.") + kind.extension;
    for (const QString& file : audio)
        QVERIFY2(filterPasses(seen.filters[1], file), qPrintable(file));
    // The last name has no dot: the filter must match an extension and not just the letters at the
    // end.
    for (const char* file : {"a.txt", "a.jpg", "a.m3u", "flac"})
        QVERIFY2(!filterPasses(seen.filters[1], QString::fromLatin1(file)), file);
    QVERIFY(filterPasses(seen.filters[2], QStringLiteral("a.txt")));
    QCOMPARE(seen.filters[0], QStringLiteral("MP3 Files (*.mp3)"));
    verifyNoRepeatedPatterns(seen.filters);
    // It opens on a filter that hides no file the player plays.
    for (const QString& extension : audioExtensions())
        QVERIFY2(filterPasses(seen.firstFilter, QStringLiteral("a.") + extension),
                 qPrintable(seen.firstFilter + " hides " + extension));
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());
    QVERIFY(!automaticPlaylistExists(*world.app)); // adding one file does not save
    if (!choose) {
        QCOMPARE(world.titles(), QStringList{"old"});
        QVERIFY(world.app->playlist().cursor().file.isEmpty());
        return;
    }
    // The file goes after "old", so it is entry 2. The dialog selects it, points the cursor at it
    // and hands it to the player, whereas a folder scan leaves the cursor empty.
    QCOMPARE(world.rows().last(), "My Song|0:02|" + song);
    QCOMPARE(world.list().selected(), 2);
    QCOMPARE(world.app->playlist().cursor().file, song);
    // The long literal matches the type of the track number, as QCOMPARE wants both sides to have
    // one type.
    QCOMPARE(world.app->playlist().cursor().track, 2L);
    QCOMPARE(world.app->companion.oMCI->FileName(), song);
}

// Several files chosen in one Add file dialog come in the order chosen, each titled as a
// single one would be; the first of them is selected and plays.
void TestPlaylistAdding::addSeveralFiles() {
    PlaylistWorld world;
    QVERIFY(world.app);
    // Chosen below as Two, Three, One, which is not alphabetical order, so a sorted result would
    // be noticed.
    const QString two = world.tone("pick/Two.wav", 2);
    const QString one = world.tone("pick/One.wav", 1);
    const QString tagged = audiotest::generate(
        world.path("pick"), "Three.flac", audiotest::toneSource(1),
        {"-c:a", "flac", "-metadata", "title=Third", "-metadata", "artist=Trio"});
    QVERIFY(!two.isEmpty() && !one.isEmpty() && !tagged.isEmpty());
    world.fill({"old"});
    DialogSeen seen;
    const auto poll = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            dialog.setDirectory(world.path("pick"));
            // Several quoted names in the field are Qt's way of typing a multiple selection. They
            // are relative to the folder shown, so the folder has to be set first.
            if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(R"("Two.wav" "Three.flac" "One.wav")");
            static_cast<QDialog&>(dialog).accept();
        },
        &seen);
    AddFileDialog(world.app->playlistContext(), &world.app->playerWindow());
    QCOMPARE(seen.title, QStringLiteral("Add file..."));
    // fill() gives "old" no length, so its row has nothing between the two bars.
    QCOMPARE(world.rows(),
             (QStringList{"old|" + QStringLiteral("|/music/old.mp3"), "Two|0:02|" + two,
                          "Trio - Third|0:01|" + tagged, "One|0:01|" + one}));
    // The first new entry is selected, as it is the one that plays; a folder scan selects the last
    // one instead.
    QCOMPARE(world.list().selected(), 2);
    QCOMPARE(world.app->playlist().cursor().file, two);
    QCOMPARE(world.app->companion.oMCI->FileName(), two);
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());

    // The shared dialog takes one file again for the next caller.
    poll->stop();
    const QString four = world.tone("pick/Four.wav", 1);
    // Starts as a mode the dialog should not have, so the check at the end also fails if the
    // dialog never opened.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    DialogSeen again;
    const auto pickOne = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            mode = dialog.fileMode();
            choosePath(dialog, four);
        },
        &again);
    // The WAV file merely serves as something to pick: the test looks at the dialog's mode and not
    // at what loading does with the file.
    LoadPlaylistDialog(world.app->playlistContext(), &world.app->playlistWindow());
    QCOMPARE(mode, QFileDialog::ExistingFile);
}

void TestPlaylistAdding::loadPlaylistDialog_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("a playlist chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestPlaylistAdding::loadPlaylistDialog() {
    QFETCH(bool, choose);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QString list =
        world.write("list.m3u", "#EXTM3U\n#EXTINF:1,P1\n/m/p1.mp3\n#EXTINF:2,P2\n/m/p2.mp3\n");
    world.fill({"old", "older"});
    // The second entry is selected so that the outcomes differ: cancelling leaves 2, while loading
    // replaces the list and selects 1.
    world.list().select(2);
    DialogSeen seen;
    const auto poll = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            if (choose)
                choosePath(dialog, list);
            else
                dialog.reject();
        },
        &seen);
    LoadPlaylistDialog(world.app->playlistContext(), &world.app->playlistWindow());
    QVERIFY(seen.windowsDisabled);
    QCOMPARE(seen.title, QStringLiteral("Load playlist..."));
    QCOMPARE(seen.filters,
             (QStringList{"M3U File (*.m3u *.m3u8)", "PLS File (*.pls)", "All Files (*)"}));
    QCOMPARE(seen.firstFilter, seen.filters[0]);
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());
    // Loading through the dialog neither saves the automatic playlist nor starts a track, and
    // cancelling does not either.
    QVERIFY(!automaticPlaylistExists(*world.app));
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    QCOMPARE(world.titles(), (choose ? QStringList{"P1", "P2"} : QStringList{"old", "older"}));
    QCOMPARE(world.list().selected(), choose ? 1 : 2);
}

void TestPlaylistAdding::savePlaylistDialog_data() {
    // Counted from 1, so the dialog's filter is the one at index filter - 1: 1 is M3U and 2 is
    // PLS.
    QTest::addColumn<int>("filter"); // 0: cancelled
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // the file the playlist is in afterwards
    QTest::addColumn<QByteArray>("firstLine");
    // A name with an extension is kept as typed; one without gets the chosen type's.
    QTest::newRow("M3U") << 1 << "mine.list"
                         << "mine.list" << QByteArray("#EXTM3U");
    QTest::newRow("PLS") << 2 << "mine.list"
                         << "mine.list" << QByteArray("[playlist]");
    QTest::newRow("M3U, typed without an extension") << 1 << "mine"
                                                     << "mine.m3u" << QByteArray("#EXTM3U");
    QTest::newRow("PLS, typed without an extension") << 2 << "mine"
                                                     << "mine.pls" << QByteArray("[playlist]");
    QTest::newRow("cancelled") << 0 << "mine"
                               << "" << QByteArray();
}

void TestPlaylistAdding::savePlaylistDialog() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, firstLine);
    PlaylistWorld world;
    QVERIFY(world.app);
    // The comma and the equals sign are also separators, in an M3U title line and in a PLS line,
    // so these titles show that the text after the first separator is kept.
    world.fill({"one, two", "a = b"});
    const QStringList before = world.rows();
    const QString target = world.path("saved/" + typed);
    QDir().mkpath(world.path("saved"));
    DialogSeen seen;
    const auto poll = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            if (filter == 0) {
                dialog.reject();
                return;
            }
            // Must come before the path is accepted, as the selected type decides the format and
            // the extension given to a name without one.
            dialog.selectNameFilter(dialog.nameFilters()[filter - 1]);
            choosePath(dialog, target);
        },
        &seen);
    SavePlaylistDialog(world.app->playlistContext(), &world.app->playlistWindow());
    QVERIFY(seen.windowsDisabled);
    QCOMPARE(seen.title, QStringLiteral("Save playlist..."));
    QCOMPARE(seen.filters, (QStringList{"M3U File (*.m3u)", "PLS File (*.pls)"}));
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());
    if (filter == 0) {
        QVERIFY(QDir(world.path("saved")).isEmpty());
        return;
    }
    // Exactly one file: "mine" saved as M3U leaves "mine.m3u" and no empty "mine" beside it.
    QCOMPARE(QDir(world.path("saved")).entryList(QDir::Files), QStringList{written});
    QFile saved(world.path("saved/" + written));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readLine().trimmed(), firstLine);
    saved.close();
    // A name such as "mine.list" does not tell its format, so the file is loaded from a copy with
    // the extension that fits.
    const QString named = world.path(filter == 1 ? "saved/copy.m3u" : "saved/copy.pls");
    QVERIFY(QFile::copy(saved.fileName(), named));
    LoadPlaylist(world.app->playlistContext(), named, false);
    // Loading replaces the list, so equal rows mean that titles, lengths and paths all came back
    // from the file.
    QCOMPARE(world.rows(), before);
}

// No playlist line can hold a path with a line break: the other entries are saved and the user
// is told how many were left out, and why.
void TestPlaylistAdding::saveLeavesOutLineBreakPaths_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");
    QTest::newRow("M3U") << 1 << "saved.m3u";
    QTest::newRow("PLS") << 2 << "saved.pls";
}

void TestPlaylistAdding::saveLeavesOutLineBreakPaths() {
    QFETCH(int, filter);
    QFETCH(QString, name);
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistModel& list = world.list();
    list.append("A", "0:05", "/m/a.mp3");
    // One path has a line feed and the next a carriage return, since either ends a line. They
    // stand between two good entries, which must keep their order when these are dropped.
    list.append("Line feed", "0:06", "/m/line\nfeed.mp3");
    list.append("Return", "", "/m/carriage\rreturn.mp3");
    list.append("B", "1:00", "/m/b.mp3");
    const QString target = world.path(name);
    DialogSeen seen;
    const auto chooseFile = whenDialogOpens(
        *world.app,
        [&](QFileDialog& dialog) {
            dialog.selectNameFilter(dialog.nameFilters()[filter - 1]);
            choosePath(dialog, target);
        },
        &seen);
    BoxSeen box;
    // Both polls run during the one call below: the first answers the file dialog, this one the
    // notice about the entries left out.
    const auto readBox = whenMessageBoxOpens(box);
    SavePlaylistDialog(world.app->playlistContext(), &world.app->playlistWindow());

    QCOMPARE(box.title, QStringLiteral("Save playlist..."));
    QCOMPARE(box.text, "2 entries were left out of \"" + target +
                           "\": a playlist file cannot hold a path with a line break.");
    QVERIFY(world.app->playerWindow().isEnabled() && world.app->playlistWindow().isEnabled());
    QCOMPARE(world.list().count(), 4); // the playlist itself keeps them
    // Reads the saved file into the same list, so the four entries still held there give way to
    // the two that were written.
    LoadPlaylist(world.app->playlistContext(), target, false);
    QCOMPARE(world.rows(), (QStringList{"A|0:05|/m/a.mp3", "B|1:00|/m/b.mp3"}));
}

void TestPlaylistAdding::drop_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("audio files, in the order given")
        << QStringList{"two.wav", "one.mp3"} << QStringList{"old", "two", "one"};
    // A playlist replaces the whole list: "old" and the two files dropped before it are gone.
    QTest::newRow("audio files, then a playlist")
        << QStringList{"one.mp3", "two.wav", "list.m3u"} << QStringList{"P1", "P2"};
    // The playlist also ends the drop, so the audio file after it is not added.
    QTest::newRow("a playlist, then an audio file")
        << QStringList{"list.pls", "one.mp3"} << QStringList{"Q1"};
    QTest::newRow("a folder without a dot") << QStringList{"nodot"} << QStringList{"old"};
    // A drop goes by the dot in the name, so this folder is added like a file and titled "album",
    // the part before the dot.
    QTest::newRow("a folder with a dot") << QStringList{"album.v1"} << QStringList{"old", "album"};
    // Skipping one name does not stop the drop: README is passed over and the file after it is
    // still added.
    QTest::newRow("a file without an extension")
        << QStringList{"README", "two.wav"} << QStringList{"old", "two"};
}

void TestPlaylistAdding::drop() {
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, titles);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.tone("one.mp3");
    world.tone("two.wav");
    world.write("list.m3u", "#EXTM3U\n#EXTINF:1,P1\n/m/p1.mp3\n#EXTINF:2,P2\n/m/p2.mp3\n");
    world.write("list.pls", "[playlist]\nFile1=/m/q1.mp3\nTitle1=Q1\nLength1=3\n");
    world.write("README", "read me");
    QDir().mkpath(world.path("nodot"));
    QDir().mkpath(world.path("album.v1"));
    world.fill({"old"});

    QStringList paths;
    for (const QString& name : dropped)
        paths << world.path(name);
    DropFiles(world.app->playlistContext(), paths);

    QCOMPARE(world.titles(), titles);
    // The last entry is selected in every row, even when a playlist was dropped; the load dialog
    // selects the first one instead.
    QCOMPARE(world.list().selected(), titles.size());
    QCOMPARE(world.scroller().Value(), int(titles.size()));
    QVERIFY(world.app->playlist().cursor().file.isEmpty()); // nothing plays
    // A drop saves the list even when it added nothing, as with "nodot": without a saved file this
    // would compare against "unreadable".
    QCOMPARE(automaticPlaylistRows(world), world.rows());
}

void TestPlaylistAdding::dragOverEffect_data() {
    QTest::addColumn<Qt::MouseButtons>("buttons");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("copy");
    // Copying is offered for files dragged with the left button; the two rows below change one of
    // these conditions each.
    QTest::newRow("left button, files") << Qt::MouseButtons(Qt::LeftButton) << true << true;
    QTest::newRow("right button, files") << Qt::MouseButtons(Qt::RightButton) << true << false;
    QTest::newRow("left button, text") << Qt::MouseButtons(Qt::LeftButton) << false << false;
}

void TestPlaylistAdding::dragOverEffect() {
    QFETCH(Qt::MouseButtons, buttons);
    QFETCH(bool, files);
    QFETCH(bool, copy);
    PlaylistWorld world;
    QVERIFY(world.app);
    QMimeData data;
    // The file does not exist: the answer depends on the buttons and on the data having file
    // addresses, not on what is on disk.
    if (files)
        data.setUrls({QUrl::fromLocalFile(world.path("x.mp3"))});
    else
        data.setText("x.mp3");
    QCOMPARE(playlistDropAction(buttons, &data), copy ? Qt::CopyAction : Qt::IgnoreAction);
}

// Makes the QApplication that the windows and dialogs need and runs the slots. The class is
// declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestPlaylistAdding)
#include "test_playlist_adding.moc"
