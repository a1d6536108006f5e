// The audio engine played through SDL's "disk" driver: what would be heard is read back
// from the file the driver writes.
#include "AudioTestMedia.h"
#include "EngineTsanSuppressions.h"
#include "MidiDecoder.h"
#include "PluginObjects.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace audiotest;

namespace {

// Counts what a folder holds, 0 if it cannot be read. QDir::System matters for /proc/self/fd: its
// links to sockets and pipes point at no real path, and without the flag Qt would leave them out
// of the count. Reading that folder takes a descriptor too, but it does so in both counts that are
// compared.
int countEntries(const char* folder) {
    return static_cast<int>(QDir(QString::fromLatin1(folder))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                                .size());
}

} // namespace

// QtTest finds the slots by name: initTestCase() runs once, init() and cleanup() run around each
// test function and each row of its table, and a slot ending in _data fills the table for its
// namesake. The media folder and the recording last for the whole run, while the player lasts for
// one row.
class AudioEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void playsEachFormat_data();
    void playsEachFormat();
    void levelFollowsVolume();
    void balanceMovesTheLevelBetweenChannels_data();
    void balanceMovesTheLevelBetweenChannels();
    void muteSilencesWithoutChangingVolume();
    void pauseHoldsThePosition();
    void changesDoNotClick();
    void seekLandsWhereAsked_data();
    void seekLandsWhereAsked();
    void endOfStreamAtTheEnd_data();
    void endOfStreamAtTheEnd();
    void brokenAndOddInputs_data();
    void brokenAndOddInputs();
    void playingManyFilesLeavesNothingBehind();
    void midiWithoutSoundFontIsAClearFailure();

private:
    QString media(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    // Plays `name` and waits until its sound has reached the output.
    void start(const QString& name);

    // Holds the generated media and the recording. It is declared first so that it is destroyed
    // last, after the members that use its files.
    QTemporaryDir dir_;
    // One recording for the whole run: it keeps growing from test to test, so the tests measure
    // from its present end and not from frame 0.
    std::unique_ptr<HeardAudio> heard_;
    std::unique_ptr<clsMCI> mci_;
};

// Makes the media that the tables below name, so a file renamed here must be renamed there too. A
// failure here keeps QtTest from running the tests at all. The driver is chosen first, before
// init() makes a player that could open the device.
void AudioEngineTest::initTestCase() {
    QVERIFY(dir_.isValid());
    heard_ = std::make_unique<HeardAudio>(listenThroughDisk(dir_.path()));

    const QString folder = dir_.path();
    // With no encoder options ffmpeg picks its default for the extension.
    QVERIFY(!generate(folder, "tone.wav", toneSource(3), {}).isEmpty());
    QVERIFY(!generate(folder, "tone-cbr.mp3", toneSource(3), {"-c:a", "libmp3lame", "-b:a", "128k"})
                 .isEmpty());
    QVERIFY(!generate(folder, "tone-vbr.mp3", toneSource(3), {"-c:a", "libmp3lame", "-q:a", "4"})
                 .isEmpty());
    QVERIFY(
        !generate(folder, "tone.wma", toneSource(3), {"-c:a", "wmav2", "-b:a", "128k"}).isEmpty());
    QVERIFY(!generate(folder, "steps.wav", stepsSource(), {}).isEmpty());
    QVERIFY(!generate(folder, "steps-vbr.mp3", stepsSource(), {"-c:a", "libmp3lame", "-q:a", "2"})
                 .isEmpty());
    // Variable bit rate without the Xing header: the file does not state its own length, so the
    // player has to find the 6 seconds, and the place to seek to, in some other way.
    QVERIFY(!generate(folder, "steps-noheader.mp3", stepsSource(),
                      {"-c:a", "libmp3lame", "-q:a", "2", "-write_xing", "0"})
                 .isEmpty());
    QVERIFY(
        !generate(folder, "steps.wma", stepsSource(), {"-c:a", "wmav2", "-b:a", "128k"}).isEmpty());
    // Written byte by byte from stepsMidi(), so no encoder is involved and the note and tempo
    // times are known exactly.
    QVERIFY(writeFile(media("steps.mid"), stepsMidi()));
    for (const LaterKind& kind : laterKinds()) {
        QVERIFY(
            !generate(folder, QStringLiteral("tone.") + kind.extension, toneSource(3), kind.options)
                 .isEmpty());
    }
}

