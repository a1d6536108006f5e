// Every file of the broken-media corpus through the real companion objects, as the program
// uses them: the audio engine plays it for a moment, the length, header and tag readers read
// it. None may crash, hang or throw anything but CompanionError; what a file's kind promises
// (an intact file plays, a folder or a pipe is refused) holds.
#include "BrokenMediaCorpus.h"
#include "ContainerDuration.h"
#include "MidiLength.h"
#include "Mp3Info.h"
#include "MpegAudioInfo.h"
#include "PluginObjects.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using brokenmedia::CorpusFile;

namespace {

// Every call on a file returns within this (the user interface waits for it).
constexpr qint64 callBoundMs = 2000;
// A call that has not returned by then never will: the test stops and names it.
constexpr auto hangLimit = std::chrono::seconds(30);

// Aborts the process, naming the call, when the call it guards does not return: a hung call
// would otherwise only show as the whole test timing out.
class HangGuard {
public:
    explicit HangGuard(QString call)
        : watcher_([call = std::move(call)](const std::stop_token& returned) {
              std::mutex mutex;
              std::condition_variable_any never;
              std::unique_lock lock(mutex);
              never.wait_for(lock, returned, hangLimit, [] { return false; });
              if (!returned.stop_requested())
                  qFatal("%s did not return within %lld s", qPrintable(call),
                         static_cast<long long>(hangLimit.count()));
          }) {}

private:
    std::jthread watcher_; // stopped and joined when the call has returned
};

enum class Outcome {
    Returned, // the call did what it does
    Refused,  // it threw CompanionError
    Broken    // it broke a rule; the test has failed
};

bool playable(const QString& kind) {
    return kind == u"intact" || kind == u"misnamed";
}

// Kinds that no reader can take anything from.
bool unopenable(const QString& kind) {
    return kind == u"empty" || kind == u"not-a-file" || kind == u"unreadable";
}

bool isTimeText(const QString& text) {
    static const QRegularExpression time(QStringLiteral(R"(^(\d+:)?\d+:\d\d$)"));
    return time.match(text).hasMatch();
}

bool sane(const std::optional<double>& seconds) {
    return !seconds || (std::isfinite(*seconds) && *seconds >= 0.0);
}

} // namespace

class BrokenMediaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void engineSurvivesEachFile_data() { addCorpusRows(); }
    void engineSurvivesEachFile();
    void lengthReadersSurviveEachFile_data() { addCorpusRows(); }
    void lengthReadersSurviveEachFile();
    void headerAndTagReadersSurviveEachFile_data() { addCorpusRows(); }
    void headerAndTagReadersSurviveEachFile();

private:
    void addCorpusRows() const;
    // Runs one call on the row's file: it must return within the bound and fail, if at all,
    // with CompanionError.
    template <class Call> Outcome run(const char* call, Call&& body);

    QTemporaryDir root_;
    std::vector<CorpusFile> corpus_;
    std::unique_ptr<clsMCI> mci_; // one engine for all files, as the program has
    QString slowestCall_;
    qint64 slowestMs_ = -1;
};

void BrokenMediaTest::initTestCase() {
    QVERIFY(root_.isValid());
    qputenv("SDL_AUDIODRIVER", "dummy");
    QString error;
    corpus_ = brokenmedia::makeCorpus(root_.path(), error);
    QVERIFY2(!corpus_.empty(), qPrintable(error));
    mci_ = makeMCI();
}

void BrokenMediaTest::cleanupTestCase() {
    mci_.reset();
    qInfo("slowest call: %s, %lld ms", qPrintable(slowestCall_), slowestMs_);
}

void BrokenMediaTest::init() {
    QFETCH(QString, kind);
    if (kind == u"unreadable" && geteuid() == 0)
        QSKIP("root reads a file of mode 000");
}

void BrokenMediaTest::addCorpusRows() const {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    for (const CorpusFile& file : corpus_)
        QTest::newRow(qPrintable(file.name)) << file.path << file.kind;
}

template <class Call> Outcome BrokenMediaTest::run(const char* call, Call&& body) {
    const QString where =
        QStringLiteral("%1 on %2").arg(QLatin1String(call), QLatin1String(QTest::currentDataTag()));
    QElapsedTimer clock;
    clock.start();
    Outcome outcome = Outcome::Returned;
    try {
        const HangGuard guard(where);
        body();
    } catch (const CompanionError&) {
        outcome = Outcome::Refused;
    } catch (const std::exception& error) {
        QTest::qFail(qPrintable(where + QStringLiteral(" threw ") + QLatin1String(error.what())),
                     __FILE__, __LINE__);
        return Outcome::Broken;
    } catch (...) {
        QTest::qFail(qPrintable(where + QStringLiteral(" threw something unknown")), __FILE__,
                     __LINE__);
        return Outcome::Broken;
    }
    const qint64 took = clock.elapsed();
    if (took > slowestMs_) {
        slowestMs_ = took;
        slowestCall_ = where;
    }
    if (took > callBoundMs) {
        QTest::qFail(qPrintable(where + QStringLiteral(" took %1 ms").arg(took)), __FILE__,
                     __LINE__);
        return Outcome::Broken;
    }
    return outcome;
}

