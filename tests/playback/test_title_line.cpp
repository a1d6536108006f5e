// The title line: title and length, cut or scrolled, the rotation with its separator, the
// program's name while nothing is loaded, and the tray icon's tool tip.
#include "PlaybackWorld.h"

#include "TrayIcon.h"
#include "playback/MainTimer.h"
#include "playback/TitleLine.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "skin/SkinText.h"
#include "windows/PlaylistWindow.h"

#include "settings/SkinSettings.h"

#include <QtTest>

using namespace playbacktest;

// Counts the paint events of a window's children.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    int count() const { return count_; }
    void reset() { count_ = 0; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

class TitleLineTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<World> w;
    TrayIcon* tray = nullptr; // owned by the player's companion objects

    QString toolTip() const { return tray->icon()->toolTip(); }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        listenThroughDisk(root.path());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        // The tray object of the plugin, linked in here so that its tool tip can be read.
        auto icon = std::make_unique<TrayIcon>();
        tray = icon.get();
        w->app->companion.oTray = std::move(icon);
        tray->AddTrayIcon(QIcon(), &w->main(), QStringLiteral("start"));
    }
    void cleanup() { w.reset(); }

    // " (1:40)" adds 7 characters to the title.
    void longTitles_data() {
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<bool>("scroll");
        QTest::addColumn<bool>("moves");
        QTest::newRow("31, scrolling on") << 24 << true << false;
        QTest::newRow("32, scrolling on") << 25 << true << true;
        QTest::newRow("32, scrolling off") << 25 << false << false;
    }
    void longTitles() {
        QFETCH(int, titleLength);
        QFETCH(bool, scroll);
        QFETCH(bool, moves);
        const QString title(titleLength, QLatin1Char('T'));
        const QString whole = title + QStringLiteral(" (1:40)");
        const QString first = BuildTitle(w->pb(), title, 100, scroll);
        const QString second = BuildTitle(w->pb(), title, 100, scroll);
        showTitleTip(w->pb(), title, 100);
        QCOMPARE(toolTip(), whole);
        if (!moves) {
            QCOMPARE(first, whole);
            QCOMPARE(second, whole);
            return;
        }
        const QString withSeparator = whole + QStringLiteral("  ***  ");
        QCOMPARE(first, withSeparator);
        QCOMPARE(second, withSeparator.mid(1) + withSeparator.left(1));
    }

    // One character to the left per tick, round to the start again; the tool tip unrotated.
    void theRotation() {
        const QString title = QStringLiteral("A long title for the scrolling line");
        const QString s = title + QStringLiteral(" (0:05)  ***  ");
        for (int tick = 0; tick <= s.size(); ++tick) {
            const QString shown = BuildTitle(w->pb(), title, 5, true);
            const int shift = tick % s.size();
            QCOMPARE(shown, s.mid(shift) + s.left(shift));
            showTitleTip(w->pb(), title, 5);
            QCOMPARE(toolTip(), title + QStringLiteral(" (0:05)"));
        }
    }

    // After a change to a shorter title the offset counts down from where it was.
    void aShorterTitleAfterALongerOne() {
        const QString longTitle(60, QLatin1Char('L'));
        for (int tick = 0; tick < 3; ++tick)
            BuildTitle(w->pb(), longTitle, 5, true);
        const QString shortTitle = QStringLiteral("Short title that scrolls!");
        const QString s = shortTitle + QStringLiteral(" (0:05)  ***  ");
        QVERIFY(w->app->playback.scrollOffset > s.size());
        QCOMPARE(BuildTitle(w->pb(), shortTitle, 5, true), s + s.left(1));
    }

    // A title in a system font scrolls like one in the skin's font, a character a tick, once
    // it is wider than the line, though it has fewer characters than the skin's font needs.
    void aTitleInASystemFontScrolls() {
        const QString title = QStringLiteral("ШЮ").repeated(12);
        const QString whole = title + QStringLiteral(" (1:40)"); // 31 characters
        QVERIFY(skintext::lineWidth(whole) > 154);
        const QString s = whole + QStringLiteral("  ***  ");
        QCOMPARE(BuildTitle(w->pb(), title, 100, false), whole);
        QImage before;
        for (int tick = 0; tick < 3; ++tick) {
            const QString shown = BuildTitle(w->pb(), title, 100, true);
            QCOMPARE(shown, s.mid(tick) + s.left(tick));
            w->pb().skin.DrawSkinText(*w->main().titleText(), shown);
            const QImage picture = w->main().titleText()->picture();
            QCOMPARE(picture.width(), 154);
            QVERIFY(picture != before);
            before = picture;
        }
    }

    void ticksDrawTheTitleOrTheProgramName() {
        w->app->playlist().cursor().title = QStringLiteral("Song");
        ScrollTitle(w->pb()); // nothing loaded
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));
        QCOMPARE(toolTip(), QStringLiteral("Zunovo by Ostrevin"));

        ShowTitle(w->pb(), QStringLiteral("Song"), 65);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Song (1:05)")));
        QCOMPARE(toolTip(), QStringLiteral("Song (1:05)"));
    }

    // A tick that changes nothing paints nothing; a changed text or digit is painted again,
    // and so is everything after a skin change.
    void anIdleTickPaintsNothing() {
        PaintCounter painted(w->main());
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        MainTimerTick(w->pb());
        QCoreApplication::processEvents();
        painted.reset();
        MainTimerTick(w->pb());
        MainTimerTick(w->pb());
        QCoreApplication::processEvents();
        QCOMPARE(painted.count(), 0);

        ShowTitle(w->pb(), QStringLiteral("Song"), 65);
        QCoreApplication::processEvents();
        QVERIFY(painted.count() > 0);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Song (1:05)")));

        // The same text from a reloaded skin is drawn again from the new sheet.
        RestoreSkin(w->app->settingsContext());
        painted.reset();
        ShowTitle(w->pb(), QStringLiteral("Song"), 65);
        QCoreApplication::processEvents();
        QVERIFY(painted.count() > 0);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Song (1:05)")));
    }

    // Stopped, the timer rests after one tick; each thing that changes what a tick draws wakes
    // it, and the tick it makes draws the change before it rests again. It ticks on while a
    // track plays.
    void theTimerRestsWhileStopped() {
        MainTimer& timer = *w->main().findChild<MainTimer*>();
        const QTimer& ticks = *timer.timer();
        const auto restsShowing = [&](const PictureArea* area, const QString& text) {
            return QTest::qWaitFor([&] { return !ticks.isActive(); }, 2000) && w->shows(area, text);
        };
        timer.setHeld(false);
        QVERIFY(restsShowing(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));

        const QString wav = wavTone(root.path(), QStringLiteral("rest.wav"), 30);
        QVERIFY(!wav.isEmpty());
        w->fill({wav}); // the playlist grew
        QVERIFY(ticks.isActive());
        QVERIFY(restsShowing(w->app->playlistWindow().entryCountText(), QStringLiteral("1")));

        // A track that ends by itself, the last of the list: the title gives way to the
        // program's name before the timer rests.
        const QString brief = wavTone(root.path(), QStringLiteral("brief.wav"), 1.5);
        QVERIFY(!brief.isEmpty());
        w->list().clear();
        w->fill({brief});
        SelectTrack(w->app->playlistContext(), 1);
        QVERIFY(w->transport().PlaySelected(true));
        QVERIFY(QTest::qWaitFor([&] { return w->mci().Playstate() == 0; }, 10000));
        QVERIFY(restsShowing(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));

        w->list().clear();
        w->fill({wav});
        SelectTrack(w->app->playlistContext(), 1);
        QVERIFY(w->transport().PlaySelected(true));
        QVERIFY(ticks.isActive());
        QTest::qWait(600);
        QVERIFY(ticks.isActive());
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Track 1 (0:30)")));
        w->transport().StopPlayback();
        QVERIFY(restsShowing(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));

        // A held thumb shows its value until the tick after its release.
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        PictureArea* thumb = w->main().volumeThumb();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(ticks.isActive());
        QTest::qWait(500);
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: 88%")));
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        QVERIFY(restsShowing(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));

        RestoreSkin(w->app->settingsContext());
        QVERIFY(ticks.isActive());
        QVERIFY(restsShowing(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));
        timer.setHeld(true);
    }

    // A dragged slider's value text stays; the next tick after the release brings the title.
    void aValueTextHoldsTheLineWhileDragging() {
        const QString wav = wavTone(root.path(), QStringLiteral("title.wav"), 30);
        QVERIFY(!wav.isEmpty());
        w->fill({wav});
        SelectTrack(w->app->playlistContext(), 1);
        w->transport().PlaySelected(true);
        w->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->main()));
        PictureArea* thumb = w->main().volumeThumb();
        QTest::mousePress(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        ScrollTitle(w->pb());
        // The thumb's place at start: (2280 - 1600) / 770 of the way.
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Volume: 88%")));
        QTest::mouseRelease(thumb, Qt::LeftButton, {}, QPoint(7, 5));
        ScrollTitle(w->pb());
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Track 1 (0:30)")));
        // After Stop the engine reports no length: the program's name comes back.
        w->transport().StopPlayback();
        ScrollTitle(w->pb());
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));
    }
};

QTEST_MAIN(TitleLineTest)
#include "test_title_line.moc"
