// The player window's skin buttons and keys, driven by real mouse and key events.
#include "PlaybackWorld.h"

#include "app/MprisPlayer.h"
#include "app/RemoteCommand.h"
#include "menus/CommandMenus.h"
#include "playback/PlayerControls.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playlist/PlaylistCursor.h"
#include "skin/SkinButton.h"
#include "windows/PlaylistListView.h"
#include "windows/PlaylistWindow.h"

#include <QMenu>
#include <QtTest>

#include <functional>

using namespace playbacktest;

class PlayerControlsTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString longWav;
    std::unique_ptr<World> w;

    void click(QWidget* area, Qt::MouseButton button) {
        QTest::mouseClick(area, button, {}, QPoint(5, 5));
    }
    static bool armed(QWidget* area) {
        const auto* button = area->findChild<SkinButton*>();
        return button && button->isArmed();
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        listenThroughDisk(root.path());
        longWav = wavTone(root.path(), QStringLiteral("long.wav"), 30);
        QVERIFY(!longWav.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->fill({longWav, longWav});
        SelectTrack(w->app->playlistContext(), 1);
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
    }
    void cleanup() { w.reset(); }

    void transportButtonsAct() {
        click(w->main().playButton(), Qt::LeftButton);
        QCOMPARE(w->mci().Playstate(), 1);
        click(w->main().pauseButton(), Qt::LeftButton);
        QCOMPARE(w->mci().Playstate(), 2);
        click(w->main().pauseButton(), Qt::LeftButton);
        QCOMPARE(w->mci().Playstate(), 1);
        click(w->main().nextButton(), Qt::LeftButton);
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        click(w->main().previousButton(), Qt::LeftButton);
        QCOMPARE(w->app->playlist().cursor().track, 1L);
        click(w->main().stopButton(), Qt::LeftButton);
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(!armed(w->main().stopButton()));
    }

    void aRightClickNeverActs() {
        click(w->main().playButton(), Qt::RightButton);
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(!armed(w->main().playButton()));
    }

    // Moving off shows the normal sprite, back on the pressed one; a release off the button
    // does nothing.
    void pressMoveOffAndRelease() {
        PictureArea* play = w->main().playButton();
        const QImage normal = play->picture();
        QTest::mousePress(play, Qt::LeftButton, {}, QPoint(5, 5));
        const QImage pressed = play->picture();
        QVERIFY(pressed != normal);
        QTest::mouseMove(play, QPoint(40, 5));
        QCOMPARE(play->picture(), normal);
        QTest::mouseMove(play, QPoint(6, 6));
        QCOMPARE(play->picture(), pressed);
        QTest::mouseRelease(play, Qt::LeftButton, {}, QPoint(40, 5));
        QCOMPARE(play->picture(), normal);
        QCOMPARE(w->mci().Playstate(), 0);
    }

    void shuffleAndRepeatToggleAndAreSaved() {
        click(w->main().shuffleButton(), Qt::LeftButton);
        QVERIFY(w->app->options.shuffle);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Rand=true")));
        click(w->main().repeatButton(), Qt::LeftButton);
        QVERIFY(w->app->options.repeat);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Loop=true")));
        click(w->main().shuffleButton(), Qt::LeftButton);
        QVERIFY(!w->app->options.shuffle);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Rand=false")));
    }

    void playlistButtonShowsAndHidesThePlaylist() {
        const bool shown = w->app->options.showPlaylist;
        click(w->main().playlistButton(), Qt::LeftButton);
        QCOMPARE(w->app->options.showPlaylist, !shown);
        QCOMPARE(w->app->playlistWindow().isVisible(), !shown);
        click(w->main().playlistButton(), Qt::LeftButton);
        QCOMPARE(w->app->options.showPlaylist, shown);
        QCOMPARE(w->app->playlistWindow().isVisible(), shown);
    }

    // The arrows skip five seconds when they come up; a skip below the start does nothing.
    // Every way of asking for a command reaches its one action, once, and through it the
    // engine: a path wired past the action, or to it twice, shows here.
    void everyPathGivesTheOneCommand_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        for (const char* path : {"player button", "playlist spot", "playlist Enter", "Track menu",
                                 "remote command", "media controls"})
            QTest::newRow(path) << QString::fromLatin1(path) << QStringLiteral("play");
        for (const char* path : {"player Right key", "playlist Right key", "To time menu"})
            QTest::newRow(path) << QString::fromLatin1(path) << QStringLiteral("forward");
        QTest::newRow("player Left key")
            << QStringLiteral("player Left key") << QStringLiteral("rewind");
    }
    void everyPathGivesTheOneCommand() {
        QFETCH(QString, path);
        QFETCH(QString, command);
        TransportActions& actions = w->app->transportActions();
        PlaylistWindow& playlist = w->app->playlistWindow();
        playlist.show();
        QVERIFY(QTest::qWaitForWindowExposed(&playlist));
        QObject exported;
        MprisPlayer mpris(exported, w->pb(), [](const QVariantMap&) {});
        const auto timeMenuItem = [this](const QString& text) {
            for (QAction* item : w->main().findChild<PlayerControls*>()->timeMenu()->actions())
                if (item->text() == text)
                    return item;
            return static_cast<QAction*>(nullptr);
        };
        const std::map<QString, std::function<void()>> paths{
            {"player button", [&] { click(w->main().playButton(), Qt::LeftButton); }},
            {"playlist spot", [&] { click(playlist.playSpot(), Qt::LeftButton); }},
            {"playlist Enter", [&] { QTest::keyClick(playlist.listView(), Qt::Key_Return); }},
            {"Track menu", [&] { w->app->menus().item(QStringLiteral("mnuTPl"))->trigger(); }},
            {"remote command", [&] { CarryOut(actions, RemoteCommand::Play); }},
            {"media controls", [&] { mpris.Play(); }},
            {"player Right key", [&] { QTest::keyRelease(&w->main(), Qt::Key_Right); }},
            {"player Left key", [&] { QTest::keyRelease(&w->main(), Qt::Key_Left); }},
            {"playlist Right key", [&] { QTest::keyClick(playlist.listView(), Qt::Key_Right); }},
            {"To time menu",
             [&] { timeMenuItem(QStringLiteral("&Forward 5 seconds"))->trigger(); }},
        };
        const bool seeking = command != QLatin1String("play");
        if (seeking) {
            // Paused ten seconds in, so that either step lands inside the track.
            w->transport().PlaySelected(true);
            w->transport().PauseResume();
            w->transport().seek(10);
            QTRY_COMPARE(w->transport().position(), 10L);
        }
        const std::map<QString, QAction*> commands{{"play", &actions.play()},
                                                   {"forward", &actions.forward()},
                                                   {"rewind", &actions.rewind()}};
        QSignalSpy given(commands.at(command), &QAction::triggered);
        paths.at(path)();
        QCOMPARE(given.count(), 1);
        if (!seeking) {
            QCOMPARE(w->mci().Playstate(), 1);
            return;
        }
        const long expected = command == QLatin1String("forward") ? 15 : 5;
        QTRY_COMPARE(w->transport().position(), expected);
    }

    void arrowKeysSkip() {
        w->transport().PlaySelected(true);
        w->transport().PauseResume();
        w->mci().setCurrentPosition(0);
        QTRY_COMPARE(w->mci().CurrentPosition(), 0L);
        QTest::keyRelease(&w->main(), Qt::Key_Right);
        QTRY_COMPARE(w->mci().CurrentPosition(), 5L);
        QTest::keyRelease(&w->main(), Qt::Key_Right);
        QTRY_COMPARE(w->mci().CurrentPosition(), 10L);
        QTest::keyRelease(&w->main(), Qt::Key_Left);
        QTRY_COMPARE(w->mci().CurrentPosition(), 5L);
        QTest::keyRelease(&w->main(), Qt::Key_Left);
        QTest::keyRelease(&w->main(), Qt::Key_Up);
        QCOMPARE(w->mci().CurrentPosition(), 5L);
    }
};

QTEST_MAIN(PlayerControlsTest)
#include "test_player_controls.moc"
