// clsMP3info on MPEG files made by ffmpeg, checked against what ffprobe reports of them.
#include "AudioTestMedia.h"
#include "MpegAudioInfo.h"
#include "PluginObjects.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// QVERIFY2 leaves the function it stands in with a plain return, so this helper has to be void and
// hands the output back through a pointer.
void run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    // False both when the program cannot be started and when it takes over a minute; the message
    // then names the program. An error of the program itself is reported below with its own error
    // text.
    QVERIFY2(process.waitForFinished(60000), qPrintable(program));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    if (output)
        *output = process.readAllStandardOutput();
}

// A 1 kHz tone of 3.3 seconds, encoded with the given ffmpeg output options.
QString makeTone(const QTemporaryDir& dir, const QString& name, const QStringList& options) {
    const QString path = dir.filePath(name);
    // The options stand between the input and the output path, so ffmpeg applies them to the
    // output. That lets a caller lengthen the tone with an audio filter or force a container
    // format.
    run(QStringLiteral("ffmpeg"),
        QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=1000:duration=3.3"} +
            options + QStringList{path});
    return path;
}

// What ffprobe says of the first audio stream. The bit rate is in bits per second, the duration in
// seconds, and a value that ffprobe leaves out becomes 0.
struct Probe {
    QString codec;
    long sampleRate = 0;
    int channels = 0;
    long bitRate = 0;
    long frames = 0;
    double duration = 0;
};

Probe probe(const QString& path) {
    QByteArray json;
    // With -count_frames ffprobe goes through the whole stream, so nb_read_frames is a real count
    // and not a figure taken from a header.
    run(QStringLiteral("ffprobe"),
        {"-v", "error", "-count_frames", "-select_streams", "a:0", "-show_entries",
         "stream=codec_name,sample_rate,channels,bit_rate,nb_read_frames,duration", "-of", "json",
         path},
        &json);
    const QJsonObject stream =
        QJsonDocument::fromJson(json).object().value("streams").toArray().first().toObject();
    // ffprobe writes most numbers as JSON strings but channels as a JSON number, hence the
    // different conversions. toInt on a string value would give 0.
    return Probe{stream.value("codec_name").toString(),
                 stream.value("sample_rate").toString().toLong(),
                 stream.value("channels").toInt(),
                 stream.value("bit_rate").toString().toLong(),
                 stream.value("nb_read_frames").toString().toLong(),
                 stream.value("duration").toString().toDouble()};
}

// The number in a text such as "Frames: 128".
long numberIn(const QString& text) {
    // Takes the first run of digits; a text without digits gives 0.
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    return number.match(text).captured(1).toLong();
}