// Play, a few looks at the length, the position and the end while it plays, a seek, stop.
void BrokenMediaTest::engineSurvivesEachFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    clsMCI& mci = *mci_;
    mci.setFileName(path);
    const Outcome play = run("Play", [&] { mci.Play(); });
    if (play == Outcome::Broken)
        return;
    if (playable(kind))
        QCOMPARE(play, Outcome::Returned);
    if (unopenable(kind) || kind == u"not-audio" || kind == u"oversized") {
        QCOMPARE(play, Outcome::Refused);
        QCOMPARE(mci.Playstate(), 0);
    }

    long length = 0;
    long position = 0;
    bool ended = false;
    const QDeadlineTimer playing(300);
    for (int look = 0; !playing.hasExpired() && !ended; ++look) {
        if (run("duration", [&] { length = mci.duration(); }) == Outcome::Broken ||
            run("CurrentPosition", [&] { position = mci.CurrentPosition(); }) == Outcome::Broken ||
            run("EndOfStream", [&] { ended = mci.EndOfStream(); }) == Outcome::Broken ||
            run("stream facts", [&] {
                mci.StreamBitrate();
                mci.StreamFrequency();
                mci.StreamChannels();
            }) == Outcome::Broken)
            return;
        QVERIFY(length >= 0 && position >= 0);
        if (look == 1 && run("setCurrentPosition", [&] { mci.setCurrentPosition(length / 2); }) ==
                             Outcome::Broken)
            return;
        QTest::qWait(20);
    }
    if (run("StopT", [&] { mci.StopT(); }) == Outcome::Broken)
        return;
    QCOMPARE(mci.Playstate(), 0);
}

// What the playlist shows as an entry's length, and each reader behind it on its own: every
// reader is handed every file, whatever its name, as a misnamed file hands it over.
void BrokenMediaTest::lengthReadersSurviveEachFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    const std::unique_ptr<clsMP3info> info = makeMP3info();
    QString shown;
    QString asked = path;
    const Outcome time = run("gettime", [&] { shown = info->gettime(asked, true); });
    if (time == Outcome::Broken)
        return;
    QVERIFY2(time == Outcome::Returned, "a file without a length shows the empty text");
    QVERIFY2(shown.isEmpty() || isTimeText(shown), qPrintable(shown));
    if (kind == u"intact")
        QVERIFY(!shown.isEmpty());
    if (unopenable(kind))
        QCOMPARE(shown, QString());

    std::optional<double> seconds;
    if (run("midiFileSeconds", [&] { seconds = midiFileSeconds(path); }) == Outcome::Broken)
        return;
    QVERIFY(sane(seconds));
    if (unopenable(kind))
        QVERIFY(!seconds);
    if (run("containerSeconds", [&] { seconds = containerSeconds(path); }) == Outcome::Broken)
        return;
    QVERIFY(sane(seconds));
    if (unopenable(kind))
        QVERIFY(!seconds);
    for (const MpegLengthBy by : {MpegLengthBy::Count, MpegLengthBy::Estimate}) {
        std::optional<MpegAudioInfo> mpeg;
        const Outcome read = run("readMpegAudioInfo", [&] { mpeg = readMpegAudioInfo(path, by); });
        if (read == Outcome::Broken)
            return;
        if (unopenable(kind) && kind != u"empty")
            QCOMPARE(read, Outcome::Refused);
        if (mpeg) {
            QVERIFY(mpeg->seconds >= 0.0 && mpeg->frames >= 0);
            QVERIFY(kind != u"empty");
        }
    }
}

// The tag editor's two readers: the MPEG facts and the ID3 version 1 tag.
void BrokenMediaTest::headerAndTagReadersSurviveEachFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    const std::unique_ptr<clsMP3info> info = makeMP3info();
    info->setFileName(path);
    const Outcome header = run("GetHeader", [&] { info->GetHeader(); });
    if (header == Outcome::Broken)
        return;
    if (header == Outcome::Returned && info->ValidHeader()) {
        QVERIFY(info->Bitrate().toInt() > 0);
        QVERIFY(info->Frequency().toInt() > 0);
        QVERIFY(!info->length().isEmpty() && !info->frames().isEmpty());
    }
    if (unopenable(kind))
        QVERIFY(header == Outcome::Refused || !info->ValidHeader());

    const std::unique_ptr<clsID3> tag = makeID3();
    QString asked = path;
    const Outcome read = run("ReadTag", [&] { tag->ReadTag(asked); });
    if (read == Outcome::Broken)
        return;
    if (kind == u"not-a-file" || kind == u"unreadable")
        QCOMPARE(read, Outcome::Refused);
}

QTEST_GUILESS_MAIN(BrokenMediaTest)
#include "test_broken_media.moc"
