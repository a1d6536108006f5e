// The player as a desktop's media controls see it on a private session bus: the properties a
// client reads, its commands heard through SDL's disk driver, and the signals it is sent.
#include "../playback/PlaybackWorld.h"
#include "MprisClient.h"

#include "app/MediaPlayerService.h"
#include "app/MprisPlayer.h"
#include "playlist/PlaylistCursor.h"
#include "skin/PictureArea.h"
#include "skin/SkinSlider.h"
#include "windows/PlaylistWindow.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace playbacktest;
using namespace mpristest;

namespace {
constexpr qlonglong Second = 1000000;

bool onPrivateBus() {
    return qEnvironmentVariableIsSet("ZUNOVO_PRIVATE_BUS");
}

// Appends an ID3 version 1 tag: title, artist, album, no year, comment or genre.
bool appendTag(const QString& path, const QByteArray& title, const QByteArray& artist,
               const QByteArray& album) {
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray tag = "TAG" + title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') +
                           album.leftJustified(30, '\0') + QByteArray(4 + 30, '\0') + char(255);
    return file.write(tag) == 128;
}

// The last announcement that changed `name`, or nothing.
QVariant lastChange(const MprisClient& client, const QString& name) {
    QVariant found;
    for (const QVariantMap& change : client.changes()) {
        if (change.contains(name))
            found = change.value(name);
    }
    return found;
}
} // namespace

class MprisBusTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString media;
    QString tagged; // MP3 at 400 Hz with an ID3v1 tag
    QString plain;  // WAV at 600 Hz
    QString steps;  // WAV whose pitch tells the second
    std::unique_ptr<World> w;
    std::unique_ptr<MediaPlayerService> service;
    std::unique_ptr<MprisClient> client;
    std::unique_ptr<audiotest::HeardAudio> heard;

    QString tone(const QString& name, int hertz, const QStringList& output) const {
        return audiotest::generate(
            media, name,
            QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%1*t):s=44100:c=stereo:d=30").arg(hertz),
            output);
    }
    bool hears(int hertz) const { return heard->hears(hertz, 15); }
    bool hearsSilence() const { return heard->hearsSilence(15); }

