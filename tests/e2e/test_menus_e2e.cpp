// The real executable on a real X display: the playlist window's "List" button opens its menu
// above the bottom bar, "Sorting" > "Sort" chosen with the keyboard sorts the list and "Save
// playlist" writes it in the new order; a right click on the player window opens "Main popup",
// whose "Options..." opens the options dialog; Esc closes it and the player windows take
// clicks again.
#include "../companion/AudioTestMedia.h"
#include "EndToEndSession.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

const QString OptionsDialog = QStringLiteral("Options and preferences...");

class MenusEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();
    QString playlist;

    // Waits until the screen differs from `before` just inside a menu's corner.
    bool menuOpened(const QImage& before, QPoint corner, QImage& shown) const {
        const QPoint inside = corner + QPoint(3, 3);
        return audiotest::waitUntil(
            [&] {
                shown = e2e.screen();
                return !shown.isNull() && shown.pixel(inside) != before.pixel(inside);
            },
            5000);
    }
    QStringList titlesIn(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList titles;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("#EXTINF:")))
                titles << line.section(QLatin1Char(','), 1).trimmed();
        return titles;
    }

private slots:
    void initTestCase() {
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        const QString tone =
            audiotest::generate(e2e.path(), QStringLiteral("tone.wav"), audiotest::toneSource(40),
                                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
        QVERIFY(!tone.isEmpty());
        playlist = e2e.filePath(QStringLiteral("list.m3u"));
        const QByteArray path = tone.toUtf8();
        QVERIFY(audiotest::writeFile(playlist, "#EXTM3U\n#EXTINF:40,Zeta\n" + path +
                                                   "\n#EXTINF:40,alpha\n" + path +
                                                   "\n#EXTINF:40,Mid\n" + path + "\n"));
        // The playlist window is shown from the start.
        QVERIFY(e2e.writeSettings("[List]\nShow=true\n"));
    }

    void menusFromButtonsAndRightClicks() {
        auto player = e2e.start({playlist}, e2e.heard());
        const QStringList players = x.waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        const QStringList lists = x.waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return QFile::exists(e2e.heardFile()); }, 15000));

        // "List" at (231, 434), 22 x 18: its menu opens 1230 twips left of the button and
        // 1310 above it, at (149, 347) of the playlist window.
        x.xdotool({"windowraise", lists.constFirst()});
        const QPoint list = x.origin(lists.constFirst());
        const QPoint menuCorner = list + QPoint(149, 347);
        const QImage before = e2e.screen();
        x.click(list + QPoint(231 + 11, 434 + 9));
        QImage shown;
        QVERIFY(menuOpened(before, menuCorner, shown));
        shown.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-list-menu.png")));
        // The menu begins at its corner, not before it.
        QCOMPARE(shown.pixel(menuCorner - QPoint(3, 3)), before.pixel(menuCorner - QPoint(3, 3)));
        QCOMPARE(shown.pixel(menuCorner + QPoint(-3, 20)),
                 before.pixel(menuCorner + QPoint(-3, 20)));
        x.key(QStringLiteral("s")); // &Sorting
        x.key(QStringLiteral("s")); // &Sort

        // "Sa&ve playlist" from the same menu; its dialog takes the file name typed.
        x.click(list + QPoint(231 + 11, 434 + 9));
        QVERIFY(menuOpened(before, menuCorner, shown));
        x.key(QStringLiteral("v"));
        QVERIFY(!x.waitForWindows(QStringLiteral("Save playlist..."), 1, 10000).isEmpty());
        const QString saved = e2e.filePath(QStringLiteral("sorted.m3u"));
        x.xdotool({"type", "--delay", "10", saved});
        x.key(QStringLiteral("Return"));
        QVERIFY(audiotest::waitUntil([&] { return titlesIn(saved).size() == 3; }, 10000));
        QCOMPARE(titlesIn(saved), (QStringList{"alpha", "Mid", "Zeta"}));

        // Stopped, then a right click on the player window's title bar: "Main popup".
        const QString main = players.constFirst();
        x.xdotool({"windowraise", main});
        const QPoint origin = x.origin(main);
        x.click(origin + QPoint(85 + 11, 88 + 9)); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() < audiotest::Silent, 5000);
        x.click(origin + QPoint(200, 7), 3);
        x.key(QStringLiteral("o")); // &Options...
        QVERIFY(!x.waitForWindows(OptionsDialog, 1, 10000).isEmpty());
        x.key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(x.windows(OptionsDialog).isEmpty(), 10000);

        // The windows are enabled again: Play plays.
        x.xdotool({"windowraise", main});
        x.click(origin + QPoint(39 + 11, 88 + 9));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() > audiotest::Audible, 5000);

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(MenusEndToEnd)
#include "test_menus_e2e.moc"
