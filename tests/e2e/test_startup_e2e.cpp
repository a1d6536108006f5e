// The real executable on a real X display: start-up, a second instance, the missing-plugin
// error and the exit.
#include "../companion/AudioTestMedia.h"
#include "EndToEndSession.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class StartupEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();

    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) {
        return e2e.start(arguments);
    }

    static bool ends(QProcess& process, int exitCode) {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(15000))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode;
    }

    QString registryText() const {
        return QString::fromUtf8(fileBytes(e2e.configFile(QStringLiteral("registry.ini"))));
    }

    void stop(QProcess& process) {
        process.terminate(); // SIGTERM exits through the program's exit path
        QVERIFY(ends(process, 0));
    }

    // A player whose standard error the test reads, with no logging rule of the user's.
    std::unique_ptr<QProcess> startReadingErrors(const QStringList& arguments = {}) {
        QProcessEnvironment noRules;
        noRules.insert(QStringLiteral("QT_LOGGING_RULES"), QString());
        return e2e.start(arguments, noRules, QProcess::SeparateChannels);
    }

    // Waits until the player's standard error names `path`: with no logging rule, only
    // warnings reach it.
    static bool warnsAbout(QProcess& player, const QString& path, QByteArray& errors) {
        return audiotest::waitUntil(
            [&] {
                errors += player.readAllStandardError();
                return QString::fromUtf8(errors).contains(path);
            },
            15000);
    }

    static int channelDifference(QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }

    // The first picture of a window's _NET_WM_ICON (width, height, then ARGB pixels); null
    // when it has none.
    QImage windowIcon(const QString& window) const {
        const QString text = x.run(QStringLiteral("xprop"),
                                   {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                    QStringLiteral("32c"), QStringLiteral("_NET_WM_ICON")});
        const QStringList values = text.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (values.size() < 2)
            return {};
        const int width = values[0].trimmed().toInt();
        const int height = values[1].trimmed().toInt();
        if (width <= 0 || height <= 0 || values.size() < 2 + width * height)
            return {};
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int i = 0; i < width * height; ++i)
            icon.setPixel(i % width, i / width, values[2 + i].trimmed().toUInt());
        return icon;
    }