// A new player for each row, so that volume, balance, mute or a file left by one row cannot change
// the next.
void AudioEngineTest::init() {
    mci_ = makeMCI();
    QVERIFY(mci_);
}

// Runs after a failed test too, so a playback that was cut short by a failed check does not sound
// into the next test's recording.
void AudioEngineTest::cleanup() {
    mci_.reset();
}

// Play() must have reached state 1 (playing) by the time it returns. A failed QCOMPARE leaves this
// helper but not the test that called it, which goes on, already marked as failed.
void AudioEngineTest::start(const QString& name) {
    mci_->setFileName(media(name));
    mci_->Play();
    QCOMPARE(mci_->Playstate(), 1);
}

// Durations are whole seconds, written as 3L because the value must have exactly the type of its
// column. The two rows with frequency 0 are files whose sound is checked after a seek.
void AudioEngineTest::playsEachFormat_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<long>("duration");
    QTest::addColumn<double>("frequency"); // of the start; 0: any sound

    QTest::newRow("wav") << "tone.wav" << 3L << 1000.0;
    QTest::newRow("mp3 CBR") << "tone-cbr.mp3" << 3L << 1000.0;
    QTest::newRow("mp3 VBR, Xing header") << "tone-vbr.mp3" << 3L << 1000.0;
    QTest::newRow("wma") << "tone.wma" << 3L << 1000.0;
    QTest::newRow("mp3 VBR, no header") << "steps-noheader.mp3" << 6L << 0.0;
    QTest::newRow("midi, tempo change") << "steps.mid" << 4L << 0.0;
    for (const LaterKind& kind : laterKinds())
        QTest::newRow(kind.row) << QStringLiteral("tone.") + kind.extension << 3L << 1000.0;
}

void AudioEngineTest::playsEachFormat() {
    QFETCH(QString, file);
    QFETCH(long, duration);
    QFETCH(double, frequency);

    start(file);
    QCOMPARE(mci_->FileName(), media(file));
    QCOMPARE(mci_->duration(), duration);
    QCOMPARE(mci_->CurrentPosition(), 0L);
    if (frequency == 0.0)
        mci_->setCurrentPosition(3); // the steps files sound from second 2 (midi: second 3)
    // The first 0.1 s is skipped to let the start or the seek reach the output. The 0.008 floor
    // asks for sound and no particular level; the tone itself has an RMS of about 0.354. Over 0.2
    // s one zero crossing more or less is 5 Hz, so the 20 Hz tolerance below allows four.
    const Listening sound = heard_->listenNow(0.1, 0.2);
    QVERIFY2(sound.left > 0.008 && sound.right > 0.008, qPrintable(QString::number(sound.left)));
    if (frequency > 0.0)
        QVERIFY2(std::abs(sound.frequency - frequency) < 20.0,
                 qPrintable(QString::number(sound.frequency)));
    QVERIFY(!mci_->EndOfStream());

    // Stopping also forgets the length, and the output goes on writing silence, which is why
    // listening still works here.
    mci_->StopT();
    QCOMPARE(mci_->Playstate(), 0);
    QCOMPARE(mci_->duration(), 0L);
    QVERIFY(heard_->listenNow(0.05, 0.1).left < 1e-6);
}