// An ID3 version 2.4 tag of `size` bytes in all: one title frame and zero padding.
QByteArray id3v2Tag(int size) {
    // A version 2.4 frame has a ten-byte header: the identifier, four size bytes and two flag
    // bytes.
    QByteArray frames = "TIT2";
    // The leading byte 3 marks the text as UTF-8. It is a literal of its own because an "A"
    // directly behind \x03 would be read as another hex digit.
    const QByteArray title = QByteArray("\x03", 1) + "A tagged tone";
    // The title takes 14 bytes with its encoding byte. That is below 128, so the last of the four
    // size bytes can hold it alone.
    frames += QByteArray(3, '\0') + char(title.size()) + QByteArray(2, '\0') + title;
    // The padding brings the whole tag to the wanted size. Header and title frame take 10 + 24
    // bytes, so size must be at least 34.
    frames += QByteArray(size - 10 - frames.size(), '\0');
    const int body = frames.size();
    QByteArray header = "ID3\x04";
    header += QByteArray(2, '\0');
    // The tag size leaves out the ten-byte header and uses seven bits in each byte. A tag of 2048
    // bytes has a body of 2038 = 15 * 128 + 118, stored as 0, 0, 15, 118.
    for (int shift : {21, 14, 7, 0})
        header += char((body >> shift) & 0x7f);
    return header + frames;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. Callers that put bytes in front of a file read it in the argument,
// which is evaluated before the file is truncated here.
void writeAll(const QString& path, const QByteArray& data) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

// A Standard MIDI File: track 0 holds the tempo map, track 1 notes in running status.
QByteArray midiFile(int ticksPerQuarter, const QList<QPair<int, int>>& tempoChanges,
                    int lastNoteTick) {
    // MIDI's variable-length number: seven bits a byte, highest first, with the top bit set on all
    // but the last. 480 becomes 0x83 0x60, and 0 still gives one byte.
    auto varLength = [](quint32 value) {
        QByteArray bytes(1, char(value & 0x7f));
        while (value >>= 7)
            bytes.prepend(char((value & 0x7f) | 0x80));
        return bytes;
    };
    // A chunk is its four-letter name, a big-endian length of four bytes, and the body.
    auto chunk = [](const QByteArray& id, const QByteArray& body) {
        QByteArray bytes = id;
        for (int shift : {24, 16, 8, 0})
            bytes += char((body.size() >> shift) & 0xff);
        return bytes + body;
    };
    QByteArray tempoTrack;
    int tick = 0;
    // Each event stores its distance from the one before, so the changes must be given in rising
    // order. Ticks 0 and 960 are written as 0 and 960, and a third change at 1000 would be written
    // as 40.
    for (const auto& [at, tempo] : tempoChanges) {
        tempoTrack += varLength(at - tick) + QByteArray("\xff\x51\x03", 3);
        // The tempo is microseconds per quarter note in three bytes. The middle one is wrapped in
        // a QByteArray so that the plus signs join bytes; two chars would be added as integers.
        tempoTrack += char(tempo >> 16) + QByteArray(1, char(tempo >> 8)) + char(tempo & 0xff);
        tick = at;
    }
    // The tempo track ends at its last change, so a reader must look at the notes track to find
    // the real end.
    tempoTrack += varLength(0) + QByteArray("\xff\x2f\x00", 3);
    QByteArray notes = varLength(0) + QByteArray("\x90\x3c\x40", 3);
    // The status byte 0x90 is left out and carries over from the event before. A velocity of 0
    // ends the note.
    notes += varLength(lastNoteTick / 2) + QByteArray("\x3c\x00", 2); // running status
    // Taking the rest instead of a second half keeps the sum exact for odd values: 5 gives 2 and
    // then 3.
    notes += varLength(lastNoteTick - lastNoteTick / 2) + QByteArray("\x3e\x40", 2);
    notes += varLength(0) + QByteArray("\xff\x2f\x00", 3);
    // Format 1 with two tracks; the ticks per quarter note follow as two bytes.
    QByteArray header("\x00\x01\x00\x02", 4);
    header += char(ticksPerQuarter >> 8);
    header += char(ticksPerQuarter & 0xff);
    return chunk("MThd", header) + chunk("MTrk", tempoTrack) + chunk("MTrk", notes);
}

} // namespace

class TestMp3Info : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void headerFactsMatchFfprobe_data();
    void headerFactsMatchFfprobe();
    void vbriHeaderGivesTheLength();
    void junkBeforeTheFirstFrameIsSkipped();
    void headerFlagsAreShown();
    void filesWithoutMpegAudio_data();
    void filesWithoutMpegAudio();
    void otherContainersHaveNoMpegHeader_data();
    void otherContainersHaveNoMpegHeader();
    void opusStreamHasNoMpegHeader();
    void unopenableFilesThrow();
    void gettimeOfEveryKind_data();
    void gettimeOfEveryKind();
    void id3v1TagIsNoAudioInAnEstimate();
    void gettimeOfDamagedFiles_data();
    void gettimeOfDamagedFiles();
    void threadsReadAlike();

private:
    QTemporaryDir dir;
    // Goes into the file names of tests that run once per data row, so that rows do not share a
    // file.
    int fileNumber = 0;
};

