// The real executable on a real X display with a window manager: the player window dragged by
// its free area takes the playlist window along (seen in screenshots) and its new place is
// saved; dragged to 10 pixels from the screen's right edge it snaps to it; its shade button
// leaves a 14-pixel strip; Minimize (this desktop has no notification area) puts it into the
// taskbar, and activating it there brings both windows back, still shaded. A dialog that the
// window manager minimises comes back on a click on the player windows.
#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QtTest>

namespace {
const QString MainWindow = QStringLiteral("Zunovo.Main.Window");
const QString PlaylistWindow = QStringLiteral("Zunovo.Playlist.Window");
const QString AboutDialog = QStringLiteral("About Zunovo");

} // namespace

class WindowsEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;

    QString xdo(const QStringList& arguments) const {
        return x->run(QStringLiteral("xdotool"), arguments);
    }
    void moveTo(QPoint p) const {
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    }
    void clickAt(QPoint p) const {
        moveTo(p);
        xdo({"click", "1"});
    }
    // A left-button drag on the screen, in small steps as a hand moves.
    void drag(QPoint from, QPoint to) const {
        moveTo(from);
        xdo({"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            moveTo(from + (to - from) * step / 8);
        xdo({"mouseup", "1"});
    }
    QImage screen() const {
        const QString path = root.filePath(QStringLiteral("screen.png"));
        return x->screenshot(path) ? QImage(path).convertToFormat(QImage::Format_RGB32) : QImage();
    }
    QSize sizeOf(const QString& window) const {
        const QString geometry = xdo({"getwindowgeometry", "--shell", window});
        QSize size;
        for (const QString& line : geometry.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("WIDTH=")))
                size.setWidth(line.mid(6).toInt());
            if (line.startsWith(QLatin1String("HEIGHT=")))
                size.setHeight(line.mid(7).toInt());
        }
        return size;
    }
    QString settingsText() const {
        QFile file(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase() {
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
        // At (200, 200) with the playlist shown and snapping on.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/zunovo"))));
        QFile settings(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Sets]\nX=3000\nY=3000\nSnap=true\n[List]\nShow=true\n");
    }
    void cleanupTestCase() { x.reset(); }

    void dragSnapShadeMinimise() {
        auto player = startInstalledPlayer(*x, install, root.path(), {});
        const QStringList players = x->waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        const QStringList lists = x->waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());
        const QString main = players.constFirst();
        const QString list = lists.constFirst();
        QVERIFY(audiotest::waitUntil([&] { return x->origin(main) == QPoint(200, 200); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x->origin(list) == QPoint(475, 200); }, 5000));

        // A click on the free title bar first, so that both windows look as they will while
        // dragged.
        const QPoint grab(120, 6);
        clickAt(QPoint(200, 200) + grab);
        QThread::msleep(300);
        const QImage before = screen();
        const QImage playerLook = before.copy(QRect(QPoint(200, 200), QSize(275, 116)));
        const QImage listLook = before.copy(QRect(QPoint(475, 200), QSize(275, 464)));

        drag(QPoint(200, 200) + grab, QPoint(300, 260) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x->origin(main) == QPoint(300, 260); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x->origin(list) == QPoint(575, 260); }, 5000));
        QImage after;
        QVERIFY(audiotest::waitUntil(
            [&] {
                after = screen();
                return after.copy(QRect(QPoint(300, 260), QSize(275, 116))) == playerLook &&
                       after.copy(QRect(QPoint(575, 260), QSize(275, 464))) == listLook;
            },
            5000));
        after.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-dragged.png")));
        QVERIFY(audiotest::waitUntil(
            [&] { return settingsText().contains(QStringLiteral("X=4500")); }, 5000));
        QVERIFY(settingsText().contains(QStringLiteral("Y=3900")));

        // 10 pixels short of the right edge: against it.
        const int screenWidth = before.width();
        drag(QPoint(300, 260) + grab, QPoint(screenWidth - 275 - 10, 260) + grab);
        QVERIFY(audiotest::waitUntil(
            [&] { return x->origin(main) == QPoint(screenWidth - 275, 260); }, 5000));

        // Shaded: the top strip of the window.
        const QPoint origin(screenWidth - 275, 260);
        clickAt(origin + QPoint(254 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return sizeOf(main) == QSize(275, 14); }, 5000));
        QImage strip;
        QVERIFY(audiotest::waitUntil(
            [&] {
                strip = screen().copy(QRect(origin, QSize(275, 14)));
                // Left of the title bar's buttons, nothing has changed.
                return strip.copy(0, 0, 240, 14) == playerLook.copy(0, 0, 240, 14);
            },
            5000));
        QVERIFY(screen().copy(QRect(origin + QPoint(0, 14), QSize(275, 20))) !=
                playerLook.copy(0, 14, 275, 20));

        // Minimize: into the taskbar; activated there, both windows come back.
        clickAt(origin + QPoint(244 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x->windows(MainWindow).isEmpty(); }, 5000));
        QVERIFY(x->windows(PlaylistWindow).isEmpty());
        xdo({"windowactivate", main});
        QVERIFY(!x->waitForWindows(MainWindow, 1, 5000).isEmpty());
        QVERIFY(!x->waitForWindows(PlaylistWindow, 1, 5000).isEmpty());
        QCOMPARE(sizeOf(main), QSize(275, 14));

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }

    // The window manager offers a minimise button on the dialogs all the same. A dialog
    // minimised with it has no taskbar entry, but a click on either player window brings it
    // back; closed, it gives the windows back.
    void aMinimisedDialogComesBackOnAClick() {
        QVERIFY(audiotest::writeFile(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")),
                                     "[Sets]\nX=3000\nY=3000\n[List]\nShow=true\n"));
        auto player = startInstalledPlayer(*x, install, root.path(), {});
        const QStringList players = x->waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        const QStringList lists = x->waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());
        const QString main = players.constFirst();
        const QPoint mainAt = x->origin(main);
        const QPoint listAt = x->origin(lists.constFirst());

        clickAt(mainAt + QPoint(253, 96)); // the About hot spot
        const QStringList abouts = x->waitForWindows(AboutDialog, 1, 10000);
        QVERIFY(!abouts.isEmpty());
        const QString about = abouts.constFirst();
        for (const QPoint& click : {mainAt + QPoint(120, 6), listAt + QPoint(120, 6)}) {
            xdo({"windowminimize", "--sync", about});
            QVERIFY(audiotest::waitUntil([&] { return x->windows(AboutDialog).isEmpty(); }, 5000));
            clickAt(click);
            QVERIFY(!x->waitForWindows(AboutDialog, 1, 5000).isEmpty());
        }
        x->screenshot(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-recalled.png")));

        // Closed, the player answers its buttons again.
        xdo({"windowactivate", "--sync", about});
        xdo({"key", "--window", about, "Escape"});
        QVERIFY(audiotest::waitUntil([&] { return x->windows(AboutDialog).isEmpty(); }, 5000));
        clickAt(mainAt + QPoint(254 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return sizeOf(main) == QSize(275, 14); }, 5000));

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(WindowsEndToEnd)
#include "test_windows_e2e.moc"