void AudioEngineTest::levelFollowsVolume() {
    start("tone.wav");
    // A sine of amplitude 0.5 has an RMS of 0.5 / √2, about 0.354, so this also checks that a new
    // player starts at full volume.
    const double full = heard_->listenNow(0.05, 0.1).left;
    QVERIFY2(std::abs(full - 0.5 / std::sqrt(2.0)) < 0.02, qPrintable(QString::number(full)));

    double previous = full;
    // Each step must take off at least a fifth: from 0.354 at the start, volume 75 has to come out
    // below 0.283. A volume that was stored but not applied would fail here.
    for (const int16_t volume : {75, 50, 25, 1}) {
        mci_->setVolume(volume);
        QCOMPARE(mci_->Volume(), volume);
        const double level = heard_->listenNow(0.05, 0.1).left;
        QVERIFY2(level < previous * 0.8,
                 qPrintable(QStringLiteral("%1 at %2").arg(level).arg(volume)));
        previous = level;
    }
    // A perceptual law: half the volume is far less than half the amplitude.
    mci_->setVolume(50);
    // A linear law would give 0.5 here and fail the upper bound; the lower bound refuses a level
    // that is almost mute.
    const double half = heard_->listenNow(0.05, 0.1).left / full;
    QVERIFY2(half > 0.05 && half < 0.3, qPrintable(QString::number(half)));

    mci_->setVolume(0);
    QCOMPARE(mci_->Volume(), int16_t{0});
    const Listening silent = heard_->listenNow(0.05, 0.1);
    QVERIFY(silent.left < 1e-6 && silent.right < 1e-6);
    QCOMPARE(mci_->Playstate(), 1); // still running, only silent
}

// Balance runs from -100 to 100 and only takes away: the favoured side stays at full level and the
// other falls in proportion, so -50 leaves the right channel at half.
void AudioEngineTest::balanceMovesTheLevelBetweenChannels_data() {
    QTest::addColumn<long>("balance");
    QTest::addColumn<double>("left"); // share of the full level
    QTest::addColumn<double>("right");

    QTest::newRow("full left") << -100L << 1.0 << 0.0;
    QTest::newRow("half left") << -50L << 1.0 << 0.5;
    QTest::newRow("centre") << 0L << 1.0 << 1.0;
    QTest::newRow("full right") << 100L << 0.0 << 1.0;
}

void AudioEngineTest::balanceMovesTheLevelBetweenChannels() {
    QFETCH(long, balance);
    QFETCH(double, left);
    QFETCH(double, right);

    const double full = 0.5 / std::sqrt(2.0);
    mci_->setBalance(balance); // before Play: carried into the playback
    start("tone.wav");
    const Listening sound = heard_->listenNow(0.05, 0.1);
    // For the "half left" row this expects about 0.354 on the left and 0.177 on the right.
    QVERIFY2(std::abs(sound.left - left * full) < 0.02, qPrintable(QString::number(sound.left)));
    QVERIFY2(std::abs(sound.right - right * full) < 0.02, qPrintable(QString::number(sound.right)));
}

// Mute and volume are separate: the volume must still read 80 while muted, and unmuting must bring
// back the earlier level to within 0.01 without the volume being set again.
void AudioEngineTest::muteSilencesWithoutChangingVolume() {
    mci_->setVolume(80);
    start("tone.wav");
    const double level = heard_->listenNow(0.05, 0.1).left;
    QVERIFY(level > 0.1);

    mci_->setMute(true);
    QCOMPARE(mci_->Volume(), int16_t{80});
    const Listening muted = heard_->listenNow(0.05, 0.1);
    QVERIFY(muted.left < 1e-6 && muted.right < 1e-6);

    mci_->setMute(false);
    QVERIFY(std::abs(heard_->listenNow(0.05, 0.1).left - level) < 0.01);
}

void AudioEngineTest::pauseHoldsThePosition() {
    start("tone.wav");
    mci_->setCurrentPosition(1);
    // The wait counts frames in the recording, not time on the clock, so a slow machine does not
    // shift the position. 38400 frames are 0.8 s, and at about 1.8 s the position still reads 1
    // because it is cut to whole seconds.
    heard_->waitPast(heard_->frames(), rate * 8 / 10); // to about 1.8 s
    mci_->Pause();
    QCOMPARE(mci_->Playstate(), 2);
    QCOMPARE(mci_->CurrentPosition(), 1L);

    const Listening paused = heard_->listenNow(0.05, 0.5); // past 2 s, were it running
    QVERIFY(paused.left < 1e-6);
    QCOMPARE(mci_->CurrentPosition(), 1L);
    QCOMPARE(mci_->Playstate(), 2);

    mci_->Play();
    QCOMPARE(mci_->Playstate(), 1);
    QVERIFY(heard_->listenNow(0.05, 0.1).left > 0.3);
    // Playback goes on from about 1.8 s, so the position turns to 2 soon after.
    QTRY_COMPARE_WITH_TIMEOUT(mci_->CurrentPosition(), 2L, 3000);
}

