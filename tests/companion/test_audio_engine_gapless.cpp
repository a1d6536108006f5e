// The audio engine going from one file into the next named one, played through SDL's "disk"
// driver: one continuous sine cut into two files must come out as one sine, as long as the
// two, with no silence and no break in its phase where they meet.
#include "AudioTestMedia.h"
#include "EngineTsanSuppressions.h"
#include "PluginObjects.h"
#include "SineJoin.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace audiotest;

namespace {

using sinejoin::hertz;
using sinejoin::Kind;
using sinejoin::kinds;
constexpr double halfSeconds = 2.0;
// Two files of this length must sound as one of twice it, within 2 ms.
constexpr double lengthTolerance = 0.002;
// The largest deviation from one unbroken sine, as a share of its amplitude.
constexpr double largestDeviation = 0.05;
// The voice fades in over its first 10 ms, which is not the join's doing.
constexpr std::size_t fadeInFrames = rate / 100 + 1;

// The half of the sine that starts at `offset` seconds, at `sampleRate`.
QString halfSine(double offset, int sampleRate) {
    return sinejoin::source(offset, halfSeconds, sampleRate);
}

} // namespace

class GaplessEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void halvesSoundAsOneSine_data();
    void halvesSoundAsOneSine();
    void joinIntoAnotherRate();
    void nextThatCannotPlay_data();
    void nextThatCannotPlay();
    void stopOrSeekBreaksTheChain_data();
    void stopOrSeekBreaksTheChain();
    void pauseKeepsTheNext();
    void joinsIntoMidi();

private:
    QString media(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    // Plays `first` with `next` named after it; returns the output frame it starts from.
    qint64 startPair(const QString& first, const QString& next);
    // Waits until the output has played `seconds` of sound from `from`.
    void waitForSound(qint64 from, double seconds);

    QTemporaryDir dir_;
    std::unique_ptr<HeardAudio> heard_;
    std::unique_ptr<clsMCI> mci_;
};

void GaplessEngineTest::initTestCase() {
    QVERIFY(dir_.isValid());
    heard_ = std::make_unique<HeardAudio>(listenThroughDisk(dir_.path()));

    const QString folder = dir_.path();
    for (const Kind& kind : kinds()) {
        for (const int half : {0, 1}) {
            const QString name = QStringLiteral("half%1.%2").arg(half).arg(kind.extension);
            QVERIFY2(
                !generate(folder, name, halfSine(half * halfSeconds, rate), kind.options).isEmpty(),
                qPrintable(name));
        }
    }
    QVERIFY(!generate(folder, "half1-44100.wav", halfSine(halfSeconds, 44100), {}).isEmpty());
    QVERIFY(writeFile(media("steps.mid"), stepsMidi()));
    QVERIFY(writeFile(media("text.flac"), "not a FLAC file at all\n"));
}

void GaplessEngineTest::init() {
    mci_ = makeMCI();
    QVERIFY(mci_);
}

void GaplessEngineTest::cleanup() {
    mci_.reset();
}

qint64 GaplessEngineTest::startPair(const QString& first, const QString& next) {
    const qint64 from = heard_->frames();
    mci_->setFileName(media(first));
    mci_->Play();
    mci_->setNextFileName(next.isEmpty() ? QString() : media(next));
    return from;
}

void GaplessEngineTest::waitForSound(qint64 from, double seconds) {
    const qint64 onset = heard_->onset(from);
    QVERIFY(onset >= 0);
    QVERIFY(heard_->waitPast(onset, static_cast<qint64>(seconds * rate)));
}

void GaplessEngineTest::halvesSoundAsOneSine_data() {
    QTest::addColumn<QString>("extension");
    for (const Kind& kind : kinds())
        QTest::newRow(kind.row) << QString::fromLatin1(kind.extension);
}