private slots:
    void initTestCase() { QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure())); }

    void startsShowsThePlayerWindowAndExits() {
        auto player = start();
        const QStringList shown = x.waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!shown.isEmpty());
        QVERIFY(registryText().contains(QStringLiteral("Loaded=True")));
        // The window manager, taskbar and tray show the program's own icon.
        const QImage icon = windowIcon(shown.constFirst());
        const QImage expected =
            QImage(testsupport::sourceDir() + QStringLiteral("/packaging/zunovo.png"))
                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        QCOMPARE(icon.size(), expected.size());
        // The file has 16 bits a channel: rounded to 8, a channel may differ by one.
        int largest = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                largest =
                    std::max(largest, channelDifference(icon.pixel(x, y), expected.pixel(x, y)));
        QVERIFY2(largest <= 1, "the program's icon");
        e2e.keepScreenshot(QStringLiteral("e2e-startup.png"));

        // A second start ends silently while the first runs.
        auto second = start({e2e.filePath(QStringLiteral("song.mp3"))});
        QVERIFY(ends(*second, 0));
        QCOMPARE(x.windows(MainWindow).size(), 1);
        QCOMPARE(player->state(), QProcess::Running);

        stop(*player);
        const QByteArray settings = fileBytes(e2e.settingsFile());
        QVERIFY(settings.contains("Inst=false"));
        QVERIFY(settings.contains("X="));
    }

    void doubleInstancesBothRunWhenAllowed() {
        QSettings(e2e.settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Sets/Inst"), QStringLiteral("true"));
        auto first = start();
        QVERIFY(!x.waitForWindows(MainWindow, 1, 15000).isEmpty());
        auto second = start();
        QVERIFY(!x.waitForWindows(MainWindow, 2, 15000).isEmpty());
        stop(*second);
        stop(*first);
    }

    void aMissingPluginEndsWithTheErrorAndIsRegisteredAgainWhenBack() {
        const QString plugin = QDir(e2e.install()).filePath(QStringLiteral("Plugins/Olvex_v1.so"));
        const QString away = e2e.filePath(QStringLiteral("Olvex_v1.so"));
        const QString settingsFile = e2e.settingsFile();
        QFile::remove(settingsFile);
        QVERIFY(QFile::rename(plugin, away));

        auto player = start();
        const QStringList boxes = x.waitForWindows(QStringLiteral("Runtime Error 1"), 1, 15000);
        QVERIFY(!boxes.isEmpty());
        e2e.keepScreenshot(QStringLiteral("e2e-runtime-error.png"));
        // Press OK as a user would: focus the box, then Return; a key that arrives before the
        // box takes focus is lost, so press again until the program has ended.
        const QString box = boxes.constFirst();
        for (int attempt = 0; attempt < 10 && player->state() != QProcess::NotRunning; ++attempt) {
            x.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), box,
                       QStringLiteral("key"), QStringLiteral("Return")});
            player->waitForFinished(1000);
        }
        QVERIFY(ends(*player, 1));
        QVERIFY(!registryText().contains(QStringLiteral("Loaded")));
        QVERIFY(!QFile::exists(settingsFile));
        QVERIFY(x.windows(MainWindow).isEmpty());

        QVERIFY(QFile::rename(away, plugin));
        auto again = start();
        QVERIFY(!x.waitForWindows(MainWindow, 1, 15000).isEmpty());
        QVERIFY(registryText().contains(QStringLiteral("Loaded=True")));
        stop(*again);
    }

    // A failure the user meets is a warning on standard error that names the file, shown with
    // no logging rule set.
    void aFailureTheUserMeetsIsAWarningThatNamesTheFile_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a file that will not play") << QStringLiteral("play");
        QTest::newRow("a skin that will not load") << QStringLiteral("skin");
        QTest::newRow("a playlist save that fails") << QStringLiteral("save");
        QTest::newRow("a settings save that fails") << QStringLiteral("settings");
    }
    void aFailureTheUserMeetsIsAWarningThatNamesTheFile() {
        QFETCH(QString, failure);
        QVERIFY(e2e.writeSettings("[List]\nShow=true\n"));
        QStringList arguments;
        QString named;
        const QString brokenSkin =
            QDir(e2e.install()).filePath(QStringLiteral("Skins/Zunovo Broken"));
        const QString automaticPlaylist =
            QDir(e2e.dataFolder()).filePath(QStringLiteral("Default.m3u"));
        if (failure == QLatin1String("play")) {
            named = e2e.filePath(QStringLiteral("noise.mp3"));
            QVERIFY(audiotest::writeFile(named, QByteArray(4096, '\x5a')));
            arguments << named;
        } else if (failure == QLatin1String("skin")) {
            // Sorted after "Zunovo" and before "Zunovo Pocket": the second skin.
            QVERIFY(QDir().mkpath(brokenSkin));
            QVERIFY(audiotest::writeFile(QDir(brokenSkin).filePath(QStringLiteral("Main.bmp")),
                                         "BM not a bitmap"));
            QVERIFY(e2e.writeSettings("[List]\nShow=true\n[Sets]\nSkin=1\n"));
            named = brokenSkin;
        } else if (failure == QLatin1String("settings")) {
            // The settings file cannot be written where a folder holds its name; the exit
            // saves the settings.
            QVERIFY(QFile::remove(e2e.settingsFile()));
            QVERIFY(QDir().mkpath(e2e.settingsFile()));
            named = e2e.settingsFile();
        } else {
            // The automatic playlist cannot be written where a folder holds its name.
            QVERIFY(QDir().mkpath(automaticPlaylist));
            named = automaticPlaylist;
        }
        auto player = startReadingErrors(arguments);
        // Without a settings file to read, the playlist window stays hidden.
        const bool settingsRead = failure != QLatin1String("settings");
        const QStringList lists =
            x.waitForWindows(settingsRead ? PlaylistWindow : MainWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());
        if (failure == QLatin1String("save")) {
            // "List" at (231, 434), 22 x 18, then "&New", which writes the emptied list.
            // Its menu opens at (149, 347) of the playlist window.
            x.xdotool({"windowraise", lists.constFirst()});
            const QPoint list = x.origin(lists.constFirst());
            const QPoint inMenu = list + QPoint(149 + 3, 347 + 3);
            const QImage before = e2e.screen();
            x.click(list + QPoint(231 + 11, 434 + 9));
            QVERIFY(audiotest::waitUntil(
                [&] {
                    const QImage shown = e2e.screen();
                    return !shown.isNull() && shown.pixel(inMenu) != before.pixel(inMenu);
                },
                5000));
            x.key(QStringLiteral("n"));
        }
        // The settings are saved as the program exits: asked once, it is already on its way out.
        const bool exitsFirst = failure == QLatin1String("settings");
        if (exitsFirst)
            player->terminate(); // SIGTERM exits through the program's exit path
        QByteArray errors;
        const bool warned = warnsAbout(*player, named, errors);
        if (exitsFirst)
            QVERIFY(ends(*player, 0));
        else
            stop(*player);
        QDir(brokenSkin).removeRecursively();
        QDir(automaticPlaylist).removeRecursively();
        if (failure == QLatin1String("settings"))
            QDir(e2e.settingsFile()).removeRecursively();
        QVERIFY2(warned, errors.constData());
    }
};

QTEST_MAIN(StartupEndToEnd)
#include "test_startup_e2e.moc"