void AudioEngineTest::changesDoNotClick() {
    // The 1 kHz tone at half scale moves at most 0.065 from one sample to the next; a gain
    // that jumped would leave a step of up to 0.5.
    const double smooth = 0.5 * 2 * M_PI * 1000 / rate * 1.2;
    start("tone.wav");
    heard_->waitPast(heard_->frames(), rate / 10);
    // The changes come in pairs, the second undoing the first, so both the fall to silence and the
    // return are heard. The order matters. All eight take under a second of the three-second tone,
    // so its end does not fall into a window.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"volume down", [this] { mci_->setVolume(0); }},
        {"volume up", [this] { mci_->setVolume(100); }},
        {"mute", [this] { mci_->setMute(true); }},
        {"unmute", [this] { mci_->setMute(false); }},
        {"balance left", [this] { mci_->setBalance(-100); }},
        {"balance centre", [this] { mci_->setBalance(0); }},
        {"pause", [this] { mci_->Pause(); }},
        {"resume", [this] { mci_->Play(); }},
    };
    for (const auto& [what, change] : changes) {
        // Taken before the change, so that its effect cannot lie ahead of the window.
        const qint64 from = heard_->frames();
        change();
        // From a little before: the change may take effect right at the next block written.
        const Listening around = heard_->listen(from - rate / 100, 0.0, 0.1);
        // largestStep covers both channels, so the right one, which falls silent at "balance
        // left", is checked as well.
        QVERIFY2(around.largestStep < smooth,
                 qPrintable(QStringLiteral("%1: %2").arg(what).arg(around.largestStep)));
    }
}

// Each second of the steps files has its own pitch, 700 Hz for second 4, so the pitch heard tells
// where the seek landed. In the MIDI file second 1 is silent and a note sounds in second 3.
void AudioEngineTest::seekLandsWhereAsked_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<long>("second");
    QTest::addColumn<double>("frequency"); // expected there; 0: silence, -1: any sound

    QTest::newRow("wav") << "steps.wav" << 4L << stepFrequency(4);
    QTest::newRow("mp3 VBR, Xing header") << "steps-vbr.mp3" << 5L << stepFrequency(5);
    QTest::newRow("mp3 VBR, back") << "steps-vbr.mp3" << 2L << stepFrequency(2);
    QTest::newRow("mp3 VBR, no header") << "steps-noheader.mp3" << 4L << stepFrequency(4);
    QTest::newRow("wma") << "steps.wma" << 3L << stepFrequency(3);
    QTest::newRow("midi, into silence") << "steps.mid" << 1L << 0.0;
    QTest::newRow("midi, after the tempo change") << "steps.mid" << 3L << -1.0;
}

void AudioEngineTest::seekLandsWhereAsked() {
    QFETCH(QString, file);
    QFETCH(long, second);
    QFETCH(double, frequency);

    start(file);
    // Rows for seconds 1 and 2 start from second 3; the others seek forward from the start.
    if (second < 3)
        mci_->setCurrentPosition(3); // so that a seek backwards is seen to go back
    heard_->waitPast(heard_->frames(), rate / 10);

    const qint64 from = heard_->frames();
    mci_->setCurrentPosition(second);
    QCOMPARE(mci_->CurrentPosition(), second);
    // Hears from 0.1 s to 0.4 s after the seek, which stays inside the second asked for.
    // Neighbouring seconds are 100 Hz apart and the tolerance is 25 Hz, so landing a second off
    // fails.
    const Listening sound = heard_->listen(from, 0.1, 0.3);
    if (frequency == 0.0) {
        // Looser than the 1e-6 used for a stopped or muted player, since here the file is still
        // playing.
        QVERIFY2(sound.left < 0.003, qPrintable(QString::number(sound.left)));
    } else {
        QVERIFY2(sound.left > 0.008, qPrintable(QString::number(sound.left)));
        if (frequency > 0.0)
            QVERIFY2(std::abs(sound.frequency - frequency) < 25.0,
                     qPrintable(QString::number(sound.frequency)));
    }
    QCOMPARE(mci_->CurrentPosition(), second);
}