void TestMp3Info::headerFactsMatchFfprobe_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("tagSize"); // an ID3 version 2 tag put in front by hand; 0 for none
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("mode");
    // Decides how strictly the bit rate is checked: against ffprobe's figure when constant, only
    // against a range when variable.
    QTest::addColumn<bool>("constantBitrate");

    const QStringList lame{"-c:a", "libmp3lame"};
    // Stops ffmpeg from writing its own version 2 tag, so that the stream starts at the first byte
    // or behind the tag made by hand.
    const QStringList noTag{"-id3v2_version", "0"};
    QTest::newRow("MPEG 1 layer III CBR stereo")
        << lame + QStringList{"-ac", "2", "-b:a", "128k", "-joint_stereo", "0"} + noTag << 0
        << "MPEG 1 Layer III"
        << "Stereo" << true;
    QTest::newRow("MPEG 1 layer III CBR joint stereo with ffmpeg's ID3v2 tag")
        << lame + QStringList{"-ac", "2", "-ar", "48000", "-b:a", "192k", "-metadata", "title=Tone"}
        << 0 << "MPEG 1 Layer III"
        << "Joint Stereo" << true;
    QTest::newRow("MPEG 1 layer III VBR joint stereo, Xing header")
        << lame + QStringList{"-ac", "2", "-q:a", "4"} + noTag << 0 << "MPEG 1 Layer III"
        << "Joint Stereo" << false;
    // The tag pushes the first frame 300000 bytes into the file, so the reader has to go by the
    // tag's size to reach it.
    QTest::newRow("MPEG 1 layer III VBR without a Xing header, large ID3v2 tag")
        << lame + QStringList{"-ac", "2", "-q:a", "2", "-write_xing", "0"} + noTag << 300000
        << "MPEG 1 Layer III"
        << "Joint Stereo" << false;
    QTest::newRow("MPEG 2 layer III CBR mono")
        << lame + QStringList{"-ac", "1", "-ar", "22050", "-b:a", "64k"} + noTag << 0
        << "MPEG 2 Layer III"
        << "Mono" << true;
    QTest::newRow("MPEG 2.5 layer III CBR mono")
        << lame + QStringList{"-ac", "1", "-ar", "8000", "-b:a", "16k"} + noTag << 0
        << "MPEG 2.5 Layer III"
        << "Mono" << true;
    QTest::newRow("MPEG 2.5 layer III VBR joint stereo")
        << lame + QStringList{"-ac", "2", "-ar", "11025", "-q:a", "6"} + noTag << 0
        << "MPEG 2.5 Layer III"
        << "Joint Stereo" << false;
    // The test names its files .mp3, so the mp2 format has to be asked for; ffmpeg would otherwise
    // choose the container from the name.
    QTest::newRow("MPEG 1 layer II CBR stereo")
        << QStringList{"-c:a", "mp2", "-ac", "2", "-b:a", "192k", "-f", "mp2"} << 0
        << "MPEG 1 Layer II"
        << "Stereo" << true;
    QTest::newRow("MPEG 1 layer II CBR stereo with an ID3v2 tag")
        << QStringList{"-c:a", "mp2", "-ac", "2", "-ar", "32000", "-b:a", "128k", "-f", "mp2"}
        << 2048 << "MPEG 1 Layer II"
        << "Stereo" << true;
    QTest::newRow("MPEG 2 layer II CBR mono")
        << QStringList{"-c:a", "mp2", "-ac", "1", "-ar", "24000", "-b:a", "64k", "-f", "mp2"} << 0
        << "MPEG 2 Layer II"
        << "Mono" << true;
}

