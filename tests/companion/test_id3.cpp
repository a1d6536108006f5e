// clsID3 through TagLib: ID3 version 1 round trips, removal, files that cannot be written, and
// the genre list.
#include "PluginObjects.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <taglib/id3v1genres.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty one. A lost original still
// shows up, because initTestCase wants its bytes to start with "ID3".
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ID3 version 1 tag made by hand: title, artist, album, year, comment, genre.
QByteArray id3v1(const QByteArray& title, const QByteArray& year, int genre) {
    // The parts add up to 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes. The last argument of
    // leftJustified cuts a title or year that is too long, so the fields behind it keep their
    // offsets.
    QByteArray tag = "TAG";
    tag += title.leftJustified(30, '\0', true);
    tag += QByteArray("Hand").leftJustified(30, '\0');
    tag += QByteArray("Made").leftJustified(30, '\0');
    tag += year.leftJustified(4, '\0', true);
    tag += QByteArray(30, '\0');
    tag += char(genre);
    return tag;
}

} // namespace

// Qt Test runs initTestCase once and init before each test function and each data row. A test may
// therefore damage or lock the working file without touching the next one.
class TestId3 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTripKeepsAudioAndOtherTags();
    void fieldsAreCutToTheirLimits();
    void removeTagLeavesTheFileAsBefore();
    void readOnlyAndMissingFilesAreLeftAlone();
    void tagOfAFileWithoutMpegAudio();
    void splitGenresFillsASortedList();
    void textBeyondLatin1IsRefused_data();
    void textBeyondLatin1IsRefused();

private:
    QTemporaryDir dir;
    // Tests compare against this file and never write to it. Its version 2 tag shows whether work
    // on the version 1 tag leaves the rest alone.
    QString original; // an MP3 with an ID3 version 2 tag and no version 1 tag
    QString path;     // a fresh copy for each test
    // Made anew in init, so fields set by one test cannot leak into another.
    std::unique_ptr<clsID3> id3;
};

void TestId3::initTestCase() {
    QVERIFY(dir.isValid());
    original = dir.filePath("original.mp3");
    QProcess ffmpeg;
    // The title given as metadata makes ffmpeg write the version 2 tag that the tests expect to
    // survive.
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=duration=2", "-c:a", "libmp3lame",
                  "-b:a", "64k", "-metadata", "title=Version two title", original});
    QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
    QVERIFY(readAll(original).startsWith("ID3"));
}

void TestId3::init() {
    path = dir.filePath("work.mp3");
    // The read-only test can leave the working file locked, and some platforms refuse to delete
    // such a file. On the first run there is no file yet, so the result is not checked.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path);
    // QFile::copy does not overwrite an existing file, so the removal has to come first.
    QVERIFY(QFile::copy(original, path));
    // The copy takes over the permissions of its source, so write access is set again here.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    id3 = makeID3();
}

void TestId3::roundTripKeepsAudioAndOtherTags() {
    QString file = path;
    QCOMPARE(id3->ReadTag(file), QStringLiteral("This file has no ID3v1 tag."));
    QCOMPARE(id3->FileName(), path);
    QCOMPARE(id3->Title(), QString());
    // 255 is the genre byte for "none"; 0 cannot serve for that because it is a real genre.
    QCOMPARE(id3->Genre(), 255);

    id3->setTitle(QString::fromUtf8("Café del Mar"));
    id3->setArtist("Artist");
    id3->setAlbum("Album");
    id3->setYear("1999");
    id3->setComments("A comment");
    id3->setGenre(17);
    QCOMPARE(id3->writetag(id3->FileName()), QStringLiteral("ID3v1 tag saved."));

    const QByteArray before = readAll(original);
    QByteArray after = readAll(path);
    // A version 1 tag is always 128 bytes at the very end, so the size shows that one was added
    // and nothing else grew.
    QCOMPARE(after.size(), before.size() + 128);
    QVERIFY(after.startsWith(before)); // the ID3v2 tag and every audio byte as they were
    QVERIFY(after.right(128).startsWith("TAG"));

    // A second object has to take its values from the disk; reading them back from id3 could
    // merely show what the setters stored.
    auto again = makeID3();
    QCOMPARE(again->ReadTag(file), QStringLiteral("ID3v1 tag read."));
    QCOMPARE(again->Title(), QString::fromUtf8("Café del Mar"));
    QCOMPARE(again->Artist(), QStringLiteral("Artist"));
    QCOMPARE(again->Album(), QStringLiteral("Album"));
    QCOMPARE(again->Year(), QStringLiteral("1999"));
    QCOMPARE(again->Comments(), QStringLiteral("A comment"));
    QCOMPARE(again->Genre(), 17);

    // Writing again replaces the tag rather than adding a second one.
    again->setTitle("Second");
    // Genre 0 must come back as 0 and not be taken for an unset genre.
    again->setGenre(0);
    QCOMPARE(again->writetag(file), QStringLiteral("ID3v1 tag saved."));
    after = readAll(path);
    QCOMPARE(after.size(), before.size() + 128);
    QVERIFY(after.startsWith(before));
    // Emptying the fields first proves that the values checked below come from the new read.
    id3->ClearData();
    QCOMPARE(id3->Title(), QString());
    id3->ReadTag(file);
    QCOMPARE(id3->Title(), QStringLiteral("Second"));
    QCOMPARE(id3->Genre(), 0);

    id3->ClearName();
    QCOMPARE(id3->FileName(), QString());
    QVERIFY(id3->writetag(id3->FileName()).contains(QLatin1String("no file is open")));
}