void AudioEngineTest::endOfStreamAtTheEnd_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "tone.wav";
    QTest::newRow("mp3 VBR") << "tone-vbr.mp3";
    QTest::newRow("wma") << "tone.wma";
    QTest::newRow("midi") << "steps.mid";
}

// Seeks to the last second so that the end comes soon, then checks the state there, a second
// Play() and a stop after the end.
void AudioEngineTest::endOfStreamAtTheEnd() {
    QFETCH(QString, file);

    start(file);
    const long length = mci_->duration();
    mci_->setCurrentPosition(length - 1);
    QVERIFY(!mci_->EndOfStream());
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
    // Which state follows the end is left open, as long as it is neither playing nor paused. The
    // position stays at the end until the next Play() takes it back to 0.
    QVERIFY(mci_->Playstate() != 1 && mci_->Playstate() != 2);
    QVERIFY(mci_->CurrentPosition() >= length - 1);
    QVERIFY(heard_->listenNow(0.05, 0.1).left < 1e-6);

    mci_->Play(); // from the start again
    QVERIFY(!mci_->EndOfStream());
    QCOMPARE(mci_->Playstate(), 1);
    QCOMPARE(mci_->CurrentPosition(), 0L);

    mci_->setCurrentPosition(length - 1);
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
    // An explicit stop clears the end-of-stream flag, so a caller that polls it does not take a
    // stopped player for a finished one.
    mci_->StopT();
    QVERIFY(!mci_->EndOfStream());
}

// Makes its files from those of initTestCase(), once, before the first row runs. Rows hold full
// paths because the test sets the file name itself: start() expects Play() to succeed.
void AudioEngineTest::brokenAndOddInputs_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("outcome"); // -1 must throw, 1 must play, 0 either

    const QString folder = dir_.path();
    QFile::copy(media("tone.wav"), media("wav-named.mid"));
    QFile::copy(media("tone-cbr.mp3"), media("mp3-named.wav"));
    QFile::copy(media("steps.mid"), media("midi-named.mp3"));
    writeFile(media("empty.mp3"), {});
    writeFile(media("text.mid"), "not a MIDI file at all\n");
    QByteArray missingTrack = stepsMidi();
    // The header is "MThd", a 4-byte length, a 2-byte format and a 2-byte track count, so index 11
    // is the low byte of the count.
    missingTrack[11] = 2; // its header counts two tracks; it holds one
    writeFile(media("missing-track.mid"), missingTrack);
    QByteArray garbage(48 * 1024, '\0');
    // A fixed formula instead of random numbers gives the same bytes on each run. The largest sum,
    // at i = 49151, is about 1.03 thousand million and still fits an int.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919 + (i >> 3) * 104729) & 0xFF);
    writeFile(media("garbage.mp3"), garbage);
    // Keeps the first two fifths of the bytes: about 1.2 s of the three-second WAV, under a header
    // written for the whole.
    for (const QString name : {"tone-cbr.mp3", "tone.wav", "tone.wma", "steps.mid"}) {
        QFile whole(media(name));
        whole.open(QIODevice::ReadOnly);
        writeFile(media("truncated-" + name), whole.read(whole.size() * 2 / 5));
    }
    QDir(folder).mkdir("folder.mp3");
    mkfifo(QFile::encodeName(media("pipe.mp3")).constData(), 0600); // opening it would block

    QTest::newRow("missing") << media("missing.mp3") << -1;
    QTest::newRow("empty") << media("empty.mp3") << -1;
    QTest::newRow("folder") << media("folder.mp3") << -1;
    QTest::newRow("named pipe") << media("pipe.mp3") << -1;
    QTest::newRow("text named mid") << media("text.mid") << -1;
    QTest::newRow("midi missing a track") << media("missing-track.mid") << -1;
    QTest::newRow("garbage") << media("garbage.mp3") << 0;
    QTest::newRow("truncated mp3") << media("truncated-tone-cbr.mp3") << 1;
    QTest::newRow("truncated wav") << media("truncated-tone.wav") << 1;
    QTest::newRow("truncated wma") << media("truncated-tone.wma") << 0;
    QTest::newRow("truncated midi") << media("truncated-steps.mid") << 0;
    // These three must play, so the format has to be told from the content and not from the
    // extension.
    QTest::newRow("wav named mid") << media("wav-named.mid") << 1;
    QTest::newRow("mp3 named wav") << media("mp3-named.wav") << 1;
    QTest::newRow("midi named mp3") << media("midi-named.mp3") << 1;
}

