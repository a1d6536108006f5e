// Where the menus open and what the playlist window's buttons do, driven by real mouse events:
// the menu buttons' press, move and release, each menu at its place, the right clicks on the
// windows' free areas, the mini transport, the close button and the scroller.
#include "../playback/PlaybackWorld.h"

#include "menus/CommandMenus.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "skin/Scroller.h"
#include "windows/PlaylistWindow.h"

#include <QFileDialog>
#include <QMenu>
#include <QThread>
#include <QtTest>

using namespace playbacktest;

namespace {

// A point of `window` where no control lies.
QPoint freePoint(const QWidget& window) {
    for (int y = 1; y < window.height(); y += 3)
        for (int x = 1; x < window.width(); x += 3)
            if (!window.childAt(x, y))
                return {x, y};
    return {-1, -1};
}

QWidget* named(QWidget& window, const QString& name) {
    return window.findChild<QWidget*>(name);
}

} // namespace

class MenuPopupsTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString tone;
    std::unique_ptr<World> w;

    PlaylistWindow& playlistWindow() const { return w->app->playlistWindow(); }
    QMenu* visibleMenu() const {
        for (QMenu* menu : w->app->menus().menus())
            if (menu->isVisible())
                return menu;
        return nullptr;
    }
    void closeMenus() const {
        for (QMenu* menu : w->app->menus().menus())
            menu->close();
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        listenThroughDisk(root.path());
        tone = wavTone(root.path(), QStringLiteral("tone.wav"), 30);
        QVERIFY(!tone.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->main().show();
        playlistWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&playlistWindow()));
    }
    void cleanup() {
        closeMenus();
        w.reset();
    }

    // Each menu button: pressed sprite, normal when the pointer leaves, pressed again when it
    // comes back; the release over it pops its menu up at the button's offset (pixels of the
    // window, from the offsets in twips).
    void menuButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("File") << "frmPl"
                              << "picFile"
                              << "mnuF" << QPoint(11, 381);
        QTest::newRow("Misc") << "frmPl"
                              << "picRem"
                              << "mnuMisc" << QPoint(40, 381);
        QTest::newRow("Track") << "frmPl"
                               << "picTrack"
                               << "mnuT" << QPoint(69, 295);
        QTest::newRow("Playlist options") << "frmPl"
                                          << "picOpt"
                                          << "mnuP" << QPoint(98, 338);
        QTest::newRow("List") << "frmPl"
                              << "picList"
                              << "mnuL" << QPoint(149, 347);
        QTest::newRow("Main options") << "frmMn"
                                      << "picOpt"
                                      << "mnuO" << QPoint(19, 3);
    }
    void menuButtons() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QPoint, at);
        QWidget& host = window == "frmMn" ? static_cast<QWidget&>(w->main())
                                          : static_cast<QWidget&>(playlistWindow());
        auto* area = qobject_cast<PictureArea*>(named(host, button));
        QVERIFY(area);
        const QImage normal = area->picture();
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
        const QImage pressed = area->picture();
        QVERIFY(pressed != normal);
        QTest::mouseMove(area, QPoint(40, 5));
        QCOMPARE(area->picture(), normal);
        QTest::mouseMove(area, QPoint(6, 6));
        QCOMPARE(area->picture(), pressed);
        QVERIFY(!visibleMenu());
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(area->picture(), normal);
        QMenu* shown = visibleMenu();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), menu);
        QCOMPARE(shown->pos(), host.mapToGlobal(at));
    }

    // A right press takes the arming away: the click that follows pops nothing up, nor does
    // a left press released off the button.
    void onlyALeftClickPopsUp() {
        for (PictureArea* area : {playlistWindow().addButton(), playlistWindow().removeButton(),
                                  playlistWindow().selectButton(), playlistWindow().optionsButton(),
                                  playlistWindow().listButton(), w->main().optionsButton()}) {
            QTest::mouseClick(area, Qt::RightButton, {}, QPoint(5, 5));
            QVERIFY2(!visibleMenu(), qPrintable(area->objectName()));
            QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(40, 5));
            QVERIFY2(!visibleMenu(), qPrintable(area->objectName()));
        }
    }

    // A right click on a free part of a window opens its pop-up at the pointer; on a control,
    // or released off the window, nothing opens.
    void rightClicks() {
        PlayerWindow& player = w->main();
        const QPoint free = freePoint(player);
        QVERIFY(free.x() >= 0);
        QTest::mouseClick(&player, Qt::LeftButton, {}, free);
        QVERIFY(!visibleMenu());
        QTest::mouseClick(&player, Qt::RightButton, {}, free);
        QVERIFY(visibleMenu() == &w->app->menus().mainPopup());
        QCOMPARE(visibleMenu()->pos(), player.mapToGlobal(free));
        closeMenus();

        QTest::mousePress(&player, Qt::RightButton, {}, free);
        QTest::mouseRelease(&player, Qt::RightButton, {}, QPoint(-5, 40));
        QVERIFY(!visibleMenu());
        QTest::mouseClick(player.titleText(), Qt::RightButton, {}, QPoint(5, 3));
        QVERIFY(!visibleMenu());

        PlaylistWindow& playlist = playlistWindow();
        const QPoint freeInList = freePoint(playlist);
        QVERIFY(freeInList.x() >= 0);
        QTest::mouseClick(&playlist, Qt::RightButton, {}, freeInList);
        QVERIFY(visibleMenu() == &w->app->menus().playlistPopup());
        QCOMPARE(visibleMenu()->pos(), playlist.mapToGlobal(freeInList));
        closeMenus();

        QWidget* list = playlist.listView()->viewport();
        QTest::mouseClick(list, Qt::RightButton, {}, QPoint(30, 40));
        QVERIFY(visibleMenu() == &w->app->menus().playlistPopup());
        QCOMPARE(visibleMenu()->pos(), list->mapToGlobal(QPoint(30, 40)));
    }

    // The close button hides the window and stores that; the player's playlist button brings
    // it back.
    void closeButton() {
        w->app->options.showPlaylist = true;
        QTest::mouseClick(playlistWindow().closeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!playlistWindow().isVisible());
        QVERIFY(!w->app->options.showPlaylist);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Show=false")));
        QTest::mouseClick(w->main().playlistButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(playlistWindow().isVisible());
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Show=true")));
    }

    // The six transport spots under the bottom bar's symbols.
    void miniTransport() {
        PlaylistWindow& window = playlistWindow();
        const auto click = [](QWidget* spot) {
            QTest::mouseClick(spot, Qt::LeftButton, {}, QPoint(4, 4));
        };
        w->fill({tone, tone, tone});
        // Nothing selected: Play starts nothing.
        click(window.playSpot());
        QCOMPARE(w->transport().state(), PlayState::Stopped);

        SelectTrack(w->app->playlistContext(), 1);
        QTest::mouseClick(window.playSpot(), Qt::RightButton, {}, QPoint(4, 4));
        QCOMPARE(w->transport().state(), PlayState::Stopped);
        click(window.playSpot());
        QCOMPARE(w->transport().state(), PlayState::Playing);
        click(window.pauseSpot());
        QCOMPARE(w->transport().state(), PlayState::Paused);
        click(window.pauseSpot());
        QCOMPARE(w->transport().state(), PlayState::Playing);
        click(window.nextSpot());
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        click(window.previousSpot());
        QCOMPARE(w->app->playlist().cursor().track, 1L);
        click(window.stopSpot());
        QCOMPARE(w->transport().state(), PlayState::Stopped);

        // The open spot's file dialog belongs to the player window.
        QString owner;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&owner] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() < 1)
                return;
            owner = dialog->parentWidget()->objectName();
            dialog->reject();
        });
        poll.start(20);
        click(window.openSpot());
        QCOMPARE(owner, QStringLiteral("frmMn"));
        QCOMPARE(w->list().count(), 3);
    }

    // Dragging the scroller's thumb scrolls the list; the selection, and with it what Play
    // starts, stays.
    void scrollerMovesTheViewOnly() {
        PlaylistWindow& window = playlistWindow();
        for (int i = 1; i <= 200; ++i)
            w->list().append(QStringLiteral("Entry %1").arg(i), QString(), tone);
        SelectTrack(w->app->playlistContext(), 1);
        QTreeView& list = *window.listView();
        QCOMPARE(list.indexAt(QPoint(5, 2)).row(), 0);
        PictureArea* thumb = window.scroller()->s();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(4, 9));
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(thumb, QPoint(4, 9 + 20 * step));
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(4, 9 + 200));
        QVERIFY2(list.indexAt(QPoint(5, 2)).row() > 50,
                 qPrintable(QString::number(list.indexAt(QPoint(5, 2)).row())));
        QCOMPARE(w->list().selected(), 1);
        QTest::mouseClick(window.playSpot(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(w->app->playlist().cursor().track, 1L);
    }
};

QTEST_MAIN(MenuPopupsTest)
#include "test_menu_popups.moc"
