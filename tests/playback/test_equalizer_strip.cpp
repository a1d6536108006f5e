// The shaded equalizer's own controls: its small volume and balance sliders drive the same
// volume and balance as the player window (the engine hears them, the player's thumbs follow,
// and the strip's thumbs follow the player's), its unshade button brings the full window back
// and its close button hides the window.
#include "PlaybackWorld.h"

#include "playback/EqualizerControls.h"
#include "playback/StripVolumeBalance.h"
#include "playback/Transport.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistCursor.h"
#include "skin/SkinSlider.h"
#include "windows/EqualizerWindow.h"

#include <QtTest>

using namespace playbacktest;

class EqualizerStripTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString tone;
    std::unique_ptr<audiotest::HeardAudio> heard;
    std::unique_ptr<World> w;

    EqualizerWindow& eq() const { return w->app->equalizerWindow(); }
    // Presses the left button `x` pixels along a strip slider's track, moves to `moveX` when
    // that is not negative, and lets go there.
    static void pressAndMove(StripSlider* slider, int x, int moveX) {
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, 3));
        if (moveX >= 0)
            QTest::mouseMove(slider, QPoint(moveX, 3));
    }
    static void release(StripSlider* slider) {
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->thumbLeft() + 1, 3));
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        heard = std::make_unique<audiotest::HeardAudio>(listenThroughDisk(root.path()));
        tone = wavTone(root.path(), QStringLiteral("tone.wav"), 30);
        QVERIFY(!tone.isEmpty());
    }
    // The player shown, the equalizer shown under it and shaded by its shade button.
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        SetEqualizerShown(w->pb(), true);
        QVERIFY(QTest::qWaitForWindowExposed(&eq()));
        QTest::mouseClick(eq().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(eq().isShaded());
    }
    void cleanup() { w.reset(); }

    void stripVolumeSetsTheVolume_data() {
        QTest::addColumn<int>("startVolume");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<int>("volume");
        // The track is 98 pixels, the thumb 3: its left edge has 96 places, 0 to 95.
        QTest::newRow("a press at the left end") << 100 << 0 << -1 << 0;
        QTest::newRow("a press at the right end") << 0 << 97 << -1 << 100;
        QTest::newRow("a press in the middle: the thumb's middle there") << 100 << 49 << -1 << 51;
        QTest::newRow("the thumb dragged 10 pixels right") << 0 << 1 << 11 << 11;
        QTest::newRow("dragged past the right end") << 50 << 48 << 300 << 100;
    }
    // The volume is the transport's: the engine takes it, the title line shows it while the
    // thumb is held, the player's volume thumb moves to it and the settings keep that place.
    void stripVolumeSetsTheVolume() {
        QFETCH(int, startVolume);
        QFETCH(int, pressX);
        QFETCH(int, moveX);
        QFETCH(int, volume);
        w->transport().setVolume(startVolume);
        StripSlider* slider = eq().stripVolume();
        pressAndMove(slider, pressX, moveX);
        QCOMPARE(w->transport().volume(), volume);
        QCOMPARE(w->mci().Volume(), int16_t(volume));
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: %1%").arg(volume)));
        QCOMPARE(volumeAt(w->main().volumeSlider().fraction()), volume);
        release(slider);
        QVERIFY(!eq().anySliderHeld());
        QFile settings(testsupport::settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray stored = "Vol=" + QByteArray::number(w->main().volumeSlider().thumbLeft());
        QVERIFY(settings.readAll().contains(stored));
    }

    void stripBalanceSetsTheBalance_data() {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<long>("balance");
        QTest::addColumn<QString>("text");
        // The track is 44 pixels: 42 places, 0 to 41, 5 % each; the two middle places (20 and
        // 21) are both the centre. Centred, the thumb is at 20.
        QTest::newRow("left end") << 0 << -1 << -100L << "Balance: 100% left";
        QTest::newRow("right end") << 43 << -1 << 100L << "Balance: 100% right";
        QTest::newRow("a press on the centred thumb") << 22 << -1 << 0L << "Balance: Center";
        QTest::newRow("the other middle place") << 21 << 22 << 0L << "Balance: Center";
        QTest::newRow("one place right of the middle") << 23 << -1 << 5L << "Balance: 5% right";
        QTest::newRow("three places left of the middle") << 18 << -1 << -15L << "Balance: 15% left";
    }
    // The balance is the transport's: the title line shows it, the player's balance thumb
    // moves to it.
    void stripBalanceSetsTheBalance() {
        QFETCH(int, pressX);
        QFETCH(int, moveX);
        QFETCH(long, balance);
        QFETCH(QString, text);
        StripSlider* slider = eq().stripBalance();
        QCOMPARE(slider->thumbLeft(), 20);
        pressAndMove(slider, pressX, moveX);
        QCOMPARE(w->transport().balance(), balance);
        QVERIFY(w->shows(w->main().titleText(), text));
        QCOMPARE(balanceFor(w->main().balanceSlider().fraction()).balance, balance);
        release(slider);
    }

    // At the left end of the strip's balance only the left channel sounds.
    void stripBalanceIsHeard() {
        w->fill({tone});
        SelectTrack(w->app->playlistContext(), 1);
        QVERIFY(w->transport().PlaySelected(true));
        pressAndMove(eq().stripBalance(), 0, -1);
        release(eq().stripBalance());
        const audiotest::Listening left = heard->listenNow(0.3, 0.3);
        QVERIFY2(left.left > 0.05, qPrintable(QString::number(left.left)));
        QVERIFY2(left.right < 0.001, qPrintable(QString::number(left.right)));
    }

    // The strip's thumbs show the volume and balance set anywhere else: the player's thumbs,
    // the transport.
    void stripThumbsFollowThePlayer() {
        QTest::mousePress(w->main().volumeThumb(), Qt::LeftButton, {}, QPoint(7, 5));
        QTest::mouseMove(w->main().volumeThumb(), QPoint(7 - 200, 5));
        QTest::mouseRelease(w->main().volumeThumb(), Qt::LeftButton, {}, QPoint(7, 5));
        QCOMPARE(w->transport().volume(), 0);
        QCOMPARE(eq().stripVolume()->thumbLeft(), 0);
        // 96 places for 101 volumes: 40 % has a place of its own, 38 of 95.
        w->transport().setVolume(40);
        QCOMPARE(eq().stripVolume()->thumbLeft(), 38);
        w->transport().setBalance(-40);
        QCOMPARE(stripBalanceAt(eq().stripBalance()->thumbLeft(), eq().stripBalance()->travel()),
                 -40L);
        QCOMPARE(balanceFor(w->main().balanceSlider().fraction()).balance, -40L);
        w->transport().setBalance(100);
        QCOMPARE(eq().stripBalance()->thumbLeft(), 41);
    }

    // Unshade brings the full window with its controls back; the strip's close button hides
    // the window and keeps it hidden; docked, the strip follows the player.
    void stripButtons() {
        QCOMPARE(eq().size(), QSize(275, 14));
        QVERIFY(eq().stripVolume()->isVisible());
        QVERIFY(!eq().onButton()->isVisible());
        w->main().move(w->main().pos() + QPoint(30, 40));
        QCOMPARE(eq().pos(), w->main().pos() + QPoint(0, w->main().height()));

        QTest::mouseClick(eq().unshadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!eq().isShaded());
        QCOMPARE(eq().size(), QSize(275, 116));
        QVERIFY(eq().onButton()->isVisible());
        QVERIFY(!eq().stripVolume()->isVisible());

        QTest::mouseClick(eq().shadeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(eq().isShaded());
        QTest::mouseClick(eq().stripCloseButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!eq().isVisible());
        QVERIFY(!w->app->options.equalizerShown);
    }
};

QTEST_MAIN(EqualizerStripTest)
#include "test_equalizer_strip.moc"
