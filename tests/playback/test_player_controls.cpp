// The player window's skin buttons and keys, driven by real mouse and key events.
#include "PlaybackWorld.h"

#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "skin/SkinButton.h"
#include "windows/PlaylistWindow.h"

#include <QtTest>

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
        QVERIFY(w->app->options.OptRand);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Rand=true")));
        click(w->main().repeatButton(), Qt::LeftButton);
        QVERIFY(w->app->options.OptLoop);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Loop=true")));
        click(w->main().shuffleButton(), Qt::LeftButton);
        QVERIFY(!w->app->options.OptRand);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Rand=false")));
    }

    void playlistButtonShowsAndHidesThePlaylist() {
        const bool shown = w->app->options.OptShow;
        click(w->main().playlistButton(), Qt::LeftButton);
        QCOMPARE(w->app->options.OptShow, !shown);
        QCOMPARE(w->app->playlistWindow().isVisible(), !shown);
        click(w->main().playlistButton(), Qt::LeftButton);
        QCOMPARE(w->app->options.OptShow, shown);
        QCOMPARE(w->app->playlistWindow().isVisible(), shown);
    }

    // The arrows skip five seconds when they come up; a skip below the start does nothing.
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
