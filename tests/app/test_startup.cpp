// Start-up: binding the companion by class name, the runtime error, the second instance,
// the splash and its hand-over to the player window; what the start and a later start's
// hand-over play, heard through SDL's disk driver.
#include "../playback/PlaybackWorld.h"
#include "TestSupport.h"
#include "app/ExitProgram.h"
#include "app/InstanceGuard.h"
#include "app/MprisPlayer.h"
#include "app/PlayerApp.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "companion/ClassRegistry.h"
#include "playback/MainTimer.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "settings/CompanionRegistration.h"
#include "settings/RegistrationFlag.h"
#include "windows/PlayerWindow.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {
struct SeenBox {
    QString title;
    QString text;
};

// Reads and closes the next message box.
void answerMessageBox(SeenBox& seen) {
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return answerMessageBox(seen);
        seen = {box->windowTitle(), box->text()};
        box->accept();
    });
}

// An extended M3U list of `paths`, each titled by its file name.
QByteArray m3u(const QStringList& paths) {
    QByteArray text = "#EXTM3U\n";
    for (const QString& path : paths)
        text += "#EXTINF:10," + QFileInfo(path).fileName().toUtf8() + "\n" + path.toUtf8() + "\n";
    return text;
}

// The pictures of the title line, bit rate, frequency and both channel lamps.
QList<QImage> shownTrack(PlayerWindow& main) {
    return {main.titleText()->picture(), main.bitrateText()->picture(),
            main.frequencyText()->picture(), main.monoLamp()->picture(),
            main.stereoLamp()->picture()};
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir shared;
    QString media;
    std::unique_ptr<audiotest::HeardAudio> heard;

    // Ten seconds of a sine at `hertz`, as WAV, or with `mp3Kbits` as MP3 at that rate.
    QString tone(const QString& name, int hertz, int mp3Kbits = 0) const {
        const QString source =
            QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%1*t):s=44100:c=stereo:d=10").arg(hertz);
        if (mp3Kbits == 0)
            return audiotest::generate(media, name, source, {"-c:a", "pcm_s16le"});
        return audiotest::generate(
            media, name, source,
            {"-c:a", "libmp3lame", "-b:a", QStringLiteral("%1k").arg(mp3Kbits)});
    }

    // Starts as the program does with `files` on the command line: binding, then the splash
    // window's load.
    static bool startWith(playbacktest::World& w, const QStringList& files) {
        InstanceGuard guard(
            QStringLiteral("zunovo-start-%1").arg(QCoreApplication::applicationPid()));
        StartRequest request{.files = files};
        return LoadSplash(w.app->settingsContext(), w.app->splash, guard, request);
    }

