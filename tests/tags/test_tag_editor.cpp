// The tag editor on real files: opened empty or on the selected entry, the fields' limits, a
// file's tag and MPEG header shown, the genre list, Save and Remove read back by TagLib and by
// ffprobe with the audio untouched, the year as text, what Save refuses (files that are not
// MPEG audio too), Open, and what closing leaves behind.
#include "../playback/PlaybackWorld.h"

#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "tags/TagEditor.h"
#include "tags/TagEditorDialog.h"
#include "windows/PlaylistWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QtTest>

#include <taglib/id3v1tag.h>
#include <taglib/mpegfile.h>

using namespace playbacktest;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ID3 version 1 tag made by hand, so that what is read does not depend on our writer.
QByteArray id3v1(const QByteArray& title, const QByteArray& year, int genre) {
    QByteArray tag = "TAG";
    tag += title.leftJustified(30, '\0', true);
    tag += QByteArray("Hand artist").leftJustified(30, '\0');
    tag += QByteArray("Hand album").leftJustified(30, '\0');
    tag += year.leftJustified(4, '\0', true);
    tag += QByteArray("Hand comment").leftJustified(30, '\0');
    tag += char(genre);
    return tag;
}

// The format tags ffprobe reads from the file.
QJsonObject probeTags(const QString& path) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format_tags", "-of", "json", path});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(probe.readAllStandardOutput())
        .object()
        .value("format")
        .toObject()
        .value("tags")
        .toObject();
}

// Answers the modal Open dialog from inside its own event loop: notes its title and filters,
// then chooses `choice` or, when it is empty, cancels.
struct OpenDialogSeen {
    QString title;
    QStringList filters;
};
std::unique_ptr<QTimer> answerOpenDialog(OpenDialogSeen& seen, const QString& choice) {
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [&seen, choice] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() < 1)
            return;
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as a user would: the dialog's own selection follows its file list, which
        // fills in the background.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(choice);
        static_cast<QDialog*>(dialog)->accept(); // public there
    });
    poll->start(20);
    return poll;
}

} // namespace

class TagEditorTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString untagged; // an MP3 with neither ID3 version 1 nor version 2 tag
    QString tagged;   // an MP3 whose version 1 tag ffmpeg wrote
    QString noHeader; // no MPEG frame at all, but a version 1 tag
    QString work;     // a fresh copy of `untagged` for each test
    std::unique_ptr<World> w;

    TagEditorDialog& open(bool loadSelected) {
        return ShowTagEditor(w->pb(), w->app->tagEditor, loadSelected);
    }
    TagEditorDialog& openOn(const QString& path) {
        w->fill({path});
        SelectTrack(w->app->playlistContext(), w->list().count());
        return open(true);
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        const auto mp3 = [this](const char* name, const QStringList& extra) {
            const QStringList arguments{"-ac",  "1",          "-ar",  "44100",
                                        "-c:a", "libmp3lame", "-b:a", "64k"};
            return audiotest::generate(root.path(), QString::fromLatin1(name),
                                       audiotest::toneSource(1), arguments + extra);
        };
        untagged = mp3("untagged.mp3", {"-id3v2_version", "0"});
        QVERIFY(!untagged.isEmpty());
        QVERIFY(!readAll(untagged).startsWith("ID3"));
        QVERIFY(!readAll(untagged).right(128).startsWith("TAG"));
        // ffmpeg writes the version 1 tag beside a version 2 one.
        tagged = mp3("tagged.mp3",
                     {"-write_id3v1", "1", "-metadata", "title=Made by ffmpeg", "-metadata",
                      "artist=Lame", "-metadata", "date=1999", "-metadata", "genre=Rock"});
        QVERIFY(!tagged.isEmpty());
        QVERIFY(readAll(tagged).right(128).startsWith("TAG"));
        noHeader = root.filePath("text.mp3");
        QVERIFY(audiotest::writeFile(noHeader, QByteArray("plain text, no audio\n").repeated(50) +
                                                   id3v1("Hand title", "1987", 80)));
    }
    void init() {
        work = root.filePath("work.mp3");
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(work);
        QVERIFY(QFile::copy(untagged, work));
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() { w.reset(); }

    // "&ID3 Tag Editor...": the fields are empty and the status bar shows its first texts,
    // but CurrentFile is the selected entry's path.
    void opensEmptyOnTheSelection() {
        w->fill({tagged, untagged});
        SelectTrack(w->app->playlistContext(), 1);
        w->main().show();
        TagEditorDialog& editor = open(false);
        QCOMPARE(editor.objectName(), QStringLiteral("frmID3"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("MPEG File Info & ID3 Tag Editor."));
        QCOMPARE(editor.size(), QSize(345, 329));
        QVERIFY(!w->main().isEnabled() && !w->app->playlistWindow().isEnabled());
        QCOMPARE(w->app->playlist().cursor().file, tagged);
        for (const QLineEdit* edit : editor.findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        QCOMPARE(editor.genreList()->count(), 192);
        QCOMPARE(editor.genreList()->currentIndex(), -1);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("Info:"));
        QCOMPARE(editor.filePanel()->text(), QStringLiteral("Filename:"));
        QCOMPARE(editor.infoLabel()->text(), QString());
    }

    // Each field takes at most what ID3 version 1 holds, and says what it is.
    void fieldLimitsAndTips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("limit");
        QTest::newRow("title") << "txtTitle"
                               << "Title" << 30;
        QTest::newRow("artist") << "txtArt"
                                << "Artist" << 30;
        QTest::newRow("album") << "txtAlb"
                               << "Album" << 30;
        QTest::newRow("year") << "txtYear"
                              << "Year" << 4;
        QTest::newRow("comments") << "txtCom"
                                  << "Comments" << 30;
    }
    void fieldLimitsAndTips() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        QFETCH(int, limit);
        TagEditorDialog& editor = open(false);
        auto* edit = editor.findChild<QLineEdit*>(name);
        QVERIFY(edit);
        QCOMPARE(edit->toolTip(), tip);
        QTest::keyClicks(edit, QString(31, QLatin1Char('7')));
        QCOMPARE(edit->text(), QString(limit, QLatin1Char('7')));
    }

    // A file's tag and its first frame header, as the companion reads them.
    void loadShowsTagAndHeader() {
        TagEditorDialog& editor = openOn(tagged);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag read."));
        QVERIFY(editor.filePanel()->text() != QLatin1String("Filename:"));
        QCOMPARE(editor.titleEdit()->text(), QStringLiteral("Made by ffmpeg"));
        QCOMPARE(editor.artistEdit()->text(), QStringLiteral("Lame"));
        QCOMPARE(editor.yearEdit()->text(), QStringLiteral("1999"));
        QCOMPARE(editor.genreList()->currentText(), QStringLiteral("Rock"));
        QCOMPARE(editor.genreList()->currentData().toInt(), 17);

        const QStringList left = editor.infoLabel()->text().split(QStringLiteral("\r\n"));
        QCOMPARE(left.size(), 7);
        QCOMPARE(left[1], QStringLiteral("Frequency: 44100 Hz"));
        QCOMPARE(left[2], QStringLiteral("Bitrate: 64 Kbps"));
        QCOMPARE(left[3], QStringLiteral("Channel mode: Mono"));
        QCOMPARE(editor.infoSideLabel()->text().split(QStringLiteral("\r\n")).size(), 7);
    }

    // Without an MPEG header the labels say so, and the tag is still read.
    void fileWithoutHeader() {
        TagEditorDialog& editor = openOn(noHeader);
        QCOMPARE(editor.infoLabel()->text(),
                 QStringLiteral("No valid header. Could not retrieve MPEG information."));
        QCOMPARE(editor.infoSideLabel()->text(), QString());
        QCOMPARE(editor.titleEdit()->text(), QStringLiteral("Hand title"));
        QCOMPARE(editor.yearEdit()->text(), QStringLiteral("1987"));
        QCOMPARE(editor.genreList()->currentData().toInt(), 80);
    }

    // The genre list holds every genre sorted by name; a tag's genre number selects its
    // entry wherever it sits, and a number no entry has selects none.
    void genreSelection_data() {
        QTest::addColumn<int>("position"); // in the sorted list; -1: a number without entry
        QTest::addColumn<int>("number");   // used when position is -1
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("position 10") << 10 << 0;
        QTest::newRow("past 148") << 160 << 0;
        QTest::newRow("last") << 191 << 0;
        QTest::newRow("unknown number") << -1 << 200;
        QTest::newRow("no genre") << -1 << 255;
    }
    void genreSelection() {
        QFETCH(int, position);
        QFETCH(int, number);
        TagEditorDialog& probe = open(false);
        const QComboBox& genres = *probe.genreList();
        for (int i = 1; i < genres.count(); ++i)
            QVERIFY(genres.itemText(i - 1).compare(genres.itemText(i), Qt::CaseInsensitive) <= 0);
        if (position >= 0)
            number = genres.itemData(position).toInt();
        const QString file = root.filePath("genre.mp3");
        QFile::remove(file);
        QVERIFY(audiotest::writeFile(file, readAll(untagged) + id3v1("Genre", "2001", number)));

        TagEditorDialog& editor = openOn(file);
        QCOMPARE(editor.genreList()->currentIndex(), position);
        QCOMPARE(GenreIndex(genres, number), position);
    }

    // Save writes what the fields hold and the selected entry's genre number; TagLib and
    // ffprobe read it back, and every byte before the tag is as it was. Remove takes the tag
    // away and leaves the file as it was before it had one.
    void saveAndRemove() {
        const QByteArray audio = readAll(work);
        TagEditorDialog& editor = openOn(work);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("This file has no ID3v1 tag."));
        // Key clicks carry ASCII only; Latin-1 beyond it is put in as typed text is.
        editor.titleEdit()->insert(QString::fromUtf8("Café au lait"));
        QTest::keyClicks(editor.artistEdit(), "Zunovo");
        QTest::keyClicks(editor.albumEdit(), "Tests");
        QTest::keyClicks(editor.yearEdit(), "2026");
        QTest::keyClicks(editor.commentsEdit(), "Round trip");
        const int rock = editor.genreList()->findText("Rock");
        QVERIFY(rock >= 0 && rock != 17); // the position is not the number
        editor.genreList()->setCurrentIndex(rock);
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag saved."));

        const QByteArray saved = readAll(work);
        QCOMPARE(saved.size(), audio.size() + 128);
        QVERIFY(saved.startsWith(audio));
        QCOMPARE(quint8(saved.back()), quint8(17));
        {
            TagLib::MPEG::File file(QFile::encodeName(work).constData(), false);
            QVERIFY(file.hasID3v1Tag());
            const TagLib::ID3v1::Tag& tag = *file.ID3v1Tag();
            QCOMPARE(QString::fromStdString(tag.title().to8Bit(true)),
                     QString::fromUtf8("Café au lait"));
            QCOMPARE(QString::fromStdString(tag.artist().to8Bit(true)), QStringLiteral("Zunovo"));
            QCOMPARE(tag.year(), 2026u);
            QCOMPARE(tag.genreNumber(), 17u);
        }
        const QJsonObject tags = probeTags(work);
        // ffmpeg reads ID3v1 text as UTF-8, not as the Latin-1 it is, so the title's "é" is
        // checked in the tag's bytes and by TagLib instead.
        QCOMPARE(saved.right(128).mid(3, 13), QByteArray("Caf\xE9 au lait\0", 13));
        QCOMPARE(tags.value("artist").toString(), QStringLiteral("Zunovo"));
        QCOMPARE(tags.value("album").toString(), QStringLiteral("Tests"));
        QCOMPARE(tags.value("date").toString(), QStringLiteral("2026"));
        QCOMPARE(tags.value("comment").toString(), QStringLiteral("Round trip"));
        QCOMPARE(tags.value("genre").toString(), QStringLiteral("Rock"));

        // No genre selected: 255, ID3v1's "none".
        editor.genreList()->setCurrentIndex(-1);
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        QCOMPARE(quint8(readAll(work).back()), quint8(255));
        QVERIFY(readAll(work).startsWith(audio));

        QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag removed."));
        QCOMPARE(readAll(work), audio);
        QCOMPARE(editor.titleEdit()->text(), QString());
        QCOMPARE(editor.yearEdit()->text(), QString());
        QCOMPARE(editor.genreList()->currentIndex(), -1);
    }

    // What Save refuses leaves the file's old tag, and the status says why.
    void saveRefused_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text beyond Latin-1")
            << QString::fromUtf8("Ελληνικά") << false << QStringLiteral("the Title field");
        QTest::newRow("read-only file")
            << QStringLiteral("New") << true << QStringLiteral("read-only");
    }
    void saveRefused() {
        QFETCH(QString, title);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        QVERIFY(audiotest::writeFile(work, readAll(untagged) + id3v1("Old", "1990", 8)));
        if (readOnly)
            QVERIFY(QFile::setPermissions(work, QFile::ReadOwner));
        const QByteArray before = readAll(work);
        TagEditorDialog& editor = openOn(work);
        editor.titleEdit()->setText(title);
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        const QString status = editor.statusPanel()->text();
        QVERIFY2(status.startsWith(QLatin1String("Tag not saved")) && status.contains(reason),
                 qPrintable(status));
        QCOMPARE(readAll(work), before);
    }

    // ID3v1 keeps the year as four characters: they are written and read back as typed, and
    // saving another field keeps a year that is not a number.
    void yearAsText_data() {
        QTest::addColumn<QByteArray>("oldYear"); // of a tag made by hand; null: no tag
        QTest::addColumn<QString>("typed");      // null: the year field is left as loaded
        QTest::addColumn<QByteArray>("stored");  // the tag's four year bytes afterwards
        QTest::newRow("1998") << QByteArray() << "1998" << QByteArray("1998");
        QTest::newRow("0815") << QByteArray() << "0815" << QByteArray("0815");
        QTest::newRow("199x") << QByteArray() << "199x" << QByteArray("199x");
        QTest::newRow("empty") << QByteArray() << "" << QByteArray(4, '\0');
        QTest::newRow("199x kept when the title changes")
            << QByteArray("199x") << QString() << QByteArray("199x");
        QTest::newRow("0815 kept when the title changes")
            << QByteArray("0815") << QString() << QByteArray("0815");
    }
    void yearAsText() {
        QFETCH(QByteArray, oldYear);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        if (!oldYear.isNull())
            QVERIFY(audiotest::writeFile(work, readAll(untagged) + id3v1("Old", oldYear, 8)));
        const QByteArray audio = readAll(untagged);
        TagEditorDialog& editor = openOn(work);
        QCOMPARE(editor.yearEdit()->text(), QString::fromLatin1(oldYear));
        editor.titleEdit()->setText(QStringLiteral("New title"));
        if (!typed.isNull()) {
            editor.yearEdit()->clear();
            QTest::keyClicks(editor.yearEdit(), typed);
        }
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag saved."));
        const QByteArray saved = readAll(work);
        QCOMPARE(saved.size(), audio.size() + 128);
        QVERIFY(saved.startsWith(audio));
        QCOMPARE(saved.right(128).mid(93, 4), stored);

        TagEditorDialog& again = openOn(work);
        QCOMPARE(again.titleEdit()->text(), QStringLiteral("New title"));
        QCOMPARE(again.yearEdit()->text(), typed.isNull() ? QString::fromLatin1(oldYear) : typed);
    }

    // Only MPEG audio carries an ID3v1 tag: in any other format's file the 128 bytes would
    // be taken for its data. Save and Remove leave such a file as it is and say why.
    void onlyMpegAudioIsTagged_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("encoding"); // ffmpeg's output arguments; empty: MIDI
        QTest::addColumn<bool>("tagged");
        QTest::newRow("mp3") << "kind.mp3" << QStringList{"-c:a", "libmp3lame", "-b:a", "64k"}
                             << true;
        QTest::newRow("flac") << "kind.flac" << QStringList{"-c:a", "flac"} << false;
        QTest::newRow("ogg") << "kind.ogg" << QStringList{"-c:a", "libvorbis"} << false;
        QTest::newRow("wav") << "kind.wav" << QStringList{"-c:a", "pcm_s16le"} << false;
        QTest::newRow("mid") << "kind.mid" << QStringList{} << false;
    }
    void onlyMpegAudioIsTagged() {
        QFETCH(QString, name);
        QFETCH(QStringList, encoding);
        QFETCH(bool, tagged);
        const QString path = root.filePath(name);
        QFile::remove(path);
        if (encoding.isEmpty())
            QVERIFY(audiotest::writeFile(
                path, QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f\0", 26)));
        else
            QVERIFY(!audiotest::generate(root.path(), name, audiotest::toneSource(1), encoding)
                         .isEmpty());
        const QByteArray plain = readAll(path);
        const QString refused = QStringLiteral("not an MPEG audio file.");

        TagEditorDialog& editor = openOn(path);
        editor.titleEdit()->setText(QStringLiteral("Tagged"));
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
        if (tagged) {
            QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag saved."));
            QCOMPARE(readAll(path).size(), plain.size() + 128);
        } else {
            QCOMPARE(editor.statusPanel()->text(), QStringLiteral("Tag not saved: ") + refused);
            QCOMPARE(readAll(path), plain);
            // A tag such a file was given before is not taken away either.
            QVERIFY(audiotest::writeFile(path, plain + id3v1("Old", "1990", 8)));
            LoadTagFile(editor, w->pb(), path);
        }
        const QByteArray before = readAll(path);
        QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
        if (tagged) {
            QCOMPARE(editor.statusPanel()->text(), QStringLiteral("ID3v1 tag removed."));
            QCOMPARE(readAll(path), plain);
        } else {
            QCOMPARE(editor.statusPanel()->text(), QStringLiteral("Tag not removed: ") + refused);
            QCOMPARE(readAll(path), before);
        }
    }

    // Open asks with its own title and filter; the chosen file is loaded, Cancel changes
    // nothing, and the player windows stay held throughout.
    void openAnotherFile() {
        TagEditorDialog& editor = openOn(untagged);
        OpenDialogSeen seen;
        {
            const auto poll = answerOpenDialog(seen, tagged);
            QTest::mouseClick(editor.openButton(), Qt::LeftButton);
        }
        QCOMPARE(seen.title, QStringLiteral("Open a MP3 file for ID3 Tag reading..."));
        QCOMPARE(seen.filters, (QStringList{"MP3 Files (*.mp3)", "All Files (*)"}));
        QCOMPARE(editor.titleEdit()->text(), QStringLiteral("Made by ffmpeg"));
        QCOMPARE(w->app->companion.oID3->FileName(), tagged);
        QVERIFY(!w->main().isEnabled());

        seen = {};
        {
            const auto poll = answerOpenDialog(seen, QString());
            QTest::mouseClick(editor.openButton(), Qt::LeftButton);
        }
        QVERIFY(!seen.title.isEmpty());
        QCOMPARE(editor.titleEdit()->text(), QStringLiteral("Made by ffmpeg"));
        QCOMPARE(w->app->companion.oID3->FileName(), tagged);
        QVERIFY(!w->main().isEnabled());
    }

    // Closing empties CurrentFile and the tag object's file; Play takes the selection again.
    void closingLeavesNoFile() {
        TagEditorDialog& editor = openOn(tagged);
        QCOMPARE(w->app->playlist().cursor().file, tagged);
        QTest::mouseClick(editor.closeButton(), Qt::LeftButton);
        QVERIFY(w->main().isEnabled() && w->app->playlistWindow().isEnabled());
        QCOMPARE(w->app->playlist().cursor().file, QString());
        QCOMPARE(w->app->companion.oID3->FileName(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(w->app->tagEditor.isNull(), 5000);

        QVERIFY(w->transport().PlaySelected(false));
        QCOMPARE(w->mci().FileName(), tagged);
    }
};

QTEST_MAIN(TagEditorTest)
#include "test_tag_editor.moc"
