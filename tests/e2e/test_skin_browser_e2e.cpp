// The real executable on a real X display: the skin browser opened from the player window's
// right-click menu, the second skin picked with the Down key, and the player window on the
// screen compared with that skin's composition from its sheet files.
#include "../companion/AudioTestMedia.h"
#include "../skin/ExpectedWindows.h"
#include "EndToEndSession.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {
const QString SkinBrowser = QStringLiteral("Skin browser");
// The title line: what it shows is the program's text, not the skin's picture.
const QRect TitleLine(111, 27, 154, 6);

// The player window's pixels with the title line blanked.
QImage withoutTitleLine(QImage image) {
    QPainter(&image).fillRect(TitleLine, Qt::black);
    return image;
}
} // namespace

class SkinBrowserEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();

    QImage playerOnScreen(QPoint origin) const {
        const QImage screen = e2e.screen();
        return screen.isNull() ? QImage() : screen.copy(QRect(origin, QSize(275, 116)));
    }

private slots:
    void initTestCase() {
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        // The player at the screen's top left, clear of the browser in the middle.
        QVERIFY(e2e.writeSettings("[Sets]\nX=0\nY=0\n"));
    }

    void pickTheSecondSkinWithTheKeys() {
        const QDir skins(QDir(e2e.install()).filePath(QStringLiteral("Skins")));
        const QStringList names = skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(names.size() >= 2);
        const QImage second = withoutTitleLine(
            fixture::expectedPlayer(fixture::readSheetFiles(skins.filePath(names[1]))));

        auto player = e2e.start();
        const QStringList players = x.waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x.origin(players[0]) == QPoint(0, 0); }, 5000));
        QVERIFY(
            !fixture::firstDifference(withoutTitleLine(playerOnScreen({0, 0})), second).isEmpty());

        x.click({120, 6}, 3); // "Main popup"
        x.key("k");           // "S&kin browser..."
        const QStringList browsers = x.waitForWindows(SkinBrowser, 1, 10000);
        QVERIFY(!browsers.isEmpty());
        // The list holds the focus; Down selects the second skin, its release applies it.
        x.xdotool({"windowactivate", "--sync", browsers[0]});
        x.key("Down");
        QImage shown;
        const bool applied = audiotest::waitUntil(
            [&] {
                shown = withoutTitleLine(playerOnScreen({0, 0}));
                return fixture::firstDifference(shown, second).isEmpty();
            },
            10000);
        shown.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-second-skin.png")));
        QVERIFY2(applied, qPrintable(fixture::firstDifference(shown, second)));

        x.key("Escape");
        QVERIFY(audiotest::waitUntil([&] { return x.windows(SkinBrowser).isEmpty(); }, 10000));
        QFile settings(e2e.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Skin=1"));

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
    }
};

QTEST_MAIN(SkinBrowserEndToEnd)
#include "test_skin_browser_e2e.moc"