void TestId3::fieldsAreCutToTheirLimits() {
    // The odd last character tells which end was cut: the first 30 characters must remain, without
    // the "y".
    const QString thirtyOne = QString(30, QLatin1Char('x')) + QLatin1Char('y');
    id3->setTitle(thirtyOne);
    id3->setArtist(thirtyOne);
    id3->setAlbum(thirtyOne);
    id3->setComments(thirtyOne);
    id3->setYear("20245");
    id3->setGenre(-3);
    // The getters are checked before anything is written, so the limits must already hold in the
    // setters. "20245" becomes "2024", and the impossible genre -3 becomes 255.
    QCOMPARE(id3->Title(), QString(30, QLatin1Char('x')));
    QCOMPARE(id3->Artist(), QString(30, QLatin1Char('x')));
    QCOMPARE(id3->Album(), QString(30, QLatin1Char('x')));
    QCOMPARE(id3->Comments(), QString(30, QLatin1Char('x')));
    QCOMPARE(id3->Year(), QStringLiteral("2024"));
    QCOMPARE(id3->Genre(), 255);

    QCOMPARE(id3->writetag(path), QStringLiteral("ID3v1 tag saved."));
    QString file = path;
    auto again = makeID3();
    again->ReadTag(file);
    QCOMPARE(again->Title(), QString(30, QLatin1Char('x')));
    QCOMPARE(again->Comments(), QString(30, QLatin1Char('x')));
    QCOMPARE(again->Year(), QStringLiteral("2024"));
}

void TestId3::removeTagLeavesTheFileAsBefore() {
    id3->setTitle("To be removed");
    id3->setGenre(8);
    QCOMPARE(id3->writetag(path), QStringLiteral("ID3v1 tag saved."));

    // Removal has to cut off exactly the 128 bytes that writetag added, or the comparison with the
    // original fails.
    QCOMPARE(id3->RemoveTag(path), QStringLiteral("ID3v1 tag removed."));
    QCOMPARE(readAll(path), readAll(original));
    // The fields now describe the file: it has no version 1 tag.
    QCOMPARE(id3->Title(), QString());
    QCOMPARE(id3->Genre(), 255);
    QCOMPARE(id3->FileName(), path);

    // A second removal finds nothing, says so, and must not cut another 128 bytes from the audio.
    QCOMPARE(id3->RemoveTag(path), QStringLiteral("This file has no ID3v1 tag to remove."));
    QCOMPARE(readAll(path), readAll(original));
}

void TestId3::readOnlyAndMissingFilesAreLeftAlone() {
    id3->setTitle("Tagged");
    QCOMPARE(id3->writetag(path), QStringLiteral("ID3v1 tag saved."));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Taken after the first save, so it includes the "Tagged" tag that both refused calls must
    // preserve.
    const QByteArray before = readAll(path);

    id3->setTitle("Changed");
    const QString saved = id3->writetag(path);
    QVERIFY2(saved.startsWith(QLatin1String("Tag not saved")) && saved.contains("read-only"),
             qPrintable(saved));
    const QString removed = id3->RemoveTag(path);
    QVERIFY2(removed.startsWith(QLatin1String("Tag not removed")) && removed.contains("read-only"),
             qPrintable(removed));
    QCOMPARE(readAll(path), before);
    QCOMPARE(id3->Title(), QStringLiteral("Tagged")); // the fields show the file's tag

    const QString missing = dir.filePath("missing.mp3");
    // Saving must not create the file, which the check for its existence confirms below.
    QVERIFY(id3->writetag(missing).contains(QLatin1String("does not exist")));
    QVERIFY(id3->RemoveTag(missing).contains(QLatin1String("does not exist")));
    QVERIFY(!QFile::exists(missing));
    QString name = missing;
    // ReadTag reports an unreadable path by throwing, while writetag and RemoveTag put the reason
    // in the text they return.
    QVERIFY_THROWS_EXCEPTION(CompanionError, id3->ReadTag(name));
    name = dir.path();
    QVERIFY_THROWS_EXCEPTION(CompanionError, id3->ReadTag(name));
    QVERIFY(id3->writetag(dir.path()).contains(QLatin1String("not a file")));
}

