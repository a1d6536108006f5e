// A long run of the transport against the real engine: thousands of plays, skips, seeks,
// pauses, stops and track ends in one process, with the main timer running. Afterwards the
// process holds no more memory, file descriptors or threads than after its warm-up.
// ZUNOVO_SOAK_OPERATIONS sets the number of operations (1000 by default; 10000 for the full
// run); ZUNOVO_SOAK_SEED repeats the operations of an earlier run.
#include "../playback/PlaybackWorld.h"

#include "companion/FailurePolicy.h"
#include "playback/MainTimer.h"
#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playlist/PlaylistCursor.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <malloc.h>
#include <unistd.h>

using namespace playbacktest;

namespace {

int operations() {
    const int asked = qEnvironmentVariableIntValue("ZUNOVO_SOAK_OPERATIONS");
    return asked > 0 ? asked : 1000;
}

struct Usage {
    qint64 residentKiB = 0;
    int descriptors = 0;
    int threads = 0;
};

int entriesOf(const char* folder) {
    return int(QDir(QLatin1String(folder))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

Usage usage() {
    Usage now;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                now.residentKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    now.descriptors = entriesOf("/proc/self/fd");
    now.threads = entriesOf("/proc/self/task");
    return now;
}

// Bytes the allocator has handed out and not had back.
std::size_t heapInUse() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A Standard MIDI File of one short note (format 0, 480 ticks a quarter at 120 a minute).
QByteArray shortMidi() {
    const QByteArray track("\x00\xC0\x10"         // drawbar organ
                           "\x00\x90\x48\x6E"     // note on
                           "\x83\x60\x80\x48\x00" // 480 ticks later, off: half a second
                           "\x00\xFF\x2F\x00",    // end of track
                           16);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk", 18);
    file += QByteArray("\0\0\0", 3) + char(track.size());
    return file + track;
}

enum class Operation { Play, Next, Previous, Seek, Pause, Stop, TrackEnd };
constexpr Operation AllOperations[] = {Operation::Play,    Operation::Next,  Operation::Previous,
                                       Operation::Seek,    Operation::Pause, Operation::Stop,
                                       Operation::TrackEnd};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<World> w;
    QRandomGenerator random_;
    int trackEnds_ = 0;

    void playRandomEntry() {
        SelectTrack(w->app->playlistContext(), long(random_.bounded(w->list().count())) + 1);
        w->transport().PlaySelected(true);
    }

    // Runs one operation; a track end lets the playing entry run out and the main timer
    // take the list on.
    bool run(Operation operation) {
        // Each operation enters as the user's would: through the command actions.
        Transport& transport = w->transport();
        TransportActions& actions = w->app->transportActions();
        switch (operation) {
        case Operation::Play:
            playRandomEntry();
            break;
        case Operation::Next:
            actions.next().trigger();
            break;
        case Operation::Previous:
            actions.previous().trigger();
            break;
        case Operation::Seek:
            stopOnFailure([&] { transport.seekInTrack(long(random_.bounded(2))); });
            break;
        case Operation::Pause:
            actions.pauseResume().trigger();
            break;
        case Operation::Stop:
            actions.stop().trigger();
            break;
        case Operation::TrackEnd: {
            if (transport.state() != PlayState::Playing)
                playRandomEntry();
            QSignalSpy ended(&transport, &Transport::trackEnded);
            if (!ended.wait(30000)) // generous: a loaded machine decodes slowly
                return false;
            ++trackEnds_;
            break;
        }
        }
        QCoreApplication::processEvents();
        return true;
    }

    // Measured after the allocator has handed its free memory back, so that what is compared
    // is memory still held, not the allocator's momentary reserve.
    Usage settled() {
        w->transport().StopPlayback();
        QTest::qWait(200);
        malloc_trim(0);
        return usage();
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        // Heard as fast as the engine decodes: tracks end in a fraction of their length.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
        qputenv("SDL_DISKAUDIODELAY", "0");
        const QString media = root.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        // Short, so that tracks end often; long enough for a seek to one second.
        QStringList files{wavTone(media, QStringLiteral("one.wav"), 1.2),
                          mp3Tone(media, QStringLiteral("two.mp3"), 1.5, 128, 44100),
                          mp3Tone(media, QStringLiteral("three.mp3"), 0.5, 32, 22050),
                          wavTone(media, QStringLiteral("four.wav"), 0.3)};
        files << QDir(media).filePath(QStringLiteral("five.mid"));
        QVERIFY(audiotest::writeFile(files.last(), shortMidi()));
        QVERIFY(!files.contains(QString()));
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->fill(files);
        // The timer runs as in the program, only more often.
        auto* timer = w->main().findChild<MainTimer*>();
        QVERIFY(timer);
        timer->setHeld(false);
        timer->timer()->setInterval(5);
        w->app->options.repeat = true;
        // ZUNOVO_SOAK_SEED repeats a run that failed.
        const quint32 seed = qEnvironmentVariableIsSet("ZUNOVO_SOAK_SEED")
                                 ? quint32(qEnvironmentVariable("ZUNOVO_SOAK_SEED").toULong())
                                 : QRandomGenerator::global()->generate();
        random_.seed(seed);
        qInfo("random seed %u", seed);
    }

    void manyOperationsLeaveNothingBehind() {
        const int total = operations();
        const int warmUp = std::min(total / 2, std::max(200, total / 10));
        QElapsedTimer clock;
        clock.start();
        Usage before;
        qint64 peakKiB = 0;
        // Every file once first, so that what each kind sets up for good is there before the
        // measure is taken.
        for (long entry = 1; entry <= w->list().count(); ++entry) {
            SelectTrack(w->app->playlistContext(), entry);
            w->transport().PlaySelected(true);
        }
        for (int i = 0; i < total; ++i) {
            if (i == warmUp)
                before = settled();
            const Operation operation =
                AllOperations[random_.bounded(int(std::size(AllOperations)))];
            QVERIFY2(run(operation),
                     qPrintable(QStringLiteral("operation %1: no track end").arg(i)));
            if (i % 100 == 0)
                peakKiB = std::max(peakKiB, usage().residentKiB);
        }
        const Usage after = settled();
        qInfo("%d operations (%d track ends) in %lld ms; resident memory %lld KiB after the "
              "warm-up of %d, %lld KiB at the end (peak %lld KiB); file descriptors %d, then "
              "%d; threads %d, then %d",
              total, trackEnds_, clock.elapsed(), before.residentKiB, warmUp, after.residentKiB,
              peakKiB, before.descriptors, after.descriptors, before.threads, after.threads);
        QVERIFY(trackEnds_ > 0);
        QCOMPARE(after.descriptors, before.descriptors);
        QCOMPARE(after.threads, before.threads);
#ifdef ZUNOVO_SANITIZED
        // A sanitizer's own bookkeeping grows with the run; only the plain build measures.
        return;
#endif
        QVERIFY2(after.residentKiB - before.residentKiB < 5 * 1024,
                 qPrintable(
                     QStringLiteral("grew by %1 KiB").arg(after.residentKiB - before.residentKiB)));
    }

    // Each MIDI file is rendered by a synthesizer; making a new one for every file would keep a
    // little memory for good each time, which only thousands of files show.
    void midiFilesHoldNoMoreMemory() {
        const long midiEntry = w->list().count();
        // The random operations before may have left this file paused near its end; Play
        // would resume it there, and it would end at once.
        w->transport().StopPlayback();
        const auto playMidi = [&] {
            SelectTrack(w->app->playlistContext(), midiEntry);
            // Asked of the start itself: heard as fast as it decodes, the half-second file
            // may already have ended when the state is read.
            QVERIFY(w->transport().PlaySelected(true));
            w->transport().StopPlayback();
        };
        for (int i = 0; i < 20; ++i)
            playMidi();
        const std::size_t before = heapInUse();
#ifdef ZUNOVO_SANITIZED
        const int plays = 50; // only for races: a sanitizer keeps its own heap
#else
        const int plays = 1000;
#endif
        for (int i = 0; i < plays; ++i)
            playMidi();
        const std::size_t after = heapInUse();
        qInfo("%d MIDI files played: heap in use %zu KiB, then %zu KiB", plays, before / 1024,
              after / 1024);
#ifdef ZUNOVO_SANITIZED
        return;
#endif
        QVERIFY2(after < before + 512 * 1024,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg((after - before) / 1024)));
    }

    void cleanupTestCase() {
        w.reset();
    }
};

int main(int argc, char* argv[]) {
    // The full run takes longer than QtTest allows one test function by default.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "7200000");
    QApplication application(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