void TestMp3Info::headerFactsMatchFfprobe() {
    QFETCH(QStringList, options);
    QFETCH(int, tagSize);
    QFETCH(QString, id);
    QFETCH(QString, mode);
    QFETCH(bool, constantBitrate);

    const QString path = makeTone(dir, QStringLiteral("facts%1.mp3").arg(++fileNumber), options);
    if (tagSize > 0)
        writeAll(path, id3v2Tag(tagSize) + readAll(path));
    // Probed only after the tag is in place, so ffprobe and the class look at the same bytes.
    const Probe expected = probe(path);

    auto info = makeMP3info();
    info->setFileName(path);
    info->GetHeader();
    QVERIFY(info->ValidHeader());
    QCOMPARE(info->id(), id);
    QCOMPARE(info->mode(), mode);
    QCOMPARE(info->Frequency().toLong(), expected.sampleRate);
    // Guards the test data itself: the layer expected in the row must match the codec that ffprobe
    // found.
    QCOMPARE(expected.codec, id.endsWith(QLatin1String("III")) ? QString("mp3") : QString("mp2"));
    QCOMPARE(info->mode() == QLatin1String("Mono"), expected.channels == 1);
    // The class gives kilobits per second and ffprobe bits per second, so 128 is compared as
    // 128000.
    if (constantBitrate)
        QCOMPARE(info->Bitrate().toLong() * 1000, expected.bitRate);
    else
        QVERIFY(info->Bitrate().toLong() >= 8 && info->Bitrate().toLong() <= 320);
    // ffprobe's decoder may hold back the last frame of an LSF stream, so the frame count
    // (from the information frame or a count) may differ from what it decoded by one.
    const auto facts = readMpegAudioInfo(path);
    QVERIFY(facts);
    QVERIFY2(std::abs(facts->frames - expected.frames) <= 1, qPrintable(info->frames()));
    QCOMPARE(numberIn(info->frames()), facts->frames);
    const bool layer3 = id.endsWith(QLatin1String("III"));
    // Layer II has 1152 samples a frame in every version; layer III has 1152 in MPEG 1 and 576 in
    // MPEG 2 and 2.5. The space after "MPEG 1" is part of the compared text.
    const int samplesPerFrame = !layer3 || id.startsWith(QLatin1String("MPEG 1 ")) ? 1152 : 576;
    const double frameSeconds = double(samplesPerFrame) / expected.sampleRate;
    // Allows the same single frame of difference as the count above, with one percent more for
    // rounding. At 22050 Hz a frame of 576 samples lasts about 26 ms.
    QVERIFY(std::abs(facts->seconds - expected.frames * frameSeconds) <= frameSeconds * 1.01);
    const long seconds = std::lround(facts->seconds);
    QCOMPARE(info->length(), QStringLiteral("Length: %1 seconds").arg(seconds));
    QCOMPARE(info->filesize(), QStringLiteral("File size: %1 bytes").arg(QFileInfo(path).size()));

    QString same = path;
    // The seconds are padded to two digits, so 3 gives "0:03". The minutes can be fixed at 0
    // because the tones here last about three seconds.
    QCOMPARE(info->gettime(same, true),
             QStringLiteral("0:%1").arg(seconds, 2, 10, QLatin1Char('0')));
}

void TestMp3Info::vbriHeaderGivesTheLength() {
    // A CBR stream without an information frame, and in front of it a frame of the same
    // shape that holds a VBRI header claiming 1000 frames.
    const QString plain = makeTone(dir, "plain.mp3",
                                   {"-c:a", "libmp3lame", "-ac", "2", "-b:a", "128k", "-write_xing",
                                    "0", "-id3v2_version", "0"});
    const QByteArray stream = readAll(plain);
    // 18432000 / 44100 is 417.96, and the integer division gives the 417 bytes of a frame without
    // padding.
    const int frameSize = 144 * 128000 / 44100; // unpadded
    QByteArray vbriFrame(frameSize, '\0');
    // With the header of the real stream the made-up frame agrees with its successor in version,
    // layer and sample rate.
    vbriFrame.replace(0, 4, stream.left(4));
    // A set padding bit would announce 418 bytes, and the next header would then be looked for one
    // byte too late.
    vbriFrame[2] = char(vbriFrame[2] & ~0x02); // no padding
    QByteArray vbri = "VBRI";
    vbri += QByteArray("\x00\x01\x04\x60\x00\x50", 6); // version, delay, quality
    vbri += QByteArray("\x00\x10\x00\x00", 4);         // bytes
    vbri += QByteArray("\x00\x00\x03\xe8", 4);         // frames: 1000
    // The VBRI header has a fixed place, 32 bytes behind the four-byte frame header.
    vbriFrame.replace(4 + 32, vbri.size(), vbri);
    const QString path = dir.filePath("vbri.mp3");
    writeAll(path, vbriFrame + stream);

    const auto info = readMpegAudioInfo(path);
    QVERIFY(info);
    QCOMPARE(info->lengthSource, MpegAudioInfo::LengthSource::VbriHeader);
    // The tone itself has only about 127 frames, so 1000 can come from nowhere but the VBRI
    // header. It stands for 1000 * 1152 / 44100, about 26 seconds.
    QCOMPARE(info->frames, 1000);
    QCOMPARE(std::lround(info->seconds), std::lround(1000 * 1152 / 44100.0));
    // ffprobe reads it the same way
    QVERIFY(std::abs(probe(path).duration - info->seconds) < 0.001);
}

