// Volume, balance and mute: the thumbs' values, texts and menus, heard through the disk
// driver, and the volume kept across a restart.
#include "PlaybackWorld.h"

#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistCursor.h"
#include "settings/SettingsStore.h"
#include "skin/SkinSlider.h"

#include <QMenu>
#include <QtTest>

#include <functional>

using namespace playbacktest;

class VolumeTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString tone;
    std::unique_ptr<audiotest::HeardAudio> heard;
    std::unique_ptr<World> w;

    QMenu* muteMenu() const { return &w->app->menus().mute(); }
    void showPlayer() {
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
    }
    // Drags a thumb from its grab point by `dx` pixels, as the pointer does.
    void drag(PictureArea* thumb, int dx) {
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QTest::mouseMove(thumb, QPoint(7 + dx, 5));
    }
    void release(PictureArea* thumb) {
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(7, 5));
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        heard = std::make_unique<audiotest::HeardAudio>(listenThroughDisk(root.path()));
        tone = wavTone(root.path(), QStringLiteral("tone.wav"), 30);
        QVERIFY(!tone.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() { w.reset(); }

    // Left end silent, right end full, as the bar is drawn; the text shows the number.
    void volumeThumbEnds() {
        showPlayer();
        PictureArea* thumb = w->main().volumeThumb();
        drag(thumb, -200);
        QCOMPARE(w->mci().Volume(), int16_t(0));
        QCOMPARE(w->main().volumeSlider().thumbLeft(), 1600L);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: 0%")));
        QTest::mouseMove(thumb, QPoint(7 + 200, 5));
        QCOMPARE(w->mci().Volume(), int16_t(100));
        QCOMPARE(w->main().volumeSlider().thumbLeft(), 2370L);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: 100%")));
        release(thumb);
        QVERIFY(!w->main().volumeSlider().dragging());
        // The click saves the thumb's left edge.
        QFile settings(testsupport::settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Vol=2370"));
    }

    // A setter of the transport signals a new value once and the same value not again, and
    // moves no other value's signal.
    void settersSignalOnlyRealChanges() {
        Transport& t = w->transport();
        QSignalSpy volume(&t, &Transport::volumeChanged);
        QSignalSpy balance(&t, &Transport::balanceChanged);
        QSignalSpy muted(&t, &Transport::mutedChanged);
        struct Row {
            const char* name;
            std::function<void()> set;
            std::function<bool()> holds;
            QSignalSpy* signal;
        };
        const Row rows[] = {
            {"volume 37", [&] { t.setVolume(37); },
             [&] { return t.volume() == 37 && w->mci().Volume() == 37; }, &volume},
            {"volume 0", [&] { t.setVolume(0); },
             [&] { return t.volume() == 0 && w->mci().Volume() == 0; }, &volume},
            {"balance 40 left", [&] { t.setBalance(-40); }, [&] { return t.balance() == -40; },
             &balance},
            {"balance centre", [&] { t.setBalance(0); }, [&] { return t.balance() == 0; },
             &balance},
            {"mute on", [&] { t.setMuted(true); }, [&] { return t.muted(); }, &muted},
            {"mute off", [&] { t.setMuted(false); }, [&] { return !t.muted(); }, &muted},
        };
        for (const Row& row : rows) {
            const QList<qsizetype> before{volume.count(), balance.count(), muted.count()};
            row.set();
            QVERIFY2(row.holds(), row.name);
            QList<qsizetype> expected = before;
            const qsizetype changed = row.signal == &volume ? 0 : row.signal == &balance ? 1 : 2;
            expected[changed] += 1;
            QCOMPARE(QList<qsizetype>({volume.count(), balance.count(), muted.count()}), expected);
            row.set();
            QCOMPARE(QList<qsizetype>({volume.count(), balance.count(), muted.count()}), expected);
        }
    }

    // The thumb shows the transport's volume: a volume set from elsewhere moves it; a drag
    // leaves it where the pointer put it, though that place is not the volume's own place.
    void theVolumeThumbFollowsTheTransport() {
        showPlayer();
        SkinSlider& slider = w->main().volumeSlider();
        drag(w->main().volumeThumb(), -200);
        release(w->main().volumeThumb());
        drag(w->main().volumeThumb(), 3); // 45 of 770 twips: 6 %, whose own place is 46
        QCOMPARE(w->transport().volume(), 6);
        QCOMPARE(slider.thumbLeft(), 1645L);
        release(w->main().volumeThumb());
        w->transport().setVolume(50);
        QCOMPARE(slider.thumbLeft(), 1985L);
        QCOMPARE(w->mci().Volume(), int16_t(50));
    }

    void mutedDraggingStillSetsTheVolume() {
        showPlayer();
        SetMute(w->pb(), true);
        drag(w->main().volumeThumb(), -200);
        QCOMPARE(w->mci().Volume(), int16_t(0));
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Mute is on")));
        release(w->main().volumeThumb());
    }

    void balancePlaces_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<long>("balance");
        QTest::addColumn<QString>("text");
        QTest::newRow("left end") << 0 << -100L << "Balance: 100% left";
        QTest::newRow("one place right of the left end") << 1 << -92L << "Balance: 92% left";
        QTest::newRow("one pixel left of centre") << 11 << -8L << "Balance: 8% left";
        QTest::newRow("centre") << 12 << 0L << "Balance: Center";
        QTest::newRow("one pixel right of centre") << 13 << 8L << "Balance: 8% right";
        QTest::newRow("right end") << 24 << 100L << "Balance: 100% right";
    }
    // The 25 places of the balance thumb, moved a whole pixel at a time.
    void balancePlaces() {
        QFETCH(int, k);
        QFETCH(long, balance);
        QFETCH(QString, text);
        w->main().balanceSlider().place(2660);
        w->main().balanceSlider().grab(0);
        BalanceDrag(w->pb(), float(15 * k));
        QCOMPARE(w->main().balanceSlider().thumbLeft(), 2660L + 15 * k);
        QCOMPARE(balanceFor(w->main().balanceSlider().fraction()).balance, balance);
        QVERIFY(w->shows(w->main().titleText(), text));
    }

    // At the left end only the left channel sounds; muted nothing does.
    void heardBalanceAndMute() {
        w->fill({tone});
        SelectTrack(w->app->playlistContext(), 1);
        w->transport().PlaySelected(true);
        showPlayer();
        drag(w->main().balanceThumb(), -100);
        QTest::mouseRelease(w->main().balanceThumb(), Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(!w->main().balanceSlider().dragging());
        const audiotest::Listening left = heard->listenNow(0.3, 0.3);
        QVERIFY2(left.left > 0.05, qPrintable(QString::number(left.left)));
        QVERIFY2(left.right < 0.001, qPrintable(QString::number(left.right)));

        QTest::mouseClick(w->main().volumeThumb(), Qt::RightButton, {}, QPoint(7, 5));
        QVERIFY(muteMenu()->isVisible());
        QAction* item = muteMenu()->actions().constFirst();
        QVERIFY(!item->isChecked());
        item->trigger();
        muteMenu()->close();
        QVERIFY(w->app->options.muted);
        const audiotest::Listening muted = heard->listenNow(0.3, 0.3);
        QVERIFY(muted.left < 0.001 && muted.right < 0.001);
    }

    // A press on the balance thumb without a move sends the balance of its own place, not one
    // worked out from where the volume thumb was last dragged.
    void pressingTheBalanceThumbKeepsItsBalance() {
        w->fill({tone});
        SelectTrack(w->app->playlistContext(), 1);
        w->transport().PlaySelected(true);
        showPlayer();
        drag(w->main().volumeThumb(), 200);
        release(w->main().volumeThumb());
        QCOMPARE(w->mci().Volume(), int16_t(100));
        QTest::mousePress(w->main().balanceThumb(), Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Balance: Center")));
        release(w->main().balanceThumb());
        QCOMPARE(w->main().balanceSlider().thumbLeft(), 2840L);
        const audiotest::Listening both = heard->listenNow(0.3, 0.3);
        QVERIFY2(both.left > 0.05 && both.right > 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(both.left).arg(both.right)));
        QVERIFY(std::abs(both.left - both.right) < 0.1 * both.left);
    }

    // A right click opens "Mute" without moving the thumb; a left click does not open it.
    void theMuteMenu() {
        showPlayer();
        PictureArea* thumb = w->main().volumeThumb();
        QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(!muteMenu()->isVisible());
        QTest::mouseClick(thumb, Qt::RightButton, {}, QPoint(7, 5));
        QVERIFY(muteMenu()->isVisible());
        QCOMPARE(w->main().volumeSlider().thumbLeft(), 2280L);
        QCOMPARE(muteMenu()->pos(), w->main().mapToGlobal(QPoint(152, 30)));
        muteMenu()->close();
        // The right click used up its arming: a left click after it opens nothing.
        QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(!muteMenu()->isVisible());
    }

    // Without a stored volume the engine plays at the thumb's place from the first start on,
    // and the press text says so.
    void theFirstStartPlaysAtTheThumbsVolume() {
        w.reset();
        QFile::remove(testsupport::settingsFile());
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        LoadSettings(w->app->settingsContext(), true, &w->main());
        QCOMPARE(w->main().volumeSlider().thumbLeft(), 2280L);
        QCOMPARE(w->mci().Volume(), int16_t(88));
        w->fill({tone});
        SelectTrack(w->app->playlistContext(), 1);
        w->transport().PlaySelected(true);
        showPlayer();
        QTest::mousePress(w->main().volumeThumb(), Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: 88%")));
        release(w->main().volumeThumb());
        const audiotest::Listening atStart = heard->listenNow(0.3, 0.3);
        drag(w->main().volumeThumb(), 200);
        release(w->main().volumeThumb());
        const audiotest::Listening full = heard->listenNow(0.3, 0.3);
        QVERIFY2(atStart.left > 0.05 && atStart.left < 0.9 * full.left,
                 qPrintable(QStringLiteral("%1 %2").arg(atStart.left).arg(full.left)));
    }

    // After a start with mute and a volume saved, the thumb, the engine and the menu agree.
    void aRestartRestoresVolumeAndMute() {
        w.reset();
        w = std::make_unique<World>(root, "[Sets]\nVol=2000\n[List]\nMute=true\n");
        QVERIFY(w->ok());
        LoadSettings(w->app->settingsContext(), true, &w->main());
        QCOMPARE(w->main().volumeSlider().thumbLeft(), 2000L);
        QCOMPARE(w->main().volumeThumb()->x(), 133);
        // (2000 - 1600) / 770 of 100.
        QCOMPARE(w->mci().Volume(), int16_t(52));
        QVERIFY(w->app->options.muted);

        showPlayer();
        QTest::mouseClick(w->main().volumeThumb(), Qt::RightButton, {}, QPoint(7, 5));
        QAction* item = muteMenu()->actions().constFirst();
        QVERIFY(item->isChecked());
        item->trigger();
        muteMenu()->close();
        QVERIFY(!w->app->options.muted);
        QFile settings(testsupport::settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Mute=false"));
    }
};

QTEST_MAIN(VolumeTest)
#include "test_volume.moc"
