// The two skinned windows as the user handles them, with real mouse events: dragged by their
// free areas, snapped to the work area's edges, the playlist docked at the player's right;
// shaded to their title strips; hidden into the notification area or, without one, minimised
// into the taskbar; and the icon's mouse messages.
#include "../playback/PlaybackWorld.h"

#include "TrayIcon.h"
#include "about/AboutDialog.h"
#include "menus/CommandMenus.h"
#include "menus/TrayMessages.h"
#include "playback/EqualizerControls.h"
#include "playback/JumpToTimeDialog.h"
#include "playlist/TextSearchDialog.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "skin/Scroller.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditor.h"
#include "tags/TagEditorDialog.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace playbacktest;

class WindowBehaviourTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<World> w;

    PlayerWindow& player() const { return w->main(); }
    PlaylistWindow& playlist() const { return w->app->playlistWindow(); }
    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // A place on the window's free area: the title bar between its buttons.
    static QPoint freePlace() { return {120, 6}; }

    void showBoth(QPoint at) {
        w->app->options.showPlaylist = true;
        player().move(at);
        player().show();
        playlist().show();
        QVERIFY(QTest::qWaitForWindowExposed(&player()));
        QVERIFY(QTest::qWaitForWindowExposed(&playlist()));
    }
    // Presses the left button at `grab` of the window and moves the pointer `by` pixels on
    // the screen in `steps` steps; `eachStep` looks at every step. The button stays down.
    void dragBy(SkinWindow& window, QPoint grab, QPoint by, int steps = 4,
                const std::function<void()>& eachStep = {}) {
        const QPoint grabOnScreen = window.mapToGlobal(grab);
        QTest::mousePress(&window, Qt::LeftButton, {}, grab);
        for (int step = 1; step <= steps; ++step) {
            const QPoint pointer = grabOnScreen + by * step / steps;
            QTest::mouseMove(&window, pointer - window.pos());
            if (eachStep)
                eachStep();
        }
    }
    void release(SkinWindow& window) {
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QCursor::pos() - window.pos());
    }
    bool docked() const { return playlist().pos() == player().pos() + QPoint(player().width(), 0); }
    EqualizerWindow& equalizer() const { return w->app->equalizerWindow(); }
    bool equalizerDocked() const {
        return equalizer().pos() == player().pos() + QPoint(0, player().height());
    }
    // The player and the equalizer window, shown as the EQ button shows it.
    void showWithEqualizer(QPoint at) {
        showBoth(at);
        SetEqualizerShown(w->app->playbackContext(), true);
        QVERIFY(QTest::qWaitForWindowExposed(&equalizer()));
    }
    QImage sheetPiece(const QImage& sheet, int x, int y) const {
        return sheet.copy(x, y, 9, 9).convertToFormat(QImage::Format_RGB32);
    }
    bool shows(PictureArea* area, const QImage& piece) const {
        return area->picture().convertToFormat(QImage::Format_RGB32) == piece;
    }
    QMenu* visibleMenu() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
                return menu;
        return nullptr;
    }

    // Presses a slider's thumb, moves it `by` pixels sideways and lets go.
    static void dragThumb(QWidget& thumb, int by) {
        const QPoint grab(thumb.width() / 2, thumb.height() / 2);
        QTest::mousePress(&thumb, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&thumb, grab + QPoint(by, 0));
        QTest::mouseRelease(&thumb, Qt::LeftButton, {}, grab + QPoint(by, 0));
    }
    // Opens the dialog of that name over the player windows; nullptr for an empty name.
    QDialog* openDialog(const QString& name) {
        PlaybackContext& pb = w->app->playbackContext();
        if (name == QLatin1String("frmAb"))
            return &ShowAbout(pb, w->app->aboutDialog);
        if (name == QLatin1String("frmID3"))
            return &ShowTagEditor(pb, w->app->tagEditor, false);
        if (name == QLatin1String("frmSkn"))
            return &OpenSkinBrowser(w->app->settingsContext(), w->app->skinBrowser);
        if (name == QLatin1String("frmTim"))
            return &ShowJumpToTime(pb);
        if (name == QLatin1String("frmTxt"))
            return &ShowTextSearch(w->app->playlistContext(), w->app->textSearch);
        if (name == QLatin1String("frmSet")) {
            OpenOptions(w->app->settingsContext());
            return &w->app->optionsDialog();
        }
        return nullptr;
    }