void TestMp3Info::junkBeforeTheFirstFrameIsSkipped() {
    const QString clean = makeTone(
        dir, "clean.mp3", {"-c:a", "libmp3lame", "-ac", "1", "-b:a", "96k", "-id3v2_version", "0"});
    // Junk that holds a frame sync with a plausible header whose successor is not a frame.
    QByteArray junk(3000, 'j');
    // This header announces a frame of 417 bytes, so the next one would have to start at offset
    // 1417. That is still junk, and the candidate has to be dropped.
    junk.replace(1000, 4, QByteArray("\xff\xfb\x90\x64", 4));
    const QString path = dir.filePath("junk.mp3");
    writeAll(path, junk + readAll(clean));

    const auto expected = readMpegAudioInfo(clean);
    const auto info = readMpegAudioInfo(path);
    QVERIFY(expected && info);
    // The offset must move by exactly the 3000 bytes of junk, which shows that the real first
    // frame was found.
    QCOMPARE(info->firstFrameOffset, expected->firstFrameOffset + junk.size());
    QCOMPARE(info->frames, expected->frames);
    // The false header describes joint stereo at 128 kbit/s, so 96 and mono rule out that its
    // facts were taken.
    QCOMPARE(info->bitrate, 96);
    QCOMPARE(info->mode, MpegAudioInfo::Mode::Mono);
}

void TestMp3Info::headerFlagsAreShown() {
    const QString path =
        makeTone(dir, "flags.mp2", {"-c:a", "mp2", "-ac", "2", "-b:a", "192k", "-f", "mp2"});
    QByteArray data = readAll(path);
    // Makes sure that a frame starts at the first byte, since the changes below address the header
    // by fixed positions.
    QCOMPARE(quint8(data[0]), quint8(0xff));
    // Private bit, copyright, original, emphasis 50/15 on the first frame only: the sync of
    // the following frame does not depend on them.
    data[2] = char(data[2] | 0x01);
    data[3] = char((data[3] & 0xf0) | 0x08 | 0x04 | 0x01);
    writeAll(path, data);

    auto info = makeMP3info();
    info->setFileName(path);
    info->GetHeader();
    QVERIFY(info->ValidHeader());
    QCOMPARE(info->PrivateBit(), QStringLiteral("Private bit: Yes"));
    QCOMPARE(info->Copyrighted(), QStringLiteral("Copyrighted: Yes"));
    QCOMPARE(info->Original(), QStringLiteral("Original: Yes"));
    QCOMPARE(info->Emphasis(), QStringLiteral("Emphasis: 50/15 ms"));
    QCOMPARE(info->ProtectionChecksum(), QStringLiteral("CRC: No"));
    // The encoder chooses the padding, so the expected text is taken from the header byte itself.
    QCOMPARE(info->Padded(),
             (data[2] & 0x02) ? QStringLiteral("Padded: Yes") : QStringLiteral("Padded: No"));
    // The extension has a meaning in joint stereo only, and this stream is plain stereo.
    QCOMPARE(info->ModeExt(), QStringLiteral("Mode extension: None"));
}

void TestMp3Info::filesWithoutMpegAudio_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QByteArray() << "empty.mp3";
    QTest::newRow("text") << QByteArray("This is not an MPEG audio file.\n").repeated(200)
                          << "text.mp3";
    // The file ends after 44 bytes, long before the place where a second frame could confirm the
    // first.
    QTest::newRow("a lone frame sync")
        << QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(40, 'x') << "sync.mp3";
    QTest::newRow("an ID3v2 tag and nothing else") << id3v2Tag(4096) << "tagonly.mp3";
    QTest::newRow("zeros") << QByteArray(100000, '\0') << "zeros.mp3";
}

// A readable file without audio is no error: GetHeader returns normally, and the result shows in
// ValidHeader and in an empty time. Only files that cannot be read make it throw.
void TestMp3Info::filesWithoutMpegAudio() {
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    const QString path = dir.filePath(name);
    writeAll(path, content);
    auto info = makeMP3info();
    info->setFileName(path);
    info->GetHeader();
    QVERIFY(!info->ValidHeader());
    QString same = path;
    QCOMPARE(info->gettime(same, true), QString());
}

