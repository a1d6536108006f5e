// The About dialog: how it opens, its two labels acting as buttons, the climbing credit panel
// and its wrap, the version line under the title, and its own tray menu.
#include "../playback/PlaybackWorld.h"

#include "about/AboutDialog.h"
#include "about/CreditScroll.h"
#include "about/VersionLine.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace playbacktest;

namespace {

const QString DesignedTitle = QStringLiteral("    Zunovo by Ostrevin ");
const QColor Blue(0, 0, 255);

// The credit panel's top in the display area, in pixels, for a top in twips.
int pixelsDown(long twips) {
    return qRound(double(twips) / 15);
}

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<World> w;

    AboutDialog& open() { return ShowAbout(w->pb(), w->app->aboutDialog); }
    static void click(QLabel* label, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(label, button, {}, QPoint(5, 5));
    }
    static bool scrolling(const AboutDialog& dialog) {
        return dialog.scrollTimer()->isActive() && dialog.creditPanel()->isVisible() &&
               !dialog.titleLabel()->isVisible() && dialog.aboutLabel()->font().bold() &&
               !dialog.productLabel()->font().bold();
    }
    static bool showingTitle(const AboutDialog& dialog) {
        return !dialog.scrollTimer()->isActive() && !dialog.creditPanel()->isVisible() &&
               dialog.titleLabel()->isVisible() && !dialog.aboutLabel()->font().bold() &&
               dialog.productLabel()->font().bold();
    }
    static void steps(AboutDialog& dialog, int count) {
        for (int i = 0; i < count; ++i)
            dialog.scrollStep();
    }

private slots:
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() { w.reset(); }

