// The real executable on a real X display: the skin browser opened from the player window's
// right-click menu, the second skin picked with the Down key, and the player window on the
// screen compared with that skin's composition from its sheet files.
#include "../companion/AudioTestMedia.h"
#include "../skin/ExpectedWindows.h"
#include "InstalledPlayer.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {
const QString MainWindow = QStringLiteral("Zunovo.Main.Window");
const QString SkinBrowser = QStringLiteral("Skin browser");
// The title line: what it shows is the program's text, not the skin's picture.
const QRect TitleLine(111, 27, 154, 6);

// The player window's pixels with the title line blanked.
QImage withoutTitleLine(QImage image) {
    for (int y = TitleLine.top(); y <= TitleLine.bottom(); ++y)
        for (int x = TitleLine.left(); x <= TitleLine.right(); ++x)
            image.setPixel(x, y, 0xff000000);
    return image;
}
} // namespace

class SkinBrowserEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;

    QString xdo(const QStringList& arguments) const {
        return x->run(QStringLiteral("xdotool"), arguments);
    }
    void clickAt(QPoint p, int button) const {
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
        xdo({"click", QString::number(button)});
    }
    QImage playerOnScreen(QPoint origin) const {
        const QString path = root.filePath(QStringLiteral("screen.png"));
        if (!x->screenshot(path))
            return {};
        return QImage(path)
            .convertToFormat(QImage::Format_RGB32)
            .copy(QRect(origin, QSize(275, 116)));
    }

private slots:
    void initTestCase() {
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
        // The player at the screen's top left, clear of the browser in the middle.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("config/zunovo"))));
        QVERIFY(audiotest::writeFile(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")),
                                     "[Sets]\nX=0\nY=0\n"));
    }
    void cleanupTestCase() { x.reset(); }

    void pickTheSecondSkinWithTheKeys() {
        const QDir skins(QDir(install).filePath(QStringLiteral("Skins")));
        const QStringList names = skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(names.size() >= 2);
        const QImage second = withoutTitleLine(
            fixture::expectedPlayer(fixture::readSheetFiles(skins.filePath(names[1]))));

        auto player = startInstalledPlayer(*x, install, root.path(), {});
        const QStringList players = x->waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x->origin(players[0]) == QPoint(0, 0); }, 5000));
        QVERIFY(
            !fixture::firstDifference(withoutTitleLine(playerOnScreen({0, 0})), second).isEmpty());

        clickAt({120, 6}, 3); // "Main popup"
        xdo({"key", "k"});    // "S&kin browser..."
        const QStringList browsers = x->waitForWindows(SkinBrowser, 1, 10000);
        QVERIFY(!browsers.isEmpty());
        // The list holds the focus; Down selects the second skin, its release applies it.
        xdo({"windowactivate", "--sync", browsers[0]});
        xdo({"key", "Down"});
        QImage shown;
        const bool applied = audiotest::waitUntil(
            [&] {
                shown = withoutTitleLine(playerOnScreen({0, 0}));
                return fixture::firstDifference(shown, second).isEmpty();
            },
            10000);
        shown.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-second-skin.png")));
        QVERIFY2(applied, qPrintable(fixture::firstDifference(shown, second)));

        xdo({"key", "Escape"});
        QVERIFY(audiotest::waitUntil([&] { return x->windows(SkinBrowser).isEmpty(); }, 10000));
        QFile settings(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Skin=1"));

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(SkinBrowserEndToEnd)
#include "test_skin_browser_e2e.moc"