void TestMp3Info::otherContainersHaveNoMpegHeader_data() {
    QTest::addColumn<QByteArray>("head"); // put in front of real MP3 frames
    QTest::addColumn<bool>("found");
    // Puts the signature behind a version 2 tag, where a check of the first bytes alone would miss
    // it.
    const auto tagged = [](const char* signature) {
        return id3v2Tag(1000) + QByteArray(signature) + QByteArray(40, 'x');
    };
    // The control row: the same amount of filler without a signature must not hide the frames. In
    // the other rows it is therefore the signature that makes the difference.
    QTest::newRow("plain junk: the frames are found") << QByteArray(300, 'j') << true;
    QTest::newRow("Ogg") << QByteArray("OggS").append(300, 'x') << false;
    QTest::newRow("FLAC") << QByteArray("fLaC").append(300, 'x') << false;
    QTest::newRow("FLAC behind an ID3v2 tag") << tagged("fLaC") << false;
    // The length is given because the signature contains zero bytes, at the first of which a plain
    // C string would end.
    QTest::newRow("AIFF") << QByteArray("FORM\0\0\1\0AIFFCOMM", 16).append(300, 'x') << false;
    // The literal is split since the "f" of "ftyp" would otherwise count as a hex digit of \x20.
    QTest::newRow("MP4") << QByteArray("\0\0\0\x20"
                                       "ftypM4A ",
                                       12)
                                .append(300, 'x')
                         << false;
    // An ADTS header starts with the same twelve set bits as an MPEG frame; its layer bits are
    // zero, a value MPEG audio reserves.
    QTest::newRow("ADTS") << QByteArray("\xff\xf1\x50\x80", 4).append(300, 'x') << false;
    QTest::newRow("WAV") << QByteArray("RIFF\0\1\0\0WAVEfmt ", 16).append(300, 'x') << false;
    QTest::newRow("WMA (ASF)") << QByteArray("\x30\x26\xB2\x75\x8E\x66\xCF\x11"
                                             "\xA6\xD9\x00\xAA\x00\x62\xCE\x6C",
                                             16)
                                      .append(300, 'x')
                               << false;
    QTest::newRow("MIDI") << QByteArray("MThd\0\0\0\6\0\1\0\1\0\x60", 14).append(300, 'x') << false;
}

// Files of the other containers the player plays hold byte runs that pass for MPEG frames;
// read as MPEG they would show made-up facts in the player window and the tag editor.
void TestMp3Info::otherContainersHaveNoMpegHeader() {
    QFETCH(QByteArray, head);
    QFETCH(bool, found);
    const QString frames =
        makeTone(dir, "frames.mp3", {"-c:a", "libmp3lame", "-b:a", "64k", "-id3v2_version", "0"});
    // The neutral extension gives no hint of the kind, so the content has to decide.
    const QString path = dir.filePath(QStringLiteral("other%1.bin").arg(++fileNumber));
    writeAll(path, head + readAll(frames));
    QCOMPARE(readMpegAudioInfo(path).has_value(), found);
    auto info = makeMP3info();
    info->setFileName(path);
    info->GetHeader();
    QCOMPARE(info->ValidHeader(), found);
}

// A real case: this Opus stream holds such a run about 190 KB in.
void TestMp3Info::opusStreamHasNoMpegHeader() {
    const QString path = dir.filePath(QStringLiteral("long.opus"));
    // At 96 kbit/s, 200 seconds come to roughly 2.4 MB, enough to reach well past the run in
    // question.
    run(QStringLiteral("ffmpeg"),
        {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=660:duration=200", "-c:a",
         "libopus", "-b:a", "96k", path});
    auto info = makeMP3info();
    info->setFileName(path);
    info->GetHeader();
    QVERIFY(!info->ValidHeader());
}

void TestMp3Info::unopenableFilesThrow() {
    auto info = makeMP3info();
    // A header read earlier does not stay valid when the next file cannot be read.
    const QString good = makeTone(dir, "good.mp3", {"-c:a", "libmp3lame", "-b:a", "64k"});
    info->setFileName(good);
    info->GetHeader();
    QVERIFY(info->ValidHeader());

    // A missing file and a directory: neither can be read as a file, and both must end the same
    // way.
    for (const QString& path : {dir.filePath("missing.mp3"), dir.path()}) {
        info->setFileName(path);
        QVERIFY_THROWS_EXCEPTION(CompanionError, info->GetHeader());
        // The facts of the good file must be gone even though GetHeader was left by an exception.
        QVERIFY(!info->ValidHeader());
        QString same = path;
        // gettime does not pass the failure on as an exception; it answers with an empty text.
        QCOMPARE(info->gettime(same, true), QString());
    }
}

