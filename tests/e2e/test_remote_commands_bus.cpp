// The real executable on a private session bus: commands given to a later start reach the
// running player and are heard; --help, --version and a mistyped option only print; a start
// carries out its own command; Quit over the bus ends the player through its exit.
#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "MprisClient.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace mpristest;

namespace {
QString settingsText(const QString& root) {
    QFile file(QDir(root).filePath(QStringLiteral("config/zunovo/zunovo.ini")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class RemoteCommandsEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;
    QString media;
    QString runtime;   // XDG_RUNTIME_DIR of the players: their socket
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
    QProcessEnvironment environment() const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), root.filePath(QStringLiteral("heard.raw")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        return env;
    }
    std::unique_ptr<QProcess> start(const QStringList& arguments) const {
        return startInstalledPlayer(*x, install, root.path(), arguments, environment());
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
        const QString folder = root.filePath(QStringLiteral("data/zunovo"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(audiotest::writeFile(QDir(folder).filePath(QStringLiteral("Default.m3u")),
                                     tones.join(QLatin1Char('\n')).toUtf8() + '\n'));
    }

private slots:
    void initTestCase() {
        if (!qEnvironmentVariableIsSet("ZUNOVO_PRIVATE_BUS"))
            QSKIP("needs dbus-run-session, which gives the test a private session bus");
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
        media = root.filePath(QStringLiteral("media"));
        runtime = root.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(media) && QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const int hertz : {400, 600, 800})
            tones << tone(QStringLiteral("%1.wav").arg(hertz), hertz);
        QVERIFY(!tones.contains(QString()));
        heard = std::make_unique<audiotest::HeardAudio>(root.filePath(QStringLiteral("heard.raw")));
        client = std::make_unique<MprisClient>(QStringLiteral("desktop"));
        QVERIFY(client->connected());
    }
    void cleanupTestCase() {
        if (player) {
            player->terminate();
            player->waitForFinished(15000);
        }
        client.reset();
        x.reset();
    }

    void theRunningPlayerTakesEachCommand_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("hertz"); // 0: silence
        // In order: each row starts where the one before left the player.
        QTest::newRow("pause") << "--pause"
                               << "Paused" << 0;
        QTest::newRow("pause again keeps it paused") << "--pause"
                                                     << "Paused" << 0;
        QTest::newRow("play resumes") << "--play"
                                      << "Playing" << 400;
        QTest::newRow("next") << "--next"
                              << "Playing" << 600;
        QTest::newRow("previous") << "--previous"
                                  << "Playing" << 400;
        QTest::newRow("play-pause pauses") << "--play-pause"
                                           << "Paused" << 0;
        QTest::newRow("play-pause resumes") << "--play-pause"
                                            << "Playing" << 400;
        QTest::newRow("stop") << "--stop"
                              << "Stopped" << 0;
        QTest::newRow("play starts the selected entry") << "--play"
                                                        << "Playing" << 400;
    }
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
        process.start(QDir(install).filePath(QStringLiteral("zunovo")), arguments);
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
        QFile::remove(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        QVERIFY(quitPlayer());
        QVERIFY(settingsText(root.path()).contains(QStringLiteral("Vol=")));
        QTRY_VERIFY(!client->playerOnBus());
    }

    // With no player running, the command's start plays the automatic playlist as a plain
    // start does, then carries the command out; Stop starts without playing.
    void aStartCarriesOutItsCommand_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("hertz");
        QTest::newRow("play") << "--play"
                              << "Playing" << 400;
        QTest::newRow("next") << "--next"
                              << "Playing" << 600;
        QTest::newRow("stop") << "--stop"
                              << "Stopped" << 0;
        QTest::newRow("pause") << "--pause"
                               << "Stopped" << 0;
    }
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