private slots:
    void initTestCase() {
        if (!onPrivateBus())
            QSKIP("needs dbus-run-session, which gives the test a private session bus");
        QVERIFY(root.isValid());
        media = root.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        heard = std::make_unique<audiotest::HeardAudio>(listenThroughDisk(root.path()));
        tagged = tone(QStringLiteral("tagged.mp3"), 400, {"-c:a", "libmp3lame"});
        QVERIFY(appendTag(tagged, "Four Hundred", "The Test Tones", "Sines"));
        plain = tone(QStringLiteral("plain.wav"), 600, {"-c:a", "pcm_s16le"});
        // The pitch tells the second (from the third on), for half a minute.
        steps = audiotest::generate(
            media, QStringLiteral("steps.wav"),
            QStringLiteral("aevalsrc=exprs=if(lt(t\\,2)\\,0\\,0.5*sin(2*PI*(300+100*floor(t))*t))"
                           ":s=44100:c=stereo:d=30"),
            {"-c:a", "pcm_s16le"});
        QVERIFY(!tagged.isEmpty() && !plain.isEmpty() && !steps.isEmpty());

        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->fill({tagged, plain, steps});
        SelectTrack(w->app->playlistContext(), 1);
        service = std::make_unique<MediaPlayerService>(w->app->settingsContext());
        QVERIFY(service->publish());
        client = std::make_unique<MprisClient>(QStringLiteral("media-controls"));
        QVERIFY(client->connected());
        QVERIFY(client->playerOnBus());
    }
    void cleanupTestCase() {
        client.reset();
        service.reset();
        w.reset();
    }

    void everyPropertyReadsFromAClient() {
        const QVariantMap rootProperties = client->all(Root);
        QCOMPARE(rootProperties.value("Identity").toString(), QStringLiteral("Zunovo"));
        QCOMPARE(rootProperties.value("DesktopEntry").toString(), QStringLiteral("zunovo"));
        QCOMPARE(rootProperties.value("CanQuit").toBool(), true);
        QCOMPARE(rootProperties.value("CanRaise").toBool(), true);
        QCOMPARE(rootProperties.value("HasTrackList").toBool(), false);
        QCOMPARE(rootProperties.value("SupportedUriSchemes").toStringList(), QStringList{"file"});
        QVERIFY(rootProperties.value("SupportedMimeTypes").toStringList().contains("audio/mpeg"));

        const QVariantMap player = client->all(Player);
        QCOMPARE(player.value("PlaybackStatus").toString(), QStringLiteral("Stopped"));
        for (const char* rate : {"Rate", "MinimumRate", "MaximumRate"})
            QCOMPARE(player.value(rate).toDouble(), 1.0);
        QCOMPARE(player.value("Volume").toDouble(), w->mci().Volume() / 100.0);
        QCOMPARE(player.value("Position").toLongLong(), qlonglong(0));
        QCOMPARE(player.value("CanGoNext").toBool(), true);
        QCOMPARE(player.value("CanGoPrevious").toBool(), false); // entry 1 is selected
        QCOMPARE(player.value("CanPlay").toBool(), true);
        QCOMPARE(player.value("CanPause").toBool(), true);
        QCOMPARE(player.value("CanSeek").toBool(), false); // nothing plays
        QCOMPARE(player.value("CanControl").toBool(), true);
        const QVariantMap metadata = mapOf(player.value("Metadata"));
        QCOMPARE(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
                 QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        // Repeat and shuffle have no counterpart that says when they change.
        QVERIFY(!player.contains("LoopStatus") && !player.contains("Shuffle"));
    }

    // PlayPause starts, Next moves on, PlayPause pauses: heard, and announced with the new
    // track's metadata.
    void playPauseAndNextAreHeardAndAnnounced() {
        client->forget();
        QCOMPARE(client->call(Player, "PlayPause").type(), QDBusMessage::ReplyMessage);
        QVERIFY(hears(400));
        QCOMPARE(client->status(), QStringLiteral("Playing"));
        QTRY_COMPARE(lastChange(*client, "PlaybackStatus").toString(), QStringLiteral("Playing"));
        QVariantMap first = mapOf(lastChange(*client, "Metadata"));
        QCOMPARE(first.value("xesam:title").toString(), QStringLiteral("Track 1"));
        QCOMPARE(first.value("xesam:artist").toStringList(), QStringList{"The Test Tones"});
        QCOMPARE(first.value("xesam:album").toString(), QStringLiteral("Sines"));
        QCOMPARE(first.value("xesam:url").toString(), QUrl::fromLocalFile(tagged).toString());
        QCOMPARE(first.value("mpris:length").toLongLong(), 30 * Second);
        QCOMPARE(first, client->metadata());
        QCOMPARE(lastChange(*client, "CanSeek").toBool(), true);

        client->forget();
        QCOMPARE(client->call(Player, "Next").type(), QDBusMessage::ReplyMessage);
        QVERIFY(hears(600));
        QTRY_VERIFY(lastChange(*client, "Metadata").isValid());
        const QVariantMap second = mapOf(lastChange(*client, "Metadata"));
        QCOMPARE(second.value("xesam:title").toString(), QStringLiteral("Track 2"));
        QVERIFY(second.value("mpris:trackid").value<QDBusObjectPath>() !=
                first.value("mpris:trackid").value<QDBusObjectPath>());
        QVERIFY(!second.contains("xesam:artist")); // a WAV file has no ID3v1 tag
        QCOMPARE(lastChange(*client, "CanGoPrevious").toBool(), true);

        client->forget();
        QCOMPARE(client->call(Player, "PlayPause").type(), QDBusMessage::ReplyMessage);
        QVERIFY(hearsSilence());
        QCOMPARE(w->mci().Playstate(), 2);
        QTRY_COMPARE(lastChange(*client, "PlaybackStatus").toString(), QStringLiteral("Paused"));
        QVERIFY(!lastChange(*client, "Metadata").isValid()); // the same track, paused
    }

    // SetPosition seeks the current track as the position slider does; a stale id does
    // nothing.
    void setPositionSeeksTheCurrentTrackOnly() {
        // Play resumes (Next while paused would resume the paused file, as its button does):
        // the same track goes on.
        const QVariant paused = client->metadata().value("mpris:trackid");
        QCOMPARE(client->call(Player, "Play").type(), QDBusMessage::ReplyMessage);
        QVERIFY(hears(600));
        QTRY_COMPARE(client->status(), QStringLiteral("Playing"));
        QCOMPARE(client->metadata().value("mpris:trackid"), paused);
        QCOMPARE(client->call(Player, "Next").type(), QDBusMessage::ReplyMessage);
        QCOMPARE(w->app->playlist().cursor().track, 3L);
        QTRY_COMPARE(client->metadata().value("xesam:title").toString(), QStringLiteral("Track 3"));
        const QDBusObjectPath current =
            client->metadata().value("mpris:trackid").value<QDBusObjectPath>();
        client->forget();

        const QDBusObjectPath stale(QStringLiteral("/org/zunovo/Track/1"));
        QCOMPARE(
            client->call(Player, "SetPosition", {QVariant::fromValue(stale), 4 * Second}).type(),
            QDBusMessage::ReplyMessage);
        QVERIFY(w->mci().CurrentPosition() < 2);

        QCOMPARE(
            client->call(Player, "SetPosition", {QVariant::fromValue(current), 4 * Second}).type(),
            QDBusMessage::ReplyMessage);
        QVERIFY(hears(int(audiotest::stepFrequency(4))));
        QTRY_COMPARE(client->seeks().size(), std::size_t(1));
        QCOMPARE(client->seeks().front(), 4 * Second);
        QVERIFY(client->get(Player, "Position").toLongLong() >= 4 * Second);
    }

    void seekSkipsLikeTheArrowKeys() {
        QCOMPARE(w->app->playlist().cursor().track, 3L);
        const QDBusObjectPath current =
            client->metadata().value("mpris:trackid").value<QDBusObjectPath>();
        client->forget();
        client->call(Player, "SetPosition", {QVariant::fromValue(current), 1 * Second});
        QTRY_COMPARE(client->seeks().size(), std::size_t(1));
        client->forget();
        QCOMPARE(client->call(Player, "Seek", {2 * Second}).type(), QDBusMessage::ReplyMessage);
        QVERIFY(hears(int(audiotest::stepFrequency(3))));
        QTRY_COMPARE(client->seeks().size(), std::size_t(1));
        QCOMPARE(client->seeks().front(), 3 * Second);
        // Past the end the keys do nothing, and nothing is announced.
        QCOMPARE(client->call(Player, "Seek", {60 * Second}).type(), QDBusMessage::ReplyMessage);
        QVERIFY(w->mci().CurrentPosition() < 6);
        QTest::qWait(50);
        QCOMPARE(client->seeks().size(), std::size_t(1));
    }

    void stopIsAnnounced() {
        client->forget();
        QCOMPARE(client->call(Player, "Stop").type(), QDBusMessage::ReplyMessage);
        QCOMPARE(w->mci().Playstate(), 0);
        QTRY_COMPARE(lastChange(*client, "PlaybackStatus").toString(), QStringLiteral("Stopped"));
        QCOMPARE(lastChange(*client, "CanSeek").toBool(), false);
    }

    void raiseShowsThePlayerWindow() {
        QVERIFY(!w->main().isVisible());
        QCOMPARE(client->call(Root, "Raise").type(), QDBusMessage::ReplyMessage);
        QVERIFY(w->main().isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
    }

    // Volume set by a client moves the thumb as a drag would, and is announced; a drag of
    // the thumb is announced too.
    void volumeFollowsTheThumb() {
        client->forget();
        QVERIFY(client->set(Player, "Volume", 0.5));
        QVERIFY(std::abs(w->mci().Volume() - 50) <= 1); // the thumb moves in whole twips
        QVERIFY(std::abs(w->main().volumeSlider().fraction() - 0.5f) < 0.01f);
        QTRY_COMPARE(lastChange(*client, "Volume").toDouble(), w->mci().Volume() / 100.0);
        QVERIFY(client->set(Player, "Volume", 7.0)); // kept to the thumb's track
        QCOMPARE(w->mci().Volume(), 100);
        QTRY_COMPARE(lastChange(*client, "Volume").toDouble(), 1.0);

        PictureArea* thumb = w->main().volumeThumb();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QTest::mouseMove(thumb, QPoint(7 - 200, 5));
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QCOMPARE(w->mci().Volume(), 0);
        QTRY_COMPARE(lastChange(*client, "Volume").toDouble(), 0.0);
        QCOMPARE(client->get(Player, "Volume").toDouble(), 0.0);
    }

    // Last: Quit leaves through the program's exit, which stores the settings.
    void quitSavesTheSettings() {
        QFile::remove(testsupport::settingsFile());
        client->send(Root, "Quit");
        QTRY_VERIFY(testsupport::settingsText().contains("Vol="));
        QVERIFY(!w->main().isEnabled()); // the exit turns the windows off before it goes
    }
};

// Without a session bus the player stays off the bus and says why in the failure log.
class NoBusTest : public QObject {
    Q_OBJECT

private slots:
    void withoutABusThePlayerRunsAlone_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("no address") << QByteArray();
        QTest::newRow("nobody there") << QByteArray("unix:path=/nonexistent/zunovo-bus");
    }
    void withoutABusThePlayerRunsAlone() {
        QFETCH(QByteArray, address);
        QTemporaryDir root;
        World w(root);
        QVERIFY(w.ok());
        QLoggingCategory::setFilterRules(QStringLiteral("zunovo.failure.debug=true"));
        MediaPlayerService service(w.app->settingsContext());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("session bus"));
        bool published = true;
        if (address.isEmpty()) {
            const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            published = service.publish();
            qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
        } else {
            published = service.publish(QDBusConnection::connectToBus(
                QString::fromLatin1(address), QStringLiteral("unreachable")));
            QDBusConnection::disconnectFromBus(QStringLiteral("unreachable"));
        }
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!published);
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    NoBusTest noBus;
    MprisBusTest bus;
    // The test without a bus first: a skipped initTestCase would skip what runs after it.
    return QTest::qExec(&noBus, argc, argv) | QTest::qExec(&bus, argc, argv);
}

#include "test_mpris_bus.moc"