void TestMp3Info::gettimeOfEveryKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written as is; empty: made by ffmpeg
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("wav") << "tone.wav" << QByteArray() << QStringList{"-c:a", "pcm_s16le"}
                         << "0:03";
    QTest::newRow("wma") << "tone.wma" << QByteArray() << QStringList{"-c:a", "wmav2"} << "0:03";
    // The further kinds come from a shared list, so one added there is tested here too.
    for (const audiotest::LaterKind& kind : audiotest::laterKinds()) {
        QTest::newRow(kind.row) << QStringLiteral("tone.") + kind.extension << QByteArray()
                                << kind.options << "0:03";
    }
    // The upper-case extension must be recognised like the lower-case one.
    QTest::newRow("mp3 named .MP3")
        << "upper.MP3" << QByteArray() << QStringList{"-c:a", "libmp3lame", "-f", "mp3"} << "0:03";
    // 960 ticks at 120 beats a minute, then 1920 at 60: 1 + 4 seconds.
    QTest::newRow("midi with a tempo change")
        << "tempo.mid" << midiFile(480, {{0, 500000}, {960, 1000000}}, 2880) << QStringList()
        << "0:05";
    // 96 * 4 * 130 ticks are 520 quarter notes of a quarter second each, 130 seconds in all. The
    // tempo track ends at tick 0, so its tempo must hold on to the end of the notes.
    QTest::newRow("midi, longest track beyond the tempo map")
        << "long.midi" << midiFile(96, {{0, 250000}}, 96 * 4 * 130) << QStringList() << "2:10";
    // Forty bytes keep the header and the tempo track but cut the notes track inside its chunk
    // header. What is left is still MIDI of no length, hence "0:00" and not an empty text.
    QTest::newRow("truncated midi")
        << "cut.mid" << midiFile(480, {{0, 500000}}, 4800).left(40) << QStringList() << "0:00";
    QTest::newRow("garbage wav") << "garbage.wav" << QByteArray("RIFF????WAVEjunk").repeated(50)
                                 << QStringList() << "";
    QTest::newRow("not midi") << "text.mid" << QByteArray("hello") << QStringList() << "";
}

void TestMp3Info::gettimeOfEveryKind() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, options);
    QFETCH(QString, expected);

    QString path = dir.filePath(name);
    // Empty content is the sign for ffmpeg to make the file, so a row cannot test an empty file
    // here.
    if (content.isEmpty())
        makeTone(dir, name, options);
    else
        writeAll(path, content);
    auto info = makeMP3info();
    // No file name is set and no header read beforehand: gettime must manage with the path alone.
    QCOMPARE(info->gettime(path, true), expected);
}

void TestMp3Info::id3v1TagIsNoAudioInAnEstimate() {
    // 72-byte frames without padding: the 128 bytes of the tag would add two frames.
    const QString path =
        makeTone(dir, "id3v1.mp3",
                 {"-c:a", "libmp3lame", "-ac", "1", "-ar", "8000", "-b:a", "8k", "-write_xing", "0",
                  "-id3v2_version", "0", "-af", "apad=whole_dur=10"});
    // "TAG" and 125 bytes make the 128 of a version 1 tag.
    writeAll(path, readAll(path) + "TAG" + QByteArray("A tagged tone").leftJustified(125, '\0'));

    // Counting walks the real frames and serves as the measure for the estimate.
    const auto counted = readMpegAudioInfo(path, MpegLengthBy::Count);
    const auto estimated = readMpegAudioInfo(path, MpegLengthBy::Estimate);
    QVERIFY(counted && estimated);
    // Makes sure the length was really estimated; a length from a header would prove nothing about
    // the tag.
    QCOMPARE(estimated->lengthSource, MpegAudioInfo::LengthSource::Estimate);
    QVERIFY(counted->frames > 100); // more than an estimate looks at
    QCOMPARE(estimated->frames, counted->frames);
}