    // The panel climbs 5 twips a tick from 192 pixels down; at exactly minus its height it
    // is still in the climb, below that it comes back 5 twips above the display's bottom.
    void creditScrollClimbsAndWraps_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<long>("top");
        QTest::newRow("start") << 0 << 2880L;
        QTest::newRow("one tick") << 1 << 2875L;
        QTest::newRow("at minus its height") << 1347 << -3855L;
        QTest::newRow("just out at the top") << 1348 << -3860L;
        QTest::newRow("wrapped") << 1349 << 4210L;
        QTest::newRow("climbing again") << 1350 << 4205L;
        QTest::newRow("out at the top again") << 1349 + 1614 << -3860L;
        QTest::newRow("wrapped again") << 1349 + 1615 << 4210L;
    }
    void creditScrollClimbsAndWraps() {
        QFETCH(int, ticks);
        QFETCH(long, top);
        CreditScroll scroll(257 * 15, 281 * 15);
        for (int i = 0; i < ticks; ++i)
            scroll.tick();
        QCOMPARE(scroll.top(), top);
        scroll.rewind();
        QCOMPARE(scroll.top(), 2880L);
    }

    void versionLine_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("three parts") << "1.2.3"
                                     << "v 1.2.3";
        QTest::newRow("leading zeros") << "01.002.030"
                                       << "v 1.2.30";
        QTest::newRow("two parts") << "2.5"
                                   << "v 2.5.0";
        QTest::newRow("four parts") << "1.2.3.4"
                                    << "v 1.2.3";
    }
    void versionLine() {
        QFETCH(QString, version);
        QFETCH(QString, line);
        QCOMPARE(VersionLine(version), line);
    }

    // Opened from hidden windows: they come back, held; the dialog is as designed, its
    // display black and empty.
    void opensOverHeldWindows() {
        w->app->options.showPlaylist = true;
        QVERIFY(!w->main().isVisible());
        AboutDialog& dialog = open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(w->main().isVisible() && w->app->playlistWindow().isVisible());
        QVERIFY(!w->main().isEnabled() && !w->app->playlistWindow().isEnabled());

        QCOMPARE(dialog.objectName(), QStringLiteral("frmAb"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Zunovo"));
        QCOMPARE(dialog.size(), QSize(329, 345));
        QCOMPARE(dialog.productLabel()->text(), QStringLiteral("Zunovo"));
        QCOMPARE(dialog.aboutLabel()->text(), QStringLiteral("About"));
        QCOMPARE(dialog.closeButton()->text(), QStringLiteral("&Close"));
        QCOMPARE(dialog.scrollTimer()->interval(), 10);
        const struct {
            const char* name;
            const char* parent;
            QRect place;
        } controls[] = {
            {"lblCP", "frmAb", {48, 8, 65, 17}},       {"lblAb", "frmAb", {224, 8, 41, 17}},
            {"picMain", "frmAb", {8, 32, 313, 281}},   {"picPar", "picMain", {16, 192, 273, 257}},
            {"lblFull", "picPar", {24, 16, 225, 225}}, {"lblMAb", "picMain", {16, 104, 273, 169}},
            {"cmdOK", "frmAb", {8, 320, 89, 17}},
        };
        for (const auto& control : controls) {
            auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(control.name));
            QVERIFY2(widget, control.name);
            QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
            QCOMPARE(widget->geometry(), control.place);
        }
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblFull"))->text(),
                 QStringLiteral("A Kelmar.Ostrevin Multimedia Player - Hope u enjoy! Uses "
                                "classic skins"));

        QVERIFY(!dialog.creditPanel()->isVisible() && !dialog.titleLabel()->isVisible());
        QVERIFY(!dialog.scrollTimer()->isActive());
        QVERIFY(!dialog.aboutLabel()->font().bold() && !dialog.productLabel()->font().bold());
        const QImage display =
            dialog.findChild<QWidget*>(QStringLiteral("picMain"))->grab().toImage();
        QCOMPARE(display.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(display.pixelColor(156, 140), QColor(Qt::black));
        QCOMPARE(display.pixelColor(312, 280), QColor(Qt::black));
    }

    // The version line joins the designed title once at every opening, also when the open
    // dialog is asked for again.
    void theVersionLineOncePerOpening() {
        const QString expected =
            DesignedTitle + QStringLiteral("\r\nv ") + QStringLiteral(ZUNOVO_VERSION);
        AboutDialog& first = open();
        QCOMPARE(first.titleLabel()->text(), expected);
        QCOMPARE(&open(), &first);
        QCOMPARE(first.titleLabel()->text(), expected);
        first.closeButton()->click();
        QVERIFY(!w->app->aboutDialog);

        AboutDialog& second = open();
        QCOMPARE(second.titleLabel()->text(), expected);
        click(second.productLabel());
        QVERIFY(second.titleLabel()->isVisible());
        QCOMPARE(second.titleLabel()->text(), expected);
    }

    // "About" starts the panel from 192 pixels down; a second click while it climbs leaves
    // it where it is.
    void aboutTwiceDoesNotRestart() {
        AboutDialog& dialog = open();
        click(dialog.aboutLabel());
        QVERIFY(scrolling(dialog));
        QCOMPARE(dialog.creditPanel()->y(), 192);
        steps(dialog, 30);
        QCOMPARE(dialog.creditPanel()->y(), 182);
        click(dialog.aboutLabel());
        QVERIFY(scrolling(dialog));
        QCOMPARE(dialog.creditPanel()->y(), 182);
    }

    // The product label stops and rewinds the panel and shows the title; "About" then starts
    // again from 192 pixels down, not where it stopped.
    void theProductLabelStopsAndRewinds() {
        AboutDialog& dialog = open();
        click(dialog.aboutLabel());
        steps(dialog, 300);
        QCOMPARE(dialog.creditPanel()->y(), 92);
        click(dialog.productLabel());
        QVERIFY(showingTitle(dialog));
        click(dialog.productLabel());
        QVERIFY(showingTitle(dialog));
        click(dialog.aboutLabel());
        QVERIFY(scrolling(dialog));
        QCOMPARE(dialog.creditPanel()->y(), 192);
    }

    // The real 10 ms timer climbs the panel.
    void theTimerClimbs() {
        AboutDialog& dialog = open();
        click(dialog.aboutLabel());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.creditPanel()->y() < 190, 10000);
    }

    // Out at the top, the panel comes back at the display's bottom edge and climbs into it.
    void thePanelWrapsAtTheBottom() {
        AboutDialog& dialog = open();
        click(dialog.aboutLabel());
        steps(dialog, 1348);
        QCOMPARE(dialog.creditPanel()->y(), pixelsDown(-3860));
        steps(dialog, 1);
        QCOMPARE(dialog.creditPanel()->y(), pixelsDown(4215 - 5));
        steps(dialog, 3 * 5);
        QCOMPARE(dialog.creditPanel()->y(), 281 - 5);
        QVERIFY(dialog.creditPanel()->isVisible());
    }

    // Either label: blue while pressed with the pointer over it, black off it, black after a
    // release off it, which switches nothing; a right click switches nothing either.
    void pressMoveOffReleaseLeavesTheLabelBlack_data() {
        QTest::addColumn<bool>("product");
        QTest::newRow("About") << false;
        QTest::newRow("product label") << true;
    }
    void pressMoveOffReleaseLeavesTheLabelBlack() {
        QFETCH(bool, product);
        AboutDialog& dialog = open();
        QLabel* label = product ? dialog.productLabel() : dialog.aboutLabel();
        QCOMPARE(textColour(label), QColor(Qt::black));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(textColour(label), Blue);
        QTest::mouseMove(label, QPoint(label->width() + 20, 5));
        QCOMPARE(textColour(label), QColor(Qt::black));
        QTest::mouseMove(label, QPoint(6, 6));
        QCOMPARE(textColour(label), Blue);
        QTest::mouseMove(label, QPoint(5, -20));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, -20));
        QCOMPARE(textColour(label), QColor(Qt::black));
        click(label, Qt::RightButton);
        QCOMPARE(textColour(label), QColor(Qt::black));
        QVERIFY(!dialog.creditPanel()->isVisible() && !dialog.titleLabel()->isVisible());
        QVERIFY(!dialog.scrollTimer()->isActive());
    }

    // The About hot spot of the player window opens the dialog with a left click only.
    void theHotSpotOpensIt() {
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        QTest::mouseClick(w->main().aboutSpot(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(!w->app->aboutDialog);
        QTest::mouseClick(w->main().aboutSpot(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->app->aboutDialog && w->app->aboutDialog->isVisible());
        QVERIFY(!w->main().isEnabled());
    }

    // Its tray menu: "&OK Tobiel" closes it, "&Exit Zunovo" leaves the program through the
    // one way out (which holds the windows and writes the settings).
    void itsTrayMenu() {
        AboutDialog& dialog = open();
        QStringList items;
        for (const QAction* action : dialog.trayMenu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(dialog.trayMenu()->objectName(), QStringLiteral("mnuT"));
        QCOMPARE(dialog.trayMenu()->title(), QStringLiteral("Tray"));
        QCOMPARE(items, (QStringList{"&OK Tobiel", "-", "&Exit Zunovo"}));

        QFile::remove(testsupport::settingsFile());
        dialog.trayMenu()->actions().constLast()->trigger();
        QVERIFY(QFile::exists(testsupport::settingsFile()));
        QVERIFY(!w->main().isEnabled() && !w->app->playlistWindow().isEnabled());
    }
};

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
