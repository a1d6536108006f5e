// The real executable on a real X display: the playlist window's "List" button opens its menu
// above the bottom bar, "Sorting" > "Sort" chosen with the keyboard sorts the list and "Save
// playlist" writes it in the new order; a right click on the player window opens "Main popup",
// whose "Options..." opens the options dialog; Esc closes it and the player windows take
// clicks again.
#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {
const QString MainWindow = QStringLiteral("Zunovo.Main.Window");
const QString PlaylistWindow = QStringLiteral("Zunovo.Playlist.Window");
const QString OptionsDialog = QStringLiteral("Options and preferences...");
constexpr double Audible = 0.05;
constexpr double Silent = 0.001;
} // namespace

class MenusEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;
    QString playlist;
    QString heardFile;

    QString xdo(const QStringList& arguments) const {
        return x->run(QStringLiteral("xdotool"), arguments);
    }
    void clickAt(QPoint p, int button = 1) const {
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        xdo({"click", QString::number(button)});
    }
    void key(const QString& name) const { xdo({"key", name}); }
    QImage screen() const {
        const QString path = root.filePath(QStringLiteral("screen.png"));
        return x->screenshot(path) ? QImage(path).convertToFormat(QImage::Format_RGB32) : QImage();
    }
    double level() const {
        const audiotest::Listening heard = audiotest::HeardAudio(heardFile).listenNow(0.2, 0.3);
        return std::max(heard.left, heard.right);
    }
    // Waits until the screen differs from `before` just inside a menu's corner.
    bool menuOpened(const QImage& before, QPoint corner, QImage& shown) const {
        const QPoint inside = corner + QPoint(3, 3);
        return audiotest::waitUntil(
            [&] {
                shown = screen();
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
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
        const QString tone =
            audiotest::generate(root.path(), QStringLiteral("tone.wav"), audiotest::toneSource(40),
                                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
        QVERIFY(!tone.isEmpty());
        playlist = root.filePath(QStringLiteral("list.m3u"));
        const QByteArray path = tone.toUtf8();
        QVERIFY(audiotest::writeFile(playlist, "#EXTM3U\n#EXTINF:40,Zeta\n" + path +
                                                   "\n#EXTINF:40,alpha\n" + path +
                                                   "\n#EXTINF:40,Mid\n" + path + "\n"));
        // The playlist window is shown from the start.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/zunovo"))));
        QVERIFY(audiotest::writeFile(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")),
                                     "[List]\nShow=true\n"));
        heardFile = root.filePath(QStringLiteral("heard.raw"));
    }
    void cleanupTestCase() { x.reset(); }

    void menusFromButtonsAndRightClicks() {
        QProcessEnvironment heard;
        heard.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        heard.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heardFile);
        auto player = startInstalledPlayer(*x, install, root.path(), {playlist}, heard);
        const QStringList players = x->waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        const QStringList lists = x->waitForWindows(PlaylistWindow, 1, 15000);
        QVERIFY(!lists.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return QFile::exists(heardFile); }, 15000));

        // "List" at (231, 434), 22 x 18: its menu opens 1230 twips left of the button and
        // 1310 above it, at (149, 347) of the playlist window.
        xdo({"windowraise", lists.constFirst()});
        const QPoint list = x->origin(lists.constFirst());
        const QPoint menuCorner = list + QPoint(149, 347);
        const QImage before = screen();
        clickAt(list + QPoint(231 + 11, 434 + 9));
        QImage shown;
        QVERIFY(menuOpened(before, menuCorner, shown));
        shown.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-list-menu.png")));
        // The menu begins at its corner, not before it.
        QCOMPARE(shown.pixel(menuCorner - QPoint(3, 3)), before.pixel(menuCorner - QPoint(3, 3)));
        QCOMPARE(shown.pixel(menuCorner + QPoint(-3, 20)),
                 before.pixel(menuCorner + QPoint(-3, 20)));
        key(QStringLiteral("s")); // &Sorting
        key(QStringLiteral("s")); // &Sort

        // "Sa&ve playlist" from the same menu; its dialog takes the file name typed.
        clickAt(list + QPoint(231 + 11, 434 + 9));
        QVERIFY(menuOpened(before, menuCorner, shown));
        key(QStringLiteral("v"));
        QVERIFY(!x->waitForWindows(QStringLiteral("Save playlist..."), 1, 10000).isEmpty());
        const QString saved = root.filePath(QStringLiteral("sorted.m3u"));
        xdo({"type", "--delay", "10", saved});
        key(QStringLiteral("Return"));
        QVERIFY(audiotest::waitUntil([&] { return titlesIn(saved).size() == 3; }, 10000));
        QCOMPARE(titlesIn(saved), (QStringList{"alpha", "Mid", "Zeta"}));

        // Stopped, then a right click on the player window's title bar: "Main popup".
        const QString main = players.constFirst();
        xdo({"windowraise", main});
        const QPoint origin = x->origin(main);
        clickAt(origin + QPoint(85 + 11, 88 + 9)); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(level() < Silent, 5000);
        clickAt(origin + QPoint(200, 7), 3);
        key(QStringLiteral("o")); // &Options...
        QVERIFY(!x->waitForWindows(OptionsDialog, 1, 10000).isEmpty());
        key(QStringLiteral("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(x->windows(OptionsDialog).isEmpty(), 10000);

        // The windows are enabled again: Play plays.
        xdo({"windowraise", main});
        clickAt(origin + QPoint(39 + 11, 88 + 9));
        QTRY_VERIFY_WITH_TIMEOUT(level() > Audible, 5000);

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(MenusEndToEnd)
#include "test_menus_e2e.moc"