void TestId3::tagOfAFileWithoutMpegAudio() {
    // No MPEG frame anywhere, but a version 1 tag at the end: the tag is still read.
    const QString text = dir.filePath("text.mp3");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text is 100 times 21 bytes of plain ASCII. A frame sync needs a byte of 0xff, so the tag
    // can only be found by its place at the end.
    file.write(QByteArray("plain text, no audio\n").repeated(100) +
               id3v1("Hand title", "1987", 80));
    file.close();
    QString name = text;
    QCOMPARE(id3->ReadTag(name), QStringLiteral("ID3v1 tag read."));
    QCOMPARE(id3->Title(), QStringLiteral("Hand title"));
    QCOMPARE(id3->Artist(), QStringLiteral("Hand"));
    QCOMPARE(id3->Year(), QStringLiteral("1987"));
    QCOMPARE(id3->Genre(), 80);
}

void TestId3::splitGenresFillsASortedList() {
    QComboBox combo;
    // This entry must be gone afterwards: the count below would be one too high if the list were
    // not cleared.
    combo.addItem("left over");
    id3->SplitGenres(&combo);
    QCOMPARE(combo.count(), 192); // every genre TagLib knows, the later additions too
    QCOMPARE(combo.count(), int(TagLib::ID3v1::genreList().size()));
    QSet<int> numbers;
    for (int i = 0; i < combo.count(); ++i) {
        // The list is sorted by name, so a row says nothing about the genre number; the number
        // travels as the item's data.
        const int number = combo.itemData(i).toInt();
        numbers.insert(number);
        // to8Bit(true) gives UTF-8, which is what fromStdString expects.
        QCOMPARE(combo.itemText(i),
                 QString::fromStdString(TagLib::ID3v1::genre(number).to8Bit(true)));
        if (i > 0)
            QVERIFY(combo.itemText(i - 1).compare(combo.itemText(i), Qt::CaseInsensitive) <= 0);
    }
    // The set drops duplicates, so equal sizes mean that no number occurs twice.
    QCOMPARE(numbers.size(), combo.count()); // every genre once
    QCOMPARE(combo.itemData(combo.findText("Rock")).toInt(), 17);
    QCOMPARE(combo.itemData(combo.findText("Blues")).toInt(), 0);

    id3->SplitGenres(&combo); // filling again does not add to the list
    QCOMPARE(combo.count(), int(TagLib::ID3v1::genreList().size()));
    QVERIFY_THROWS_EXCEPTION(CompanionError, id3->SplitGenres(nullptr));
}

void TestId3::textBeyondLatin1IsRefused_data() {
    // The field name does double duty: it picks the setter and must appear in the refusal message.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const QString greek = QString::fromUtf8("Ελληνικά");
    QTest::newRow("title") << "Title" << greek;
    // The "ö" fits Latin-1 and the last character does not, so one unfit character is enough for a
    // refusal.
    QTest::newRow("artist") << "Artist" << QString::fromUtf8("Björk 李");
    QTest::newRow("album") << "Album" << greek;
    // Full-width digits: four characters, so the length limit passes them and only the character
    // set can be the reason.
    QTest::newRow("year") << "Year" << QString::fromUtf8("２０２４");
    // The euro sign is U+20AC. Windows-1252 has it, but Latin-1 does not.
    QTest::newRow("comments") << "Comments" << QString::fromUtf8("€ 5");
}

void TestId3::textBeyondLatin1IsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    id3->setTitle(QString::fromUtf8("Déjà vu")); // Latin-1 beyond ASCII is fine
    QCOMPARE(id3->writetag(path), QStringLiteral("ID3v1 tag saved."));
    const QByteArray before = readAll(path);

    // All five fields get acceptable text first, so a refusal can only come from the one replaced
    // below.
    id3->setTitle("Title");
    id3->setArtist("Artist");
    id3->setAlbum("Album");
    id3->setYear("2024");
    id3->setComments("Comments");
    const QHash<QString, void (clsID3::*)(const QString&)> setters{
        {"Title", &clsID3::setTitle},
        {"Artist", &clsID3::setArtist},
        {"Album", &clsID3::setAlbum},
        {"Year", &clsID3::setYear},
        {"Comments", &clsID3::setComments}};
    (id3.get()->*setters.value(field))(text);
    const QString status = id3->writetag(path);
    QVERIFY2(status.startsWith(QLatin1String("Tag not saved")) &&
                 status.contains(QStringLiteral("the %1 field").arg(field)),
             qPrintable(status));
    QCOMPARE(readAll(path), before); // nothing written, no "?" in the old tag's place
    QString file = path;
    // The old title must still be readable from the file, not just its bytes unchanged.
    auto again = makeID3();
    again->ReadTag(file);
    QCOMPARE(again->Title(), QString::fromUtf8("Déjà vu"));
}

// The genre test builds a QComboBox, and widgets need a full QApplication.
QTEST_MAIN(TestId3)
#include "test_id3.moc"
