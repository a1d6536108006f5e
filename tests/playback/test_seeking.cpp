// Position, seeking and time: the slider step, the seek text, seeking and skipping on the real
// engine, the position thumb's mouse handling and the jump-to-time dialog.
#include "PlaybackWorld.h"

#include "playback/JumpToTimeDialog.h"
#include "playback/MainTimer.h"
#include "playback/PlayerControls.h"
#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "windows/PlaylistWindow.h"
#include <QPushButton>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace playbacktest;

// Each test gets a freshly built World whose list starts out empty, and most of them load a
// six-second tone and hold it paused at a known second, so that positions can be compared exactly.
// From there they drive the slider, the transport, the thumb or the dialog and read the result
// back from the engine, the thumb or the title text. Slider places are in twips, 15 to a pixel,
// while mouse events are in pixels. Engine positions are mostly awaited with the QTRY macros,
// since a seek may take a moment to show.
class SeekingTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    // Written once into the shared directory and used by every test that needs a track; its length
    // of 6 is what the limits in the rows below are worked out from.
    QString sixSeconds;
    // Declared after the directory, so it is destroyed before it, and also reset after each test.
    std::unique_ptr<World> w;

    // A reference into the current World, so it must not be kept beyond the test that took it.
    PlaybackState& state() const { return w->app->playback; }

    // Plays the six-second file and holds it paused at `second`.
    void pausedAt(long second) {
        w->fill({sixSeconds});
        SelectTrack(w->app->playlistContext(), 1);
        w->transport().PlaySelected(true);
        w->transport().PauseResume();
        // Set on the engine itself, because the transport's seekInTrack refuses while paused.
        w->mci().setCurrentPosition(second);
        QTRY_COMPARE(w->mci().CurrentPosition(), second);
    }

    // Found by object name among the player window's children, so the menu can be inspected and
    // its items triggered without being open.
    QMenu* timeMenu() const { return w->main().findChild<QMenu*>(QStringLiteral("mnuTo")); }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        listenThroughDisk(root.path());
        sixSeconds = wavTone(root.path(), QStringLiteral("six.wav"), 6);
        QVERIFY(!sixSeconds.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() { w.reset(); }

    // The thumb stays on its track; the fraction runs from 0 to 1 over the travel.
    void dragSlider_data() {
        // The x values are twips measured from the place where the thumb was grabbed. With the
        // thumb starting at the track's left end, 1500 gives a left edge of 240 + 1500 = 1740 and
        // a fraction of 1500 / 3285, where 3285 is the travel from 240 to 3525. The 9000s
        // overshoot every track and must be held at its ends.
        QTest::addColumn<QString>("thumb");
        QTest::addColumn<float>("x");
        QTest::addColumn<long>("left");
        QTest::addColumn<float>("fraction");
        QTest::newRow("position, far left") << "picMSli" << -9000.f << 240L << 0.f;
        QTest::newRow("position, far right") << "picMSli" << 9000.f << 3525L << 1.f;
        QTest::newRow("position, inside") << "picMSli" << 1500.f << 1740L << 1500.f / 3285.f;
        QTest::newRow("volume, far left") << "picMVol" << -9000.f << 1600L << 0.f;
        QTest::newRow("volume, far right") << "picMVol" << 9000.f << 2370L << 1.f;
        QTest::newRow("balance, far left") << "picMBal" << -9000.f << 2660L << 0.f;
        QTest::newRow("balance, far right") << "picMBal" << 9000.f << 3020L << 1.f;
        // The balance travels 360 twips, so its centre is at 180 and one pixel left of it is 165,
        // which puts the thumb at 2660 + 165 = 2825.
        QTest::newRow("balance, one pixel left of centre")
            << "picMBal" << 165.f << 2825L << 165.f / 360.f;
    }
    void dragSlider() {
        QFETCH(QString, thumb);
        QFETCH(float, x);
        QFETCH(long, left);
        QFETCH(float, fraction);
        PlayerWindow& main = w->main();
        auto* area = main.findChild<PictureArea*>(thumb);
        SkinSlider& slider = thumb == "picMSli"   ? main.positionSlider()
                             : thumb == "picMVol" ? main.volumeSlider()
                                                  : main.balanceSlider();
        QCOMPARE(&slider.thumb(), area);
        // Left edge, width and end gap of each track. The travel is shorter than the width: the
        // volume thumb goes from 1600 to 2370, 770 twips, and with the gap of 40 that leaves 210
        // of the 1020, or 14 pixels.
        const long track[3][3] = {{240, 3720, 0}, {1600, 1020, 40}, {2660, 570, 0}};
        const auto& t = track[thumb == "picMSli" ? 0 : thumb == "picMVol" ? 1 : 2];
        QCOMPARE(slider.track().left, t[0]);
        QCOMPARE(slider.track().width, t[1]);
        QCOMPARE(slider.track().endGap, t[2]);
        // Grabbed at its left edge, starting at the track's left end.
        slider.place(t[0]);
        slider.grab(0);
        QCOMPARE(slider.dragTo(x), fraction);
        QCOMPARE(slider.thumbLeft(), left);
        // The widget sits on whole pixels while the slider keeps the twips: 2825 / 15 is 188.33,
        // so the area is at 188.
        QCOMPARE(area->x(), int(std::nearbyint(left / 15.0)));
    }

    void seekText_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<long>("target");
        QTest::addColumn<QString>("text");
        // A track of 100 seconds makes the target equal the percentage: 821.25 of 3285 twips is a
        // quarter, second 25. The target's minutes are padded to two digits, the length's are not.
        QTest::newRow("beyond the left end") << -9000.f << 0L << "Seek to:  00:00/1:40  (0%) ";
        QTest::newRow("beyond the right end") << 9000.f << 100L << "Seek to:  01:40/1:40  (100%) ";
        QTest::newRow("a quarter") << 3285.f / 4 << 25L << "Seek to:  00:25/1:40  (25%) ";
    }
    void seekText() {
        QFETCH(float, x);
        QFETCH(long, target);
        QFETCH(QString, text);
        w->main().positionSlider().grab(0);
        QCOMPARE(SeekDrag(w->pb(), x, 100), target);
        QVERIFY(w->shows(w->main().titleText(), text));
        // With nothing loaded the thumb does not move.
        const long left = w->main().positionSlider().thumbLeft();
        QCOMPARE(SeekDrag(w->pb(), 0, 0), 0L);
        QCOMPARE(w->main().positionSlider().thumbLeft(), left);
    }

    // The refusal at the end includes the length itself, 6. The later checks are bounds and not
    // exact seconds because the track is running by then.
    void seekToRefusesWhilePausedAndAtTheEnd() {
        pausedAt(1);
        w->transport().seekInTrack(3);
        QCOMPARE(w->mci().CurrentPosition(), 1L);
        w->transport().PauseResume();
        w->transport().seekInTrack(6);
        QVERIFY(w->mci().CurrentPosition() < 3);
        w->transport().seekInTrack(4);
        QTRY_VERIFY(w->mci().CurrentPosition() >= 4);
    }

    void skipSeconds_data() {
        QTest::addColumn<long>("from");
        QTest::addColumn<long>("delta");
        QTest::addColumn<long>("to");
        QTest::newRow("forward") << 0L << 5L << 5L;
        // A skip must land strictly inside the track: 1 + 5 is 6, the length, so nothing happens,
        // while 0 + 5 is 5 and goes through.
        QTest::newRow("forward with five seconds left") << 1L << 5L << 1L;
        QTest::newRow("forward with less left") << 2L << 5L << 2L;
        QTest::newRow("back") << 5L << -5L << 5L; // to 0 exactly: nothing
        QTest::newRow("back near the start") << 3L << -5L << 3L;
    }
    void skipSeconds() {
        QFETCH(long, from);
        QFETCH(long, delta);
        QFETCH(long, to);
        pausedAt(from);
        // Unlike seekInTrack, a skip works while the track is paused.
        w->transport().skip(delta);
        QTRY_COMPARE(w->mci().CurrentPosition(), to);
    }

    void thePositionThumbFollowsThePlay() {
        pausedAt(3);
        w->main().positionThumb()->show();
        UpdatePosbar(w->pb());
        // 3 / 6 of 3285 twips is 1642.5, rounded to even.
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L + 1642L);
        // While the thumb is grabbed UpdatePosbar leaves it alone, so the engine going back to 0
        // does not pull it from under the pointer; only after the release does it return to 240.
        w->main().positionSlider().grab(0);
        w->mci().setCurrentPosition(0);
        QTRY_COMPARE(w->mci().CurrentPosition(), 0L);
        UpdatePosbar(w->pb());
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L + 1642L);
        w->main().positionSlider().release();
        UpdatePosbar(w->pb());
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L);
        // The digits and the playlist's count follow too.
        UpdateTimeDisplay(w->pb());
        QVERIFY(w->shows(w->app->playlistWindow().entryCountText(), QStringLiteral("1")));
    }

    // Released while paused the thumb stays where it was dropped until the next tick.
    void draggingTheThumbSeeks() {
        pausedAt(0);
        PictureArea* thumb = w->main().positionThumb();
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(2, 5));
        QVERIFY(w->main().positionSlider().dragging());
        // 110 pixels are 1650 twips, so the thumb's left edge goes from 240 to 1890. Its own
        // coordinates move with it, which is why the release at x = 2 is the same spot on the
        // screen and adds no further step.
        QTest::mouseMove(thumb, QPoint(2 + 110, 5));
        // The thumb has moved under the pointer.
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(2, 5));
        QVERIFY(!w->main().positionSlider().dragging());
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L + 110 * 15);
        // The drop did not seek because the track is paused, so the next tick takes the thumb back
        // to second 0.
        QCOMPARE(w->mci().CurrentPosition(), 0L);
        MainTimerTick(w->pb());
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L);

        w->transport().PauseResume();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(2, 5));
        // No move event comes between press and release here, so the release itself has to carry
        // the thumb to its new place.
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(2 + 110, 5));
        // 1650 of 3285 twips of six seconds: second 3.
        QTRY_VERIFY(w->mci().CurrentPosition() >= 3);
    }

    void aRightClickOnTheThumbOpensToTime() {
        pausedAt(0);
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        PictureArea* thumb = w->main().positionThumb();
        QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!timeMenu()->isVisible());
        QTest::mouseClick(thumb, Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(timeMenu()->isVisible());
        QCOMPARE(w->main().positionSlider().thumbLeft(), 240L);
        timeMenu()->close();
        // The right click used up its arming: a left click after it opens nothing.
        QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!timeMenu()->isVisible());
        QStringList items;
        // The empty text is the separator; it counts as an action, so the two skips are at 2 and
        // 3.
        for (const QAction* a : timeMenu()->actions())
            items << a->text();
        QCOMPARE(items,
                 QStringList({"&Jump to time...", "", "&Forward 5 seconds", "&Rewind 5 seconds"}));
        timeMenu()->actions().at(2)->trigger();
        QTRY_COMPARE(w->mci().CurrentPosition(), 5L);
        timeMenu()->actions().at(3)->trigger();
        QTRY_COMPARE(w->mci().CurrentPosition(), 5L); // to 0 exactly: nothing
    }

    void theJumpDialog() {
        pausedAt(2);
        timeMenu()->actions().at(0)->trigger();
        // The QPointer turns null when the dialog is deleted, which is how the end of this test
        // sees that it is gone.
        QPointer<JumpToTimeDialog> dialog = state().jumpToTime;
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Jump to time"));
        QVERIFY(!w->main().isEnabled());
        QVERIFY(!w->app->playlistWindow().isEnabled());
        QCOMPARE(dialog->timeEdit()->text(), QStringLiteral("00:02"));
        QCOMPARE(dialog->lengthLabel()->text(), QStringLiteral("Track length: 00:06 mins"));

        // Only digits, ":" and the editing keys get through.
        dialog->timeEdit()->clear();
        // The letters, the dash, the space and the dot are dropped, leaving 04:04. Backspace and a
        // 3 then make it 04:03, 243 seconds against a track of 6.
        QTest::keyClicks(dialog->timeEdit(), QStringLiteral("a0-4 :x0.4"));
        QCOMPARE(dialog->timeEdit()->text(), QStringLiteral("04:04"));
        QTest::keyClick(dialog->timeEdit(), Qt::Key_Backspace);
        QTest::keyClicks(dialog->timeEdit(), QStringLiteral("3"));
        QTest::keyClick(dialog->timeEdit(), Qt::Key_Return);
        // 4:03 is longer than the track: the box resets and nothing seeks.
        QCOMPARE(dialog->timeEdit()->text(), QStringLiteral("00:00"));
        QCOMPARE(w->mci().CurrentPosition(), 2L);

        dialog->timeEdit()->setText(QStringLiteral("00:04"));
        QTest::mouseClick(dialog->jumpButton(), Qt::LeftButton);
        QTRY_COMPARE(w->mci().CurrentPosition(), 4L);
        QVERIFY(dialog->isVisible());
        // Zero is a valid jump, although a skip that would land on 0 does nothing. Jumps also work
        // while paused and leave the dialog open.
        dialog->timeEdit()->setText(QStringLiteral("00:00"));
        QTest::keyClick(dialog->timeEdit(), Qt::Key_Return);
        QTRY_COMPARE(w->mci().CurrentPosition(), 0L);

        QTest::keyClick(dialog->timeEdit(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
        QVERIFY(w->main().isEnabled());
        QVERIFY(w->app->playlistWindow().isEnabled());
    }

    void jumpToTime_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<long>("position");
        QTest::newRow("within the track") << "0:05"
                                          << "0:05" << 5L;
        // The length itself is accepted here, where seekInTrack refuses it.
        QTest::newRow("at the length") << "00:06"
                                       << "00:06" << 6L;
        // A refused entry resets the box to 00:00 but does not seek there: the position stays at
        // the 1 the test starts from.
        QTest::newRow("past the length") << "00:07"
                                         << "00:00" << 1L;
        QTest::newRow("not a time") << "::"
                                    << "00:00" << 1L;
        QTest::newRow("empty") << ""
                               << "00:00" << 1L;
    }
    void jumpToTime() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(long, position);
        pausedAt(1);
        QLineEdit box(typed);
        JumpToTime(w->pb(), box, 6);
        QCOMPARE(box.text(), after);
        QTRY_COMPARE(w->mci().CurrentPosition(), std::min(position, 6L));
    }

    void closingTheDialogAnyWayEnablesThePlayer() {
        // Nothing is loaded here; the dialog opens and disables the player all the same.
        ShowJumpToTime(w->pb());
        QPointer<JumpToTimeDialog> dialog = state().jumpToTime;
        QVERIFY(!w->main().isEnabled());
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QVERIFY(w->main().isEnabled());

        ShowJumpToTime(w->pb());
        // The first dialog has been deleted and its pointer is null, so the new one must be
        // fetched from the state again.
        dialog = state().jumpToTime;
        dialog->trayMenu()->actions().at(0)->trigger();
        QTRY_VERIFY(!dialog);
        QVERIFY(w->main().isEnabled());
    }
};

QTEST_MAIN(SeekingTest)
#include "test_seeking.moc"