void AudioEngineTest::brokenAndOddInputs() {
    QFETCH(QString, file);
    QFETCH(int, outcome);

    mci_->setFileName(file);
    bool played = true;
    try {
        mci_->Play();
    } catch (const CompanionError&) {
        played = false;
    }
    // Outcome 1 passes only if it played and -1 only if it threw; 0 passes both ways. Another type
    // of exception is not caught and fails the test.
    QVERIFY2(played ? outcome >= 0 : outcome <= 0, played ? "played" : "threw");
    // A failed Play() must leave the player as if stopped, with no length and no end of stream to
    // report.
    if (!played) {
        QCOMPARE(mci_->Playstate(), 0);
        QCOMPARE(mci_->duration(), 0L);
        QVERIFY(!mci_->EndOfStream());
        return;
    }
    // Whatever could be decoded plays to an end, which comes.
    mci_->setCurrentPosition(std::max(mci_->duration() - 1, 0L));
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 5000);
    mci_->StopT();
}

void AudioEngineTest::playingManyFilesLeavesNothingBehind() {
    // This one is made by class name, as the program makes it.
    std::unique_ptr<CompanionObject> object = makeCompanionObject("Olvex_v1.clsMCI");
    // A borrowed pointer: `object` owns the player, so `mci` must not be used after the reset
    // below.
    auto* mci = dynamic_cast<clsMCI*>(object.get());
    QVERIFY(mci);
    // The output (and its thread) opens on the first Play and stays: count after it.
    mci->setFileName(media("tone.wav"));
    mci->Play();
    // Stopped before counting, so that the first file's own decoder and handle are not part of the
    // baseline.
    mci->StopT();
    const int threads = countEntries("/proc/self/task");
    const int handles = countEntries("/proc/self/fd");

    const QStringList files{"tone.wav", "tone-cbr.mp3", "tone-vbr.mp3", "tone.wma", "steps.mid"};
    // Plays each of the five files four times without a stop between, so Play() has to release the
    // playback it replaces. The 20 ms of output lets each one really run first.
    for (int i = 0; i < 20; ++i) {
        mci->setFileName(media(files[i % files.size()]));
        mci->Play();
        heard_->waitPast(heard_->frames(), rate / 50);
    }
    // Destroyed while the last file may still be playing. The counts are compared at once, without
    // polling, so threads must have ended and files been closed when the destructor returns.
    object.reset();
    QCOMPARE(countEntries("/proc/self/task"), threads);
    QCOMPARE(countEntries("/proc/self/fd"), handles);
}

// Builds the decoder directly, with a list whose one SoundFont does not exist, so the result does
// not depend on the SoundFonts installed on the machine.
void AudioEngineTest::midiWithoutSoundFontIsAClearFailure() {
    const QByteArray midi = stepsMidi();
    std::vector<std::uint8_t> bytes(midi.begin(), midi.end());
    auto timeline = MidiTimeline::parse(bytes);
    QVERIFY(timeline);
    try {
        MidiDecoder decoder(bytes, *timeline, rate, {media("no-such.sf2").toStdString()});
        // QFAIL records the failure and returns; it does not throw, so the handler below does not
        // catch it.
        QFAIL("a MIDI file played without a SoundFont");
    } catch (const CompanionError& error) {
        // The message has to name the SoundFont, so that a user can tell what is absent from a
        // file that cannot be played.
        QVERIFY2(QString::fromUtf8(error.what()).contains("SoundFont"), error.what());
    }
}

QTEST_GUILESS_MAIN(AudioEngineTest)
#include "test_audio_engine.moc"