void GaplessEngineTest::halvesSoundAsOneSine() {
    QFETCH(QString, extension);
    const QString first = "half0." + extension;
    const QString second = "half1." + extension;

    const qint64 from = startPair(first, second);
    // The second file is in the buffer by now, but not heard yet.
    waitForSound(from, 1.7);
    QCOMPARE(mci_->JoinsHeard(), 0L);
    QCOMPARE(mci_->FileName(), media(first));

    QTRY_COMPARE_WITH_TIMEOUT(mci_->JoinsHeard(), 1L, 3000);
    QCOMPARE(mci_->FileName(), media(second));
    QCOMPARE(mci_->CurrentPosition(), 0L);
    QCOMPARE(mci_->duration(), 2L);
    QCOMPARE(mci_->StreamFrequency(), long{rate});
    QVERIFY(!mci_->EndOfStream());
    QCOMPARE(mci_->Playstate(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
    QCOMPARE(mci_->JoinsHeard(), 1L);
    QVERIFY(heard_->waitPast(heard_->frames(), rate / 20)); // what followed the end: silence

    const std::vector<float> samples = heard_->samples(from);
    const sinejoin::Measured sound = sinejoin::measure(samples, rate, hertz, fadeInFrames);
    const QString figures =
        QStringLiteral("length %1 s, silence %2 frames (at %3 s), deviation %4 % (at %5 s)")
            .arg(sound.seconds, 0, 'f', 4)
            .arg(sound.longestSilence)
            .arg(sound.silenceAt, 0, 'f', 4)
            .arg(100 * sound.largestDeviation, 0, 'f', 2)
            .arg(sound.deviationAt, 0, 'f', 4);
    QVERIFY2(sound.sounded, "nothing was heard");
    QVERIFY2(std::abs(sound.seconds - 2 * halfSeconds) <= lengthTolerance, qPrintable(figures));
    QVERIFY2(sound.longestSilence <= 1, qPrintable(figures));
    QVERIFY2(sound.largestDeviation < largestDeviation, qPrintable(figures));
    QVERIFY2(std::abs(sound.amplitude - 0.5) < 0.02, qPrintable(figures));
}

void GaplessEngineTest::joinIntoAnotherRate() {
    const qint64 from = startPair("half0.wav", "half1-44100.wav");
    QTRY_COMPARE_WITH_TIMEOUT(mci_->JoinsHeard(), 1L, 4000);
    QCOMPARE(mci_->StreamFrequency(), 44100L);
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
    QVERIFY(heard_->waitPast(heard_->frames(), rate / 20));

    const sinejoin::Measured sound =
        sinejoin::measure(heard_->samples(from), rate, hertz, fadeInFrames);
    const QString figures = QStringLiteral("length %1 s, silence %2 frames")
                                .arg(sound.seconds, 0, 'f', 4)
                                .arg(sound.longestSilence);
    QVERIFY2(std::abs(sound.seconds - 2 * halfSeconds) <= lengthTolerance, qPrintable(figures));
    QVERIFY2(sound.longestSilence <= 1, qPrintable(figures));
}

void GaplessEngineTest::nextThatCannotPlay_data() {
    QTest::addColumn<QString>("broken");
    QTest::addColumn<QString>("namedAfter"); // named once the failure is known; empty: none

    QTest::newRow("missing") << "missing.flac" << QString();
    QTest::newRow("not audio") << "text.flac" << QString();
    QTest::newRow("not audio, then a good one") << "text.flac"
                                                << "half1.flac";
}

void GaplessEngineTest::nextThatCannotPlay() {
    QFETCH(QString, broken);
    QFETCH(QString, namedAfter);

    const qint64 from = startPair("half0.flac", broken);
    QTRY_VERIFY_WITH_TIMEOUT(mci_->NextFailed(), 2000);
    QCOMPARE(mci_->Playstate(), 1); // the playing file goes on
    const long joins = namedAfter.isEmpty() ? 0 : 1;
    if (joins != 0) {
        mci_->setNextFileName(media(namedAfter));
        QVERIFY(!mci_->NextFailed());
    }
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 6000);
    QCOMPARE(mci_->JoinsHeard(), joins);
    QCOMPARE(mci_->FileName(), media(joins != 0 ? namedAfter : QStringLiteral("half0.flac")));
    QVERIFY(heard_->waitPast(heard_->frames(), rate / 20));

    const sinejoin::Measured sound =
        sinejoin::measure(heard_->samples(from), rate, hertz, fadeInFrames);
    QVERIFY2(std::abs(sound.seconds - (1 + joins) * halfSeconds) <= lengthTolerance,
             qPrintable(QString::number(sound.seconds)));
    QVERIFY2(sound.longestSilence <= 1, qPrintable(QString::number(sound.longestSilence)));
}

void GaplessEngineTest::stopOrSeekBreaksTheChain_data() {
    QTest::addColumn<bool>("seek"); // else stop
    QTest::newRow("stop") << false;
    QTest::newRow("seek back in the file heard") << true;
}

void GaplessEngineTest::stopOrSeekBreaksTheChain() {
    QFETCH(bool, seek);

    const qint64 from = startPair("half0.wav", "half1-44100.wav");
    waitForSound(from, 1.7); // the next file's start is in the buffer, unheard
    QCOMPARE(mci_->JoinsHeard(), 0L);
    const qint64 broken = heard_->frames();
    if (seek) {
        mci_->setCurrentPosition(1);
        QCOMPARE(mci_->FileName(), media("half0.wav"));
        QCOMPARE(mci_->CurrentPosition(), 1L);
        QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
    } else {
        mci_->StopT();
    }
    QVERIFY(heard_->waitPast(heard_->frames(), rate / 2));
    QCOMPARE(mci_->JoinsHeard(), 0L);
    QCOMPARE(mci_->FileName(), media("half0.wav"));

    // After a seek to 1 s in the first file, one second of it; after a stop, at most what
    // the output had already taken.
    const sinejoin::Measured after =
        sinejoin::measure(heard_->samples(broken), rate, hertz, fadeInFrames);
    const double heardAfter = after.sounded ? after.seconds : 0.0;
    if (seek)
        QVERIFY2(std::abs(heardAfter - 1.0) < 0.1, qPrintable(QString::number(heardAfter)));
    else
        QVERIFY2(heardAfter < 0.1, qPrintable(QString::number(heardAfter)));
}

void GaplessEngineTest::pauseKeepsTheNext() {
    const qint64 from = startPair("half0.wav", "half1.wav");
    waitForSound(from, 1.0);
    mci_->Pause();
    QCOMPARE(mci_->Playstate(), 2);
    QVERIFY(heard_->waitPast(heard_->frames(), rate / 4));
    QCOMPARE(mci_->JoinsHeard(), 0L);
    mci_->Play();
    QCOMPARE(mci_->Playstate(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(mci_->JoinsHeard(), 1L, 4000);
    QCOMPARE(mci_->FileName(), media("half1.wav"));
    QTRY_VERIFY_WITH_TIMEOUT(mci_->EndOfStream(), 4000);
}

void GaplessEngineTest::joinsIntoMidi() {
    startPair("half0.wav", "steps.mid");
    QTRY_COMPARE_WITH_TIMEOUT(mci_->JoinsHeard(), 1L, 4000);
    QCOMPARE(mci_->FileName(), media("steps.mid"));
    QCOMPARE(mci_->duration(), 4L); // the MIDI file's own length
    QCOMPARE(mci_->CurrentPosition(), 0L);
    // Its first note sounds in its first second.
    QVERIFY(heard_->listenNow(0.1, 0.3).left > 0.008);
    QVERIFY(!mci_->EndOfStream());
}

QTEST_GUILESS_MAIN(GaplessEngineTest)
#include "test_audio_engine_gapless.moc"
