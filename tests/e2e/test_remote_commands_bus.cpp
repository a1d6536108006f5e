// The real executable on a private session bus: commands given to a later start reach the
// running player and are heard; --help, --version and a mistyped option only print; a start
// carries out its own command; Quit over the bus ends the player through its exit.
#include "../companion/AudioTestMedia.h"
#include "EndToEndSession.h"
#include "MprisClient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <span>

using namespace mpristest;

namespace {
// A command given to the player, the status it leaves the player in and the tone heard then
// (0: silence).
struct CommandCase {
    const char* name;
    const char* option;
    const char* status;
    int hertz;
};

// In order: each row starts where the one before left the player.
const CommandCase RunningPlayerCases[] = {
    {"pause", "--pause", "Paused", 0},
    {"pause again keeps it paused", "--pause", "Paused", 0},
    {"play resumes", "--play", "Playing", 400},
    {"next", "--next", "Playing", 600},
    {"previous", "--previous", "Playing", 400},
    {"play-pause pauses", "--play-pause", "Paused", 0},
    {"play-pause resumes", "--play-pause", "Playing", 400},
    {"stop", "--stop", "Stopped", 0},
    {"play starts the selected entry", "--play", "Playing", 400},
};

// Each with no player running; Stop and Pause start without playing.
const CommandCase StartCases[] = {
    {"play", "--play", "Playing", 400},
    {"next", "--next", "Playing", 600},
    {"stop", "--stop", "Stopped", 0},
    {"pause", "--pause", "Stopped", 0},
};

void addCommandRows(std::span<const CommandCase> cases) {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("hertz");
    for (const CommandCase& row : cases)
        QTest::newRow(row.name) << QString::fromLatin1(row.option)
                                << QString::fromLatin1(row.status) << row.hertz;
}
} // namespace

class RemoteCommandsEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();
    QString media;
    QStringList tones; // 400, 600 and 800 Hz
    std::unique_ptr<audiotest::HeardAudio> heard;
    std::unique_ptr<MprisClient> client;
    std::unique_ptr<QProcess> player;

    QString tone(const QString& name, int hertz) const {
        return audiotest::generate(
            media, name,
            QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%1*t):s=44100:c=stereo:d=30").arg(hertz),
            {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
    }
    std::unique_ptr<QProcess> start(const QStringList& arguments) const {
        return e2e.start(arguments, e2e.heard());
    }
    // A later start with `arguments`, which hands them over and ends.
    bool command(const QStringList& arguments) const {
        auto later = start(arguments);
        return later->waitForFinished(15000) && later->exitStatus() == QProcess::NormalExit &&
               later->exitCode() == 0;
    }
    // Starts the player and waits until it is on the bus.
    bool startPlayer(const QStringList& arguments) {
        player = start(arguments);
        return audiotest::waitUntil([&] { return client->playerOnBus(); }, 15000);
    }
    bool quitPlayer() {
        client->send(Root, QStringLiteral("Quit"));
        const bool ended = player->waitForFinished(15000) &&
                           player->exitStatus() == QProcess::NormalExit && player->exitCode() == 0;
        player.reset();
        return ended;
    }
    bool hears(int hertz) const { return heard->hears(hertz, 20); }
    bool hearsSilence() const { return heard->hearsSilence(20); }
    void writeAutomaticPlaylist() const {
        const QString folder = e2e.dataFolder();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(audiotest::writeFile(QDir(folder).filePath(QStringLiteral("Default.m3u")),
                                     tones.join(QLatin1Char('\n')).toUtf8() + '\n'));
    }

private slots:
    void initTestCase() {
        if (!qEnvironmentVariableIsSet("ZUNOVO_PRIVATE_BUS"))
            QSKIP("needs dbus-run-session, which gives the test a private session bus");
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        media = e2e.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        for (const int hertz : {400, 600, 800})
            tones << tone(QStringLiteral("%1.wav").arg(hertz), hertz);
        QVERIFY(!tones.contains(QString()));
        heard = std::make_unique<audiotest::HeardAudio>(e2e.heardFile());
        client = std::make_unique<MprisClient>(QStringLiteral("desktop"));
        QVERIFY(client->connected());
    }
    void cleanupTestCase() {
        if (player) {
            player->terminate();
            player->waitForFinished(15000);
        }
        client.reset();
    }

    void theRunningPlayerTakesEachCommand_data() { addCommandRows(RunningPlayerCases); }
    void theRunningPlayerTakesEachCommand() {
        QFETCH(QString, option);
        QFETCH(QString, status);
        QFETCH(int, hertz);
        if (!player) {
            QVERIFY(startPlayer(tones));
            QTRY_COMPARE_WITH_TIMEOUT(client->status(), QStringLiteral("Playing"), 10000);
            QVERIFY(hears(400));
        }
        QVERIFY(command({option}));
        QTRY_COMPARE_WITH_TIMEOUT(client->status(), status, 10000);
        QVERIFY(hertz == 0 ? hearsSilence() : hears(hertz));
    }

    // The running player works in another folder: a relative path is made whole by the start
    // that names it. A name that looks like a command is a file when it says so.
    void aFileNamedLikeACommandIsAFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hertz");
        QTest::newRow("./--play.wav") << QStringList{"./--play.wav"} << "--play.wav" << 1000;
        QTest::newRow("after --") << QStringList{"--", "--next.wav"} << "--next.wav" << 1200;
    }
    void aFileNamedLikeACommandIsAFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QFETCH(int, hertz);
        QVERIFY(player);
        QVERIFY(!tone(name, hertz).isEmpty());
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(media));
        const bool handedOver = command(arguments);
        QDir::setCurrent(before);
        QVERIFY(handedOver);
        QVERIFY(hears(hertz));
        QTRY_COMPARE(client->metadata().value("xesam:url").toString(),
                     QUrl::fromLocalFile(QDir(media).filePath(name)).toString());
        QCOMPARE(client->status(), QStringLiteral("Playing"));
    }

    // Nothing starts, nothing is written, the running player hears nothing of it.
    void helpVersionAndMistakesOnlyPrint_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--play-pause"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Zunovo "
                                 << "";
        QTest::newRow("unknown option") << QStringList{"--rewind", "song.mp3"} << 1 << ""
                                        << "Unknown option 'rewind'";
        QTest::newRow("two commands") << QStringList{"--play", "--stop"} << 1 << ""
                                      << "one command at a time";
    }
    void helpVersionAndMistakesOnlyPrint() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QTemporaryDir fresh;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display: a start that went further than the command line would fail on it.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QLatin1String(folder), fresh.path());
        process.setProcessEnvironment(env);
        process.start(e2e.program(), arguments);
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
        const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString complained = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.contains(output),
                 qPrintable(printed));
        QVERIFY2(error.isEmpty() ? complained.isEmpty() : complained.contains(error),
                 qPrintable(complained));
        QVERIFY(QDir(fresh.path()).isEmpty());
    }

    void quitOverTheBusEndsThePlayerAndSavesTheSettings() {
        QVERIFY(player);
        QFile::remove(e2e.settingsFile());
        QVERIFY(quitPlayer());
        QVERIFY(e2e.settingsText().contains(QStringLiteral("Vol=")));
        QTRY_VERIFY(!client->playerOnBus());
    }

    // With no player running, the command's start plays the automatic playlist as a plain
    // start does, then carries the command out; Stop starts without playing.
    void aStartCarriesOutItsCommand_data() { addCommandRows(StartCases); }
    void aStartCarriesOutItsCommand() {
        QFETCH(QString, option);
        QFETCH(QString, status);
        QFETCH(int, hertz);
        writeAutomaticPlaylist();
        QVERIFY(!player);
        QVERIFY(startPlayer({option}));
        QTRY_COMPARE_WITH_TIMEOUT(client->status(), status, 10000);
        if (hertz > 0)
            QVERIFY(hears(hertz));
        else // no track has started at all
            QCOMPARE(client->metadata().value("mpris:trackid").value<QDBusObjectPath>().path(),
                     QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        QVERIFY(quitPlayer());
    }
};

QTEST_MAIN(RemoteCommandsEndToEnd)
#include "test_remote_commands_bus.moc"