void TestMp3Info::gettimeOfDamagedFiles_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("head");  // put in front of the encoded stream
    QTest::addColumn<double>("keptShare"); // of the encoded file, from its start
    QTest::addColumn<QString>("expected");

    // Without a Xing header the length can only follow from the file size, whereas the variable
    // stream below keeps its header.
    const QStringList cbr{"-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0"};
    const QStringList vbr{"-c:a", "libmp3lame", "-q:a", "4"};
    const QByteArray noHead;
    // ID3 version 2.4, size 0x0fffffff: far past the end of the file.
    const QByteArray hugeTag("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10);
    // A constant bit rate makes size and time proportional: 40 % of ten seconds is four.
    QTest::newRow("CBR cut to 40 %: the estimate follows the size")
        << cbr << noHead << 0.4 << "0:04";
    // The header sits in the first frame and survives the cut, so the full ten seconds are still
    // reported.
    QTest::newRow("VBR cut to 40 %: the Xing header still tells the whole")
        << vbr << noHead << 0.4 << "0:10";
    // Ten seconds at 128 kbit/s are about 160000 bytes, of which some 80 remain. That is less than
    // one frame of 417.
    QTest::newRow("cut inside the first frame") << cbr << noHead << 0.0005 << "";
    // The whole stream is there, but skipping the tag leads past the end of the file, so no audio
    // is found.
    QTest::newRow("ID3v2 tag claiming more than the file") << cbr << hugeTag << 1.0 << "";
}

void TestMp3Info::gettimeOfDamagedFiles() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, head);
    QFETCH(double, keptShare);
    QFETCH(QString, expected);

    QString path =
        makeTone(dir, QStringLiteral("damaged%1.mp3").arg(++fileNumber),
                 options + QStringList{"-id3v2_version", "0", "-af", "apad=whole_dur=10"});
    // Read into memory first, because the same path is overwritten with the damaged version.
    const QByteArray stream = readAll(path);
    writeAll(path, head + stream.left(qsizetype(stream.size() * keptShare)));
    auto info = makeMP3info();
    QCOMPARE(info->gettime(path, true), expected);
}

void TestMp3Info::threadsReadAlike() {
    // Files of different kinds, read in turn on each thread: one thread's reading must not
    // disturb another's, nor one file's the next.
    const QStringList paths{
        makeTone(dir, "thread0.mp3", {"-c:a", "libmp3lame", "-q:a", "4"}),
        makeTone(dir, "thread1.mp3",
                 {"-c:a", "libmp3lame", "-b:a", "192k", "-write_xing", "0", "-id3v2_version", "0"}),
        makeTone(dir, "thread2.mp2", {"-c:a", "mp2", "-ac", "1", "-ar", "24000", "-f", "mp2"}),
    };
    std::vector<std::optional<MpegAudioInfo>> expected;
    for (const QString& path : paths) {
        // The reference values are read before any thread starts, so they cannot be affected by
        // parallel reading.
        expected.push_back(readMpegAudioInfo(path, MpegLengthBy::Estimate));
        QVERIFY(expected.back());
    }

    // The threads only count differences, and the main thread judges the sum at the end. The
    // counter is atomic since several threads may raise it at once.
    std::atomic<int> differing = 0;
    std::vector<std::thread> threads;
    // t is captured by value because the loop changes it while earlier threads are running. The
    // rest is only read or atomic, so references will do.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                // Each thread starts at another file and moves on every round. With three files,
                // threads 0 and 3 read the same one at the same time.
                const int which = (round + t) % int(paths.size());
                const auto info = readMpegAudioInfo(paths[which], MpegLengthBy::Estimate);
                // The test for a result has to come first, as the other comparisons use its
                // content.
                if (!info || info->frames != expected[which]->frames ||
                    info->bitrate != expected[which]->bitrate ||
                    info->firstFrameOffset != expected[which]->firstFrameOffset)
                    ++differing;
            }
        });
    // All threads must have ended before the count is read and before the lists they refer to go
    // out of scope.
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(differing.load(), 0);
}

// Nothing here draws or needs widgets, so a core application is enough and no display is required.
QTEST_GUILESS_MAIN(TestMp3Info)
#include "test_mp3info.moc"
