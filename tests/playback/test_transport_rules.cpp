// The transport on the playlist alone, with no window made: its limits for next and previous,
// and the changes it signals, against the real audio engine (SDL's dummy driver).
#include "PlaybackWorld.h"

#include "PluginObjects.h"
#include "companion/CompanionObjects.h"
#include "companion/Options.h"
#include "playback/Transport.h"
#include "playlist/Playlist.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"

#include <QSignalSpy>
#include <QtTest>

using namespace playbacktest;

namespace {

// The objects the transport works on and nothing more.
struct TransportOnly {
    Companion companion;
    Options options;
    Playlist playlist;
    PlaylistContext context{playlist, companion, options, nullptr, QString(), {}, {}};
    Transport transport{context, companion, options};

    TransportOnly() {
        companion.oMCI = makeMCI();
        companion.oList = makeList();
        companion.oMP3Info = makeMP3info();
        context.playSelected = [this](bool withTitle) { return transport.PlaySelected(withTitle); };
    }
    ~TransportOnly() { companion.oMCI->StopT(); }

    void fill(const QStringList& paths) {
        for (const QString& path : paths)
            playlist.entries().append(
                QStringLiteral("Track %1").arg(playlist.entries().count() + 1), QString(), path);
    }
    long track() const { return playlist.cursor().track; }
};

} // namespace

class TransportRulesTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString longWav;
    QString shortWav;
    std::unique_ptr<TransportOnly> t;

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        longWav = wavTone(root.path(), QStringLiteral("long.wav"), 30);
        shortWav = wavTone(root.path(), QStringLiteral("short.wav"), 0.3);
        QVERIFY(!longWav.isEmpty() && !shortWav.isEmpty());
    }
    void init() { t = std::make_unique<TransportOnly>(); }
    void cleanup() {
        t.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The limits look at the selection, the step at the cursor's track.
    void nextAndPrevious() {
        t->fill({longWav, longWav, longWav, longWav});
        SelectTrack(t->context, 3);
        QVERIFY(t->transport.PlaySelected(true));
        SelectTrack(t->context, 1);
        t->transport.PlayNext();
        QCOMPARE(t->track(), 4L);
        QCOMPARE(t->playlist.entries().selected(), 4);
        t->transport.PlayNext(); // the last entry is selected: nothing
        QCOMPARE(t->track(), 4L);

        SelectTrack(t->context, 2);
        t->transport.PlayPrevious();
        QCOMPARE(t->track(), 3L);
        SelectTrack(t->context, 1);
        t->transport.PlayPrevious(); // the first entry is selected: nothing
        QCOMPARE(t->track(), 3L);
        QCOMPARE(t->playlist.entries().selected(), 1);
    }

    // Each change of the play state is said once, in order; a file that does not start says
    // nothing; the end of the list is said after playback stopped.
    void theTransportSaysWhatChanged() {
        t->fill({longWav, root.filePath(QStringLiteral("gone.wav")), shortWav});
        QSignalSpy started(&t->transport, &Transport::trackStarted);
        QSignalSpy states(&t->transport, &Transport::stateChanged);
        QSignalSpy ended(&t->transport, &Transport::trackEnded);
        const auto stateList = [&] {
            QList<PlayState> all;
            for (const QList<QVariant>& change : std::as_const(states))
                all << change.at(0).value<PlayState>();
            return all;
        };

        SelectTrack(t->context, 1);
        QVERIFY(t->transport.PlaySelected(true));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toLongLong(), 1LL);
        QCOMPARE(started.at(0).at(1).toString(), longWav);
        t->transport.PauseResume();
        QCOMPARE(t->transport.state(), PlayState::Paused);
        t->transport.PauseResume();
        QCOMPARE(started.count(), 1); // resuming starts nothing new

        SelectTrack(t->context, 2);
        QVERIFY(!t->transport.PlaySelected(true));
        QCOMPARE(started.count(), 1);
        t->transport.StopPlayback();
        QCOMPARE(stateList(), (QList<PlayState>{PlayState::Playing, PlayState::Paused,
                                                PlayState::Playing, PlayState::Stopped}));

        SelectTrack(t->context, 3);
        QVERIFY(t->transport.PlaySelected(true));
        QVERIFY(audiotest::waitUntil([&] { return t->companion.oMCI->EndOfStream(); }, 10000));
        t->transport.TrackEnded(); // the last entry, no repeat: stops
        QCOMPARE(ended.count(), 1);
        QCOMPARE(stateList().last(), PlayState::Stopped);
        QCOMPARE(t->transport.state(), PlayState::Stopped);
        QVERIFY(t->playlist.cursor().file.isEmpty());
    }
};

QTEST_MAIN(TransportRulesTest)
#include "test_transport_rules.moc"