private slots:
    void initTestCase() {
        QVERIFY(shared.isValid());
        media = shared.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        heard =
            std::make_unique<audiotest::HeardAudio>(playbacktest::listenThroughDisk(shared.path()));
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/empty.mp3"), {}));
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/text.mp3"), "no audio at all\n"));
        for (const auto& [name, hertz] : {std::pair{"low.wav", 500}, std::pair{"high.wav", 1500}})
            QVERIFY(!tone(QLatin1String(name), hertz).isEmpty());
        QVERIFY(!tone(QStringLiteral("fast.mp3"), 1000, 128).isEmpty());
    }

    void firstStartRegistersAndCreatesEveryObject() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root);
        QVERIFY(app);
        QVERIFY(app->companion.complete());
        QCOMPARE(RegistrationFlag().Loaded(), QStringLiteral("True"));
        for (const QString& cls : ClassRegistry::companionClasses())
            QCOMPARE(ClassRegistry().libraryFor(cls), testsupport::pluginPath());
    }

    void aCompanionThatCannotBeBoundShowsTheErrorAndForgetsTheFlag() {
        QTemporaryDir root;
        testsupport::useTemporaryXdg(root);
        // Registered once, but no library where the program looks for it.
        RegistrationFlag().setLoaded(QStringLiteral("True"));
        QTemporaryDir elsewhere;
        PlayerApp app(elsewhere.path());
        SeenBox seen;
        answerMessageBox(seen);
        QVERIFY(!BindCompanion(app.settingsContext()));
        QCOMPARE(seen.title, QStringLiteral("Runtime Error 1"));
        QCOMPARE(seen.text, QStringLiteral("Failed to load:  \n") + elsewhere.path() +
                                QStringLiteral("/Plugins/Olvex_v1.so"));
        QVERIFY(RegistrationFlag().Loaded().isEmpty());
        QVERIFY(!QFile::exists(QDir(root.path()).filePath("config/zunovo/zunovo.ini")));

        // With the library where it belongs, the next start registers it again.
        PlayerApp again(testsupport::buildDir());
        QVERIFY(BindCompanion(again.settingsContext()));
        QCOMPARE(RegistrationFlag().Loaded(), QStringLiteral("True"));
    }

    void registrationEntryPointsOfAMissingLibraryDoNothing() {
        QTemporaryDir root;
        testsupport::useTemporaryXdg(root);
        CallRegServer(nullptr, root.filePath("nothing.so"), true);
        CallRegServer(nullptr, root.filePath("nothing.so"), false);
        CallRegServer(nullptr, testsupport::pluginPath(), true);
        QCOMPARE(ClassRegistry().libraryFor("Olvex_v1.clsReg"), testsupport::pluginPath());
        CallRegServer(nullptr, testsupport::pluginPath(), false);
        QVERIFY(ClassRegistry().libraryFor("Olvex_v1.clsReg").isEmpty());
    }

    void aSecondInstanceHandsOverItsArgument() {
        const QString name =
            QStringLiteral("zunovo-test-%1").arg(QCoreApplication::applicationPid());
        InstanceGuard first(name);
        QVERIFY(first.listen());
        QSignalSpy received(&first, &InstanceGuard::requestReceived);
        InstanceGuard second(name);
        QVERIFY(second.otherInstanceRunning());
        QVERIFY(!second.listen());
        // Every argument, in order, as a desktop passes several selected files.
        const QStringList arguments{QStringLiteral("/music/ä b.mp3"),
                                    QStringLiteral("/music/list.m3u"),
                                    QStringLiteral("/music/with\nbreak.wav"),
                                    QStringLiteral("\uFEFF starts like a byte order mark.mp3")};
        QVERIFY(second.handOver({.files = arguments}));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).value<StartRequest>(), StartRequest{.files = arguments});
        // A single argument arrives as it always did.
        QVERIFY(second.handOver({.files = {QStringLiteral("/music/one.mp3")}}));
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(received.at(1).at(0).value<StartRequest>().files, QStringList{"/music/one.mp3"});
    }

    void settingsDecideSplashAndSecondInstance_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("otherRunning");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("splashShown");
        QTest::newRow("no settings") << QByteArray() << false << true << false;
        QTest::newRow("no settings, second") << QByteArray() << true << false << false;
        QTest::newRow("splash") << QByteArray("[Sets]\nSplash=true\n") << false << true << true;
        QTest::newRow("capital True is not true")
            << QByteArray("[Sets]\nSplash=True\n") << false << true << false;
        QTest::newRow("double instances")
            << QByteArray("[Sets]\nInst=true\n") << true << true << false;
    }
    void settingsDecideSplashAndSecondInstance() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, otherRunning);
        QFETCH(bool, goesOn);
        QFETCH(bool, splashShown);
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, ini);
        QVERIFY(app);
        const QString name =
            QStringLiteral("zunovo-splash-%1").arg(QCoreApplication::applicationPid());
        InstanceGuard other(name);
        if (otherRunning)
            QVERIFY(other.listen());
        InstanceGuard guard(name);
        StartRequest request;
        QCOMPARE(LoadSplash(app->settingsContext(), app->splash, guard, request), goesOn);
        if (!goesOn)
            return;
        QCOMPARE(app->splashWindow().isVisible(), splashShown);
        if (splashShown)
            QVERIFY(!app->splashWindow().dateLabel()->text().isEmpty());
        QVERIFY(app->splashWindow().mask().contains(QPoint(152, 104)));
        QVERIFY(!app->splashWindow().mask().contains(QPoint(2, 2)));
        QVERIFY(app->splashWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theThirdTickShowsThePlayerWindow() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nSplash=true\n");
        QVERIFY(app);
        InstanceGuard guard(
            QStringLiteral("zunovo-tick-%1").arg(QCoreApplication::applicationPid()));
        StartRequest request;
        QVERIFY(LoadSplash(app->settingsContext(), app->splash, guard, request));
        // A click hides the splash; the hand-over still comes on the third tick.
        QTest::mouseClick(app->splashWindow().splashLabel(), Qt::LeftButton);
        QVERIFY(!app->splashWindow().isVisible());
        SplashTick(app->settingsContext(), app->splash);
        SplashTick(app->settingsContext(), app->splash);
        QVERIFY(!app->playerWindow().isVisible());
        SplashTick(app->settingsContext(), app->splash);
        QVERIFY(app->playerWindow().isVisible());
        QVERIFY(!app->hasSplash());
        QCOMPARE(app->playerWindow().windowTitle(), QStringLiteral("Zunovo.Main.Window"));
        QCOMPARE(app->playerWindow().size(), QSize(275, 116));
    }

    // A desktop may end its session while the splash still shows: the settings are not applied
    // yet, the windows not placed. A save asked for meanwhile (a volume set over the bus)
    // writes nothing, and the exit saves the stored values, not defaults; once the hand-over
    // has applied them, an exit saves what the user changed as always.
    void noSaveBeforeTheHandOverWritesOverTheStoredSettings() {
        QTemporaryDir root;
        const QByteArray stored = "[Sets]\nX=6510\nY=3000\nSnap=true\nIcon=4\nSplash=true\n";
        auto app = testsupport::boundPlayer(root, stored);
        QVERIFY(app);
        QFile file(QDir(qEnvironmentVariable("XDG_CONFIG_HOME"))
                       .filePath(QStringLiteral("zunovo/zunovo.ini")));
        const auto text = [&file] {
            file.open(QIODevice::ReadOnly);
            const QByteArray all = file.readAll();
            file.close();
            return all;
        };
        InstanceGuard guard(
            QStringLiteral("zunovo-exit-%1").arg(QCoreApplication::applicationPid()));
        StartRequest request;
        QVERIFY(LoadSplash(app->settingsContext(), app->splash, guard, request));
        app->playbackContext().saveSettings();
        QCOMPARE(text(), stored);
        ExitProgram(app->settingsContext());
        const QByteArray kept = text();
        QVERIFY2(kept.contains("X=6510") && kept.contains("Y=3000"), kept.constData());
        QVERIFY2(kept.contains("Snap=true") && kept.contains("Icon=4"), kept.constData());

        for (int tick = 0; tick < 3; ++tick)
            SplashTick(app->settingsContext(), app->splash);
        QVERIFY(app->playerWindow().isVisible());
        app->playerWindow().move(100, 50);
        ExitProgram(app->settingsContext());
        const QByteArray saved = text();
        QVERIFY2(saved.contains("X=1500") && saved.contains("Y=750"), saved.constData());
        QVERIFY2(saved.contains("Snap=true") && saved.contains("Icon=4"), saved.constData());
    }

    // A file on the command line is heard at the stored volume, or muted, from its first
    // sample: not at the thumb's default until the hand-over has loaded the settings.
    void theStoredVolumeIsHeardFromTheFirstSample_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("muted");
        // 1947 twips: 45 % of the thumb's travel.
        QTest::newRow("volume 45 %") << QByteArray("[Sets]\nVol=1947\n") << false;
        QTest::newRow("volume 45 %, muted")
            << QByteArray("[Sets]\nVol=1947\n[List]\nMute=true\n") << true;
    }
    void theStoredVolumeIsHeardFromTheFirstSample() {
        QFETCH(QByteArray, ini);
        QFETCH(bool, muted);
        QTemporaryDir root;
        playbacktest::World w(root, ini);
        QVERIFY(w.ok());
        const qint64 before = heard->frames();
        QVERIFY(startWith(w, {media + QStringLiteral("/high.wav")}));
        QCOMPARE(w.mci().Playstate(), 1);
        if (muted) {
            const audiotest::Listening start = heard->listen(before, 0.0, 1.0);
            QVERIFY2(std::max(start.left, start.right) < 0.001, "muted from the first sample");
            return;
        }
        const qint64 onset = heard->onset(before);
        QVERIFY(onset >= 0);
        const audiotest::Listening start = heard->listen(onset, 0.0, 0.1);
        StartMainWindow(w.app->settingsContext()); // the hand-over loads every setting
        QCOMPARE(w.mci().Volume(), 45);
        const audiotest::Listening stored = heard->listenNow(0.1, 0.2);
        QVERIFY2(stored.left > 0.005, "heard after the hand-over");
        QVERIFY2(std::abs(start.left / stored.left - 1.0) < 0.15,
                 qPrintable(QStringLiteral("first 100 ms at %1, at the stored volume %2")
                                .arg(start.left)
                                .arg(stored.left)));
    }

    // A track that ends while the splash still shows goes on as the stored repeat says: the
    // one entry of the list again, heard without a stop. The end-of-track rules hold from the
    // first track, not from the hand-over on.
    void theStoredRepeatHoldsBeforeTheHandOver() {
        QTemporaryDir root;
        playbacktest::World w(root, "[List]\nLoop=true\n");
        QVERIFY(w.ok());
        const QString shortTone = audiotest::generate(
            media, QStringLiteral("short.wav"),
            QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*1000*t):s=44100:c=stereo:d=0.5"),
            {"-c:a", "pcm_s16le"});
        QVERIFY(!shortTone.isEmpty());
        const qint64 before = heard->frames();
        QVERIFY(startWith(w, {shortTone}));
        const qint64 onset = heard->onset(before);
        QVERIFY(onset >= 0);
        // Three times the track's length, the main timer ticking as it does under the splash.
        QVERIFY(audiotest::waitUntil(
            [&] {
                MainTimerTick(w.app->playbackContext());
                return heard->frames() >= onset + 3 * audiotest::rate / 2;
            },
            10000));
        const audiotest::Listening again = heard->listen(onset, 1.1, 0.3);
        QVERIFY2(again.left > 0.05, "the one entry is heard again after its end");
    }

    // A list given at start whose first entries cannot be played starts the first entry
    // that can, and it is heard; when none can, nothing plays and the start goes on.
    void theFirstPlayableEntryOfAStartPlays_data() {
        QTest::addColumn<QString>("given"); // "playlist", "automatic" or "files"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("plays"); // 1-based; 0: nothing
        QTest::addColumn<int>("hertz");
        const QStringList missingThenEmpty{"gone.wav", "empty.mp3", "low.wav", "high.wav"};
        QTest::newRow("playlist, missing and empty first")
            << "playlist" << missingThenEmpty << 3 << 500;
        QTest::newRow("automatic playlist, missing and empty first")
            << "automatic" << missingThenEmpty << 3 << 500;
        QTest::newRow("automatic playlist, not audio first")
            << "automatic" << QStringList{"text.mp3", "high.wav"} << 2 << 1500;
        QTest::newRow("files, not audio first")
            << "files" << QStringList{"text.mp3", "high.wav"} << 2 << 1500;
        QTest::newRow("playlist, none plays")
            << "playlist" << QStringList{"gone.wav", "empty.mp3", "text.mp3"} << 0 << 0;
    }
    void theFirstPlayableEntryOfAStartPlays() {
        QFETCH(QString, given);
        QFETCH(QStringList, entries);
        QFETCH(int, plays);
        QFETCH(int, hertz);
        for (QString& entry : entries)
            entry = QDir(media).filePath(entry);
        QTemporaryDir root;
        playbacktest::World w(root);
        QVERIFY(w.ok());
        QStringList arguments = entries;
        if (given != QLatin1String("files")) {
            const QString list = given == QLatin1String("automatic")
                                     ? automaticPlaylistPath(w.app->playlistContext())
                                     : root.filePath(QStringLiteral("list.m3u"));
            QVERIFY(QDir().mkpath(QFileInfo(list).path()));
            QVERIFY(audiotest::writeFile(list, m3u(entries)));
            arguments = given == QLatin1String("automatic") ? QStringList() : QStringList{list};
        }
        QVERIFY(startWith(w, arguments));
        QCOMPARE(w.list().count(), int(entries.size()));
        if (plays == 0) {
            QCOMPARE(w.mci().Playstate(), 0);
            return;
        }
        QCOMPARE(w.mci().Playstate(), 1);
        QCOMPARE(w.mci().FileName(), entries.at(plays - 1));
        QCOMPARE(w.app->playlist().cursor().track, long(plays));
        QCOMPARE(w.list().selected(), plays);
        QVERIFY(heard->hears(hertz));
    }

    // A later start hands over a file that cannot be played while a track plays: the track
    // plays on, and the title line with its length, the bit rate, frequency and lamps and
    // what the desktop's media controls are told all stay with it. The failure is logged
    // with the file's path; pausing and resuming still work on the playing track.
    void aFileThatCannotPlayHandedOverLeavesThePlayingTrackShown_data() {
        QTest::addColumn<QString>("broken");
        QTest::newRow("missing") << QStringLiteral("gone.mp3");
        QTest::newRow("empty") << QStringLiteral("empty.mp3");
        QTest::newRow("not audio") << QStringLiteral("text.mp3");
    }
    void aFileThatCannotPlayHandedOverLeavesThePlayingTrackShown() {
        QFETCH(QString, broken);
        broken = QDir(media).filePath(broken);
        QTemporaryDir root;
        playbacktest::World w(root);
        QVERIFY(w.ok());
        QObject exported;
        MprisPlayer mpris(exported, w.pb(), [](const QVariantMap&) {});
        const QString playing = media + QStringLiteral("/fast.mp3");
        QVERIFY(startWith(w, {playing}));
        QVERIFY(heard->hears(1000));
        MainTimerTick(w.pb());
        PlayerWindow& main = w.main();
        const QString title =
            QStringLiteral("fast (%1)").arg(w.app->companion.oFiles->gettime("10"));
        QVERIFY(w.shows(main.titleText(), title));
        QVERIFY(w.shows(main.bitrateText(), QStringLiteral("128")));
        const QList<QImage> shown = shownTrack(main);
        const QVariantMap announced = mpris.metadata();
        QCOMPARE(announced.value("xesam:url").toString(), QUrl::fromLocalFile(playing).toString());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(broken)));
        HandleHandOver(w.pb(), StartRequest{.files = {broken}});
        MainTimerTick(w.pb());
        w.app->skin.ApplySkin(); // a skin change reads the stream facts again
        QCOMPARE(w.mci().FileName(), playing);
        QCOMPARE(w.mci().Playstate(), 1);
        QVERIFY(w.shows(main.titleText(), title));
        QVERIFY(shownTrack(main) == shown);
        QCOMPARE(mpris.metadata(), announced);
        QVERIFY(heard->hears(1000));

        w.transport().PauseResume();
        QCOMPARE(w.mci().Playstate(), 2);
        w.transport().PauseResume();
        QCOMPARE(w.mci().Playstate(), 1);
        QVERIFY(heard->hears(1000));
    }

    void associationAtStartCoversEveryType() {
        QTemporaryDir root;
        auto app = testsupport::boundPlayer(root, "[Sets]\nAssoc=true\n");
        QVERIFY(app);
        StartMainWindow(app->settingsContext());
        QFile entry(QDir(root.path()).filePath("data/applications/zunovo.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        for (const char* type : {"audio/mpeg", "audio/x-wav", "audio/x-ms-wma", "audio/midi",
                                 "audio/x-mpegurl", "audio/x-scpls"})
            QVERIFY2(text.contains(type), type);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
