// The real executable on a real X display: start-up, a second instance, the missing-plugin
// error and the exit.
#include "EndToEndSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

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

private slots:
    void initTestCase() { QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure())); }

    void startsShowsThePlayerWindowAndExits() {
        auto player = start();
        QVERIFY(!x.waitForWindows(MainWindow, 1, 15000).isEmpty());
        QVERIFY(registryText().contains(QStringLiteral("Loaded=True")));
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
};

QTEST_MAIN(StartupEndToEnd)
#include "test_startup_e2e.moc"