private slots:
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() {
        if (QMenu* menu = visibleMenu())
            menu->close();
        w.reset();
    }

    // Painted once shown, each window checks its place with the window system; where that
    // agrees (or where there is no X server to ask), nothing moves.
    void aShownWindowKeepsItsPlaceOncePainted() {
        showWithEqualizer({100, 100});
        QTest::qWait(100);
        QCOMPARE(player().pos(), QPoint(100, 100));
        QVERIFY(docked());
        QCOMPARE(equalizer().pos(), QPoint(100, 216));
    }

    // The playlist follows the player on every step; the release stores the new place.
    void draggingThePlayerTakesThePlaylistAlong() {
        showBoth({100, 100});
        QVERIFY(docked());
        bool alwaysDocked = true;
        dragBy(player(), freePlace(), {40, 30}, 4,
               [&] { alwaysDocked = alwaysDocked && docked(); });
        release(player());
        QVERIFY(alwaysDocked);
        QCOMPARE(player().pos(), QPoint(140, 130));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("X=2100")));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Y=1950")));
    }

    // Dragged away, the playlist stays put, and the player stays where it is, until the
    // player next moves or changes size.
    void draggingThePlaylistLeavesThePlayer() {
        showBoth({100, 100});
        dragBy(playlist(), freePlace(), {30, 50});
        release(playlist());
        QCOMPARE(playlist().pos(), QPoint(405, 150));
        QCOMPARE(player().pos(), QPoint(100, 100));
        QTest::mouseClick(player().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(docked());
    }

    // Shown, the equalizer lies under the player, left edges together, and follows every step
    // of a player drag; dragged itself it stays where it is dropped and the player leaves it
    // there, until it is dropped back within 20 pixels of its place under the player.
    void theEqualizerDocksUnderThePlayer() {
        showWithEqualizer({100, 100});
        QCOMPARE(equalizer().pos(), QPoint(100, 216));
        bool alwaysDocked = true;
        dragBy(player(), freePlace(), {40, 30}, 4,
               [&] { alwaysDocked = alwaysDocked && equalizerDocked(); });
        release(player());
        QVERIFY(alwaysDocked);
        QCOMPARE(equalizer().pos(), QPoint(140, 246));

        dragBy(equalizer(), freePlace(), {60, 80});
        release(equalizer());
        QCOMPARE(equalizer().pos(), QPoint(200, 326));
        dragBy(player(), freePlace(), {-20, -10});
        release(player());
        QCOMPARE(equalizer().pos(), QPoint(200, 326));
        QVERIFY(docked());

        // Dropped 19 and 15 pixels off its place under the player (120, 236): it docks.
        dragBy(equalizer(), freePlace(), {-61, -75});
        release(equalizer());
        QVERIFY(equalizerDocked());
        dragBy(player(), freePlace(), {10, 10});
        release(player());
        QCOMPARE(equalizer().pos(), QPoint(130, 246));

        // Dropped 20 pixels off, it stays.
        dragBy(equalizer(), freePlace(), {20, 0});
        release(equalizer());
        QCOMPARE(equalizer().pos(), QPoint(150, 246));
        // Hidden and shown again, it is back under the player.
        SetEqualizerShown(w->app->playbackContext(), false);
        SetEqualizerShown(w->app->playbackContext(), true);
        QVERIFY(equalizerDocked());
    }

    // Minimised, hidden into the notification area or restored, the equalizer goes and comes
    // with the player like the playlist; hidden by the user it stays hidden.
    void theEqualizerGoesAndComesWithThePlayer() {
        player().setNotificationAreaCheck([] { return true; });
        showWithEqualizer({100, 100});
        ShowWindows(player(), playlist(), true, false);
        QVERIFY(!equalizer().isVisible());
        QVERIFY(w->app->options.equalizerShown);
        w->app->menus().item(QStringLiteral("mnuMTrayRes"))->trigger();
        QVERIFY(equalizer().isVisible());
        QVERIFY(equalizerDocked());
        QTest::mouseClick(equalizer().closeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!equalizer().isVisible());
        ShowWindows(player(), playlist(), true, false);
        w->app->menus().item(QStringLiteral("mnuMTrayRes"))->trigger();
        QVERIFY(player().isVisible());
        QVERIFY(!equalizer().isVisible());
    }

    // With snapping on, a window within 20 pixels of the work area's edges goes against them,
    // on both axes at once; off, it follows the pointer anywhere, off the screen too.
    void snapping() {
        const QRect area = workArea();
        showBoth({100, 100});
        w->app->options.snapToEdges = true;
        const QPoint toCorner(area.left() + area.width() - 275 - 10 - 100,
                              area.top() + area.height() - 116 - 12 - 100);
        dragBy(player(), freePlace(), toCorner);
        release(player());
        QCOMPARE(player().pos(),
                 QPoint(area.left() + area.width() - 275, area.top() + area.height() - 116));
        QVERIFY(docked());

        w->app->options.snapToEdges = false;
        dragBy(player(), freePlace(), {-player().x() - 150, -player().y() - 40});
        release(player());
        QCOMPARE(player().pos(), QPoint(-150, -40));
        QVERIFY(docked());
    }

    // Only the left button alone drags: not the right one, nor the left with the right.
    void onlyTheLeftButtonAloneDrags() {
        showBoth({100, 100});
        const QPoint grab = freePlace();
        QTest::mousePress(&player(), Qt::RightButton, {}, grab);
        QTest::mouseMove(&player(), grab + QPoint(30, 30));
        QTest::mouseRelease(&player(), Qt::RightButton, {}, grab + QPoint(30, 30));
        QCOMPARE(player().pos(), QPoint(100, 100));
        if (QMenu* menu = visibleMenu())
            menu->close();

        QTest::mousePress(&player(), Qt::LeftButton, {}, grab);
        QTest::mousePress(&player(), Qt::RightButton, {}, grab);
        QTest::mouseMove(&player(), grab + QPoint(30, 30));
        QCOMPARE(player().pos(), QPoint(100, 100));
        QTest::mouseRelease(&player(), Qt::RightButton, {}, grab + QPoint(30, 30));
        QTest::mouseRelease(&player(), Qt::LeftButton, {}, grab + QPoint(30, 30));
    }

    // After the settings load the player window shows at its stored place, the playlist at its
    // side.
    void dockedFromTheStart() {
        w.reset();
        w = std::make_unique<World>(root, "[Sets]\nX=3000\nY=1500\n[List]\nShow=true\n");
        QVERIFY(w->ok());
        LoadSettings(w->app->settingsContext(), true, &player());
        QCOMPARE(player().pos(), QPoint(200, 100));
        QVERIFY(playlist().isVisible());
        // The start shows the player window after the settings load.
        player().show();
        QVERIFY(QTest::qWaitForWindowExposed(&player()));
        QVERIFY(docked());
    }

    // Shaded, a window is the top 14 pixels of its normal look, with the shade button's
    // expand piece; the pressed piece follows the state; shade mode outlives hiding but not
    // the program.
    void shadeThePlayer() {
        showBoth({100, 100});
        const QImage& titlebar = w->app->skin.sheets().Titlebar;
        PictureArea* shade = player().shadeButton();
        const QImage normal = player().grab().toImage();
        QTest::mousePress(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(shows(shade, sheetPiece(titlebar, 9, 18)));
        QTest::mouseRelease(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(player().size(), QSize(275, 14));
        QVERIFY(shows(shade, sheetPiece(titlebar, 0, 27)));
        QImage strip = player().grab().toImage();
        QCOMPARE(strip.size(), QSize(275, 14));
        // All but the shade button is the top of the normal window.
        QImage expected = normal.copy(0, 0, 275, 14);
        const QRect button = shade->geometry();
        for (QImage* image : {&strip, &expected})
            for (int y = button.top(); y <= button.bottom(); ++y)
                for (int x = button.left(); x <= button.right(); ++x)
                    image->setPixel(x, y, 0);
        QCOMPARE(strip.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        QVERIFY(docked());

        QTest::mousePress(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(shows(shade, sheetPiece(titlebar, 9, 27)));
        QTest::mouseRelease(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(player().size(), QSize(275, 116));
        QVERIFY(shows(shade, sheetPiece(titlebar, 0, 18)));
    }

    void shadeThePlaylist() {
        showBoth({100, 100});
        const QImage& pledit = w->app->skin.sheets().Pledit;
        PictureArea* shade = playlist().shadeButton();
        const QImage scrollerBefore = playlist().scroller()->picture();
        QTest::mousePress(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(shows(shade, sheetPiece(pledit, 62, 42)));
        QTest::mouseRelease(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(playlist().size(), QSize(275, 14));
        QVERIFY(shows(shade, sheetPiece(pledit, 129, 45)));
        QCOMPARE(playlist().scroller()->picture(), scrollerBefore);

        QTest::mousePress(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(shows(shade, sheetPiece(pledit, 150, 42)));
        QTest::mouseRelease(shade, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(playlist().size(), QSize(275, 464));
        QVERIFY(shows(shade, sheetPiece(pledit, 158, 3)));
    }

    void shadeOutlivesHidingButNotTheProgram() {
        showBoth({100, 100});
        player().setNotificationAreaCheck([] { return true; });
        QTest::mouseClick(player().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(playlist().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!player().isVisible() && !playlist().isVisible());
        HandleTrayMessage(TrayClick::LeftButtonUp, w->app->menus(), w->app->menuContext(),
                          QPoint(10, 10));
        QVERIFY(player().isVisible() && playlist().isVisible());
        QCOMPARE(player().height(), 14);
        QCOMPARE(playlist().height(), 14);

        w.reset();
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        QCOMPARE(player().height(), 116);
        QCOMPARE(playlist().height(), 464);
    }

    // With a notification area: hidden there, brought back by a left click on the icon, the
    // playlist only when it is to be shown; not while a dialog holds the windows.
    void theIconBringsTheWindowsBack() {
        showBoth({100, 100});
        player().setNotificationAreaCheck([] { return true; });
        for (const bool withPlaylist : {true, false}) {
            w->app->options.showPlaylist = withPlaylist;
            QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
            QVERIFY(!player().isVisible() && !playlist().isVisible());
            HandleTrayMessage(TrayClick::LeftButtonUp, w->app->menus(), w->app->menuContext(),
                              QPoint(10, 10));
            QVERIFY(player().isVisible());
            QCOMPARE(playlist().isVisible(), withPlaylist);
        }
        ShowWindows(player(), playlist(), true, false);
        w->app->EnablePlayerWindows(false);
        HandleTrayMessage(TrayClick::LeftButtonUp, w->app->menus(), w->app->menuContext(),
                          QPoint(10, 10));
        QVERIFY(!player().isVisible());
        // Anything but the two messages does nothing.
        w->app->EnablePlayerWindows(true);
        HandleTrayMessage(TrayClick::None, w->app->menus(), w->app->menuContext(), QPoint(10, 10));
        QVERIFY(!player().isVisible() && !visibleMenu());
    }

    // A right click on the icon: "Main tray" while the windows are free, the jump-to-time
    // dialog's own "Tray" menu while it holds them (the tag editor's, then the About dialog's
    // before the jump-to-time dialog's), nothing while the options dialog does. While About
    // holds the windows a left click on the icon does nothing.
    void theIconsMenus() {
        showBoth({100, 100});
        const QPoint at(300, 200);
        HandleTrayMessage(TrayClick::RightButtonUp, w->app->menus(), w->app->menuContext(), at);
        QCOMPARE(visibleMenu(), &w->app->menus().mainTray());
        QCOMPARE(visibleMenu()->pos(), at);
        visibleMenu()->close();

        JumpToTimeDialog& jump = ShowJumpToTime(w->app->playbackContext());
        HandleTrayMessage(TrayClick::RightButtonUp, w->app->menus(), w->app->menuContext(), at);
        QCOMPARE(visibleMenu(), jump.trayMenu());
        visibleMenu()->close();
        // The tag editor is asked before the jump-to-time dialog.
        TagEditorDialog& editor =
            ShowTagEditor(w->app->playbackContext(), w->app->tagEditor, false);
        HandleTrayMessage(TrayClick::RightButtonUp, w->app->menus(), w->app->menuContext(), at);
        QCOMPARE(visibleMenu(), editor.trayMenu());
        QCOMPARE(visibleMenu()->objectName(), QStringLiteral("mnuT"));
        visibleMenu()->close();
        editor.reject();

        player().setNotificationAreaCheck([] { return true; });
        AboutDialog& about = ShowAbout(w->app->playbackContext(), w->app->aboutDialog);
        ShowWindows(player(), playlist(), true, false);
        HandleTrayMessage(TrayClick::LeftButtonUp, w->app->menus(), w->app->menuContext(), at);
        QVERIFY(!player().isVisible());
        HandleTrayMessage(TrayClick::RightButtonUp, w->app->menus(), w->app->menuContext(), at);
        QCOMPARE(visibleMenu(), about.trayMenu());
        visibleMenu()->close();
        about.reject();
        jump.reject();
        ShowWindows(player(), playlist(), true, true);

        OpenOptions(w->app->settingsContext());
        HandleTrayMessage(TrayClick::RightButtonUp, w->app->menus(), w->app->menuContext(), at);
        QVERIFY(!visibleMenu());
        w->app->optionsDialog().reject();
    }

    // The icon's clicks reach the player window as mouse moves that the tray object decodes:
    // a left click brings the windows back, a right click opens "Main tray".
    void theIconsClicksArriveAsMoves() {
        showBoth({100, 100});
        player().setNotificationAreaCheck([] { return true; });
        w->app->companion.oTray->AddTrayIcon(QIcon(), &player(), QStringLiteral("Zunovo"));
        auto* icon = dynamic_cast<TrayIcon*>(w->app->companion.oTray.get());
        QVERIFY(icon);
        QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!player().isVisible());
        icon->deliver(TrayIcon::LeftButtonUp);
        QTRY_VERIFY(player().isVisible() && playlist().isVisible());
        icon->deliver(TrayIcon::RightButtonUp);
        QTRY_COMPARE(visibleMenu(), &w->app->menus().mainTray());
    }

    // The icon's clicks through their whole path, from the icon's activation on, whatever
    // holds the windows. With no dialog: left brings the hidden windows back, right opens
    // "Main tray". With a dialog over the disabled windows: left does nothing, right opens
    // that dialog's own "Tray" menu (none for the dialogs without one); and a dialog the
    // window manager minimised comes back on either click.
    void theIconsClicksWhateverHoldsTheWindows_data() {
        QTest::addColumn<QString>("dialog"); // its name; empty for none
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("minimised");
        for (const bool right : {false, true}) {
            const char* click = right ? "right" : "left";
            QTest::addRow("no dialog, %s", click) << QString() << right << false;
            for (const char* dialog : {"frmAb", "frmID3", "frmSkn", "frmTim", "frmTxt", "frmSet"})
                for (const bool minimised : {false, true})
                    QTest::addRow("%s%s, %s", dialog, minimised ? " minimised" : "", click)
                        << QString::fromLatin1(dialog) << right << minimised;
        }
    }
    void theIconsClicksWhateverHoldsTheWindows() {
        QFETCH(QString, dialog);
        QFETCH(bool, right);
        QFETCH(bool, minimised);
        showBoth({100, 100});
        player().setNotificationAreaCheck([] { return true; });
        w->app->companion.oTray->AddTrayIcon(QIcon(), &player(), QStringLiteral("Zunovo"));
        auto* tray = dynamic_cast<TrayIcon*>(w->app->companion.oTray.get());
        QVERIFY(tray && tray->icon());
        QDialog* open = openDialog(dialog);
        if (!open) {
            // Hidden into the notification area, for the left click to bring back.
            QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
            QVERIFY(!player().isVisible() && !playlist().isVisible());
        } else {
            QVERIFY(!player().isEnabled() && !playlist().isEnabled());
            if (minimised)
                open->showMinimized();
            QCOMPARE(open->isMinimized(), minimised);
        }

        emit tray->icon()->activated(right ? QSystemTrayIcon::Context : QSystemTrayIcon::Trigger);
        // The click travels as a posted mouse move.
        QCoreApplication::sendPostedEvents();

        QMenu* expected = nullptr;
        if (right)
            expected = open ? open->findChild<QMenu*>(QStringLiteral("mnuT"))
                            : &w->app->menus().mainTray();
        QCOMPARE(visibleMenu(), expected);
        if (open) {
            QVERIFY(!open->isMinimized());
            QVERIFY(!player().isEnabled() && !playlist().isEnabled());
            open->reject();
        } else if (!right) {
            QVERIFY(player().isVisible() && playlist().isVisible());
        }
    }

    // A press anywhere on the disabled player windows brings back a minimised dialog that
    // holds them, and does nothing else: the windows' buttons and sliders take no input
    // while they are held.
    void aPressOnThePlayerWindowsRecallsAMinimisedDialog_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("where");
        for (const char* dialog : {"frmAb", "frmSkn", "frmTxt", "frmSet"})
            for (const char* where : {"player title", "player button", "player slider", "playlist"})
                QTest::addRow("%s, %s", dialog, where)
                    << QString::fromLatin1(dialog) << QString::fromLatin1(where);
    }
    void aPressOnThePlayerWindowsRecallsAMinimisedDialog() {
        QFETCH(QString, dialog);
        QFETCH(QString, where);
        showBoth({100, 100});
        QDialog* open = openDialog(dialog);
        QVERIFY(open);
        open->showMinimized();
        QVERIFY(open->isMinimized());
        const QPoint volumeAt = player().volumeThumb()->pos();
        if (where == QLatin1String("player title"))
            QTest::mouseClick(&player(), Qt::LeftButton, {}, freePlace());
        else if (where == QLatin1String("player button"))
            QTest::mouseClick(player().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        else if (where == QLatin1String("player slider"))
            dragThumb(*player().volumeThumb(), -30);
        else
            QTest::mouseClick(&playlist(), Qt::RightButton, {}, freePlace());
        QTRY_VERIFY(!open->isMinimized());
        QVERIFY(open->isVisible());
        // The press did nothing else: the windows are still held, the player not shaded, the
        // volume where it was.
        QVERIFY(!player().isEnabled() && !playlist().isEnabled());
        QCOMPARE(player().height(), 116);
        QCOMPARE(player().volumeThumb()->pos(), volumeAt);
        open->reject();
        QVERIFY(player().isEnabled());
    }

    // Without a notification area, Minimize puts the player into the taskbar (an ordinary
    // window from then on) and hides the playlist; brought back from the taskbar, both return.
    void withoutANotificationAreaTheTaskbar() {
        showBoth({100, 100});
        player().setNotificationAreaCheck([] { return false; });
        QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!playlist().isVisible());
        QVERIFY(player().isMinimized());
        QVERIFY(player().inTaskbar());
        QVERIFY(player().windowType() != Qt::Tool);

        player().showNormal(); // the user clicks its taskbar entry
        QTRY_VERIFY(playlist().isVisible());
        QVERIFY(player().isVisible() && !player().isMinimized());
        QVERIFY(!player().inTaskbar());
        // Again, as an ordinary window now.
        QTest::mouseClick(player().minimizeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(player().isMinimized() && !playlist().isVisible());
        player().showNormal();
        QTRY_VERIFY(playlist().isVisible());
    }

    // "Start minimized" without a notification area starts in the taskbar.
    void startMinimizedWithoutANotificationArea() {
        w.reset();
        w = std::make_unique<World>(root, "[Sets]\nTray=true\n[List]\nShow=true\n");
        QVERIFY(w->ok());
        player().setNotificationAreaCheck([] { return false; });
        LoadSettings(w->app->settingsContext(), true, &player());
        QVERIFY(player().inTaskbar());
        QVERIFY(!playlist().isVisible());
    }
};

QTEST_MAIN(WindowBehaviourTest)
#include "test_window_behaviour.moc"
