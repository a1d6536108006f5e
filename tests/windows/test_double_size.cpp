// Double size as the user meets it: the three skinned windows drawn with every skin pixel a
// 2 x 2 block, controls that answer the mouse at the doubled places as they do at the normal
// ones, docking, snapping and shade mode in the doubled sizes, and the choice kept in the
// settings file.
#include "../playback/PlaybackWorld.h"
#include "../skin/ExpectedWindows.h"

#include "menus/CommandMenus.h"
#include "playback/DoubleSize.h"
#include "playback/EqualizerControls.h"
#include "settings/SettingsStore.h"
#include "settings/SkinSettings.h"
#include "skin/GainSlider.h"
#include "skin/Scroller.h"
#include "skin/SkinText.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace playbacktest;

namespace {

QImage grabbed(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `picture` as a 2 x 2 block.
QImage doubled(const QImage& picture) {
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

class DoubleSizeTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<World> w;

    PlayerWindow& player() const { return w->main(); }
    PlaylistWindow& playlist() const { return w->app->playlistWindow(); }
    EqualizerWindow& equalizer() const { return w->app->equalizerWindow(); }
    PlaybackContext& pb() const { return w->pb(); }
    QAction& doubleSizeItem() const { return *w->app->menus().item(QStringLiteral("mnuODouble")); }

    void showAll(QPoint at) {
        w->app->options.showPlaylist = true;
        player().move(at);
        player().show();
        playlist().show();
        SetEqualizerShown(pb(), true);
        for (QWidget* window :
             {static_cast<QWidget*>(&player()), static_cast<QWidget*>(&playlist()),
              static_cast<QWidget*>(&equalizer())})
            QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    bool playlistDocked() const {
        return playlist().pos() == player().pos() + QPoint(player().width(), 0);
    }
    bool equalizerDocked() const {
        return equalizer().pos() == player().pos() + QPoint(0, player().height());
    }
    // Presses the left button at `grab` of the window, moves the pointer `by` screen pixels
    // in a few steps and lets go.
    static void dragBy(SkinWindow& window, QPoint grab, QPoint by) {
        const QPoint grabOnScreen = window.mapToGlobal(grab);
        QTest::mousePress(&window, Qt::LeftButton, {}, grab);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&window, grabOnScreen + by * step / 4 - window.pos());
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QCursor::pos() - window.pos());
    }
    // Every indicator of the player shown with something in it, so that the comparison
    // covers the text and digit areas too.
    void fillThePlayer() {
        PlayerWindow& main = player();
        for (PictureArea* indicator :
             {main.firstDigit(), main.secondDigit(), main.thirdDigit(), main.fourthDigit(),
              main.bitrateText(), main.frequencyText(), main.positionThumb()})
            indicator->show();
        w->app->skin.DrawSkinText(*player().titleText(), QStringLiteral("DOUBLE SIZE 1:23"));
        w->app->skin.DrawSkinText(*player().bitrateText(), QStringLiteral("128"));
        w->app->skin.DrawSkinText(*player().frequencyText(), QStringLiteral("44"));
        w->app->skin.DrawTimeDigits({QStringLiteral("12:34"), std::array<int16_t, 4>{1, 2, 3, 4}});
        player().showChannels(false, true);
    }

private slots:
    void cleanup() { w.reset(); }

    // Each window at double size is its normal picture with every pixel a 2 x 2 block: the
    // faces, every control and text, the equalizer's graph. The playlist's list text is drawn
    // in a system font at twice the size, not blown up, so the list is left out.
    void theDoubledPictureIsTheNormalOneBlownUp_data() {
        QTest::addColumn<int>("skin");
        QTest::newRow("first shipped skin") << 0;
        QTest::newRow("second shipped skin") << 1;
    }
    void theDoubledPictureIsTheNormalOneBlownUp() {
        QFETCH(int, skin);
        w = std::make_unique<World>(root, QByteArray("[Sets]\nSkin=") + QByteArray::number(skin));
        QVERIFY(w->ok());
        RestoreSkin(w->app->settingsContext());
        if (w->app->skin.catalogue().count() <= skin)
            QSKIP("the build has not made this many skins");
        QCOMPARE(w->app->skin.catalogue().selected(), skin);
        fillThePlayer();
        EqualizerWindow::Values values;
        values.on = true;
        values.preamp = 4.5;
        values.bands = {12, 9, 3, -3, -12, -6, 0, 6, 10, -9};
        equalizer().showValues(values);
        w->fill({QStringLiteral("/music/a.mp3"), QStringLiteral("/music/b.mp3")});

        QList<SkinWindow*> windows{&player(), &equalizer(), &playlist()};
        QList<QImage> normal;
        for (SkinWindow* window : windows)
            normal << grabbed(*window);
        const QRect list = playlist().listView()->geometry();

        SetDoubleSize(pb(), true);
        for (qsizetype i = 0; i < windows.size(); ++i) {
            QImage actual = grabbed(*windows[i]);
            QImage expected = doubled(normal[i]);
            if (windows[i] == &playlist()) {
                QCOMPARE(playlist().listView()->geometry(),
                         QRect(list.topLeft() * 2, list.size() * 2));
                for (QImage* picture : {&actual, &expected})
                    QPainter(picture).fillRect(QRect(list.topLeft() * 2, list.size() * 2),
                                               Qt::black);
            }
            QVERIFY2(actual == expected, qPrintable(windows[i]->objectName() + QLatin1Char(' ') +
                                                    fixture::firstDifference(actual, expected)));
        }
        // Back at the normal size, the pictures are the normal ones again.
        SetDoubleSize(pb(), false);
        for (qsizetype i = 0; i < windows.size(); ++i)
            QVERIFY2(grabbed(*windows[i]) == normal[i], qPrintable(windows[i]->objectName()));
    }

    // A click and a drag at doubled places do what they do at the normal places: the same
    // button clicks, the thumbs and the scroller end where they end at the normal size.
    void theMouseActsAtTheDoubledPlaces() {
        struct Case {
            const char* what;
            // Does the mouse work at the scale, with places given in skin pixels; returns
            // what came of it.
            std::function<QString(int scale)> act;
        };
        const auto drag = [](QWidget* area, QPoint from, QPoint to, int scale) {
            QTest::mousePress(area, Qt::LeftButton, {}, from * scale);
            QTest::mouseMove(area, (from + to) / 2 * scale);
            QTest::mouseMove(area, to * scale);
            QTest::mouseRelease(area, Qt::LeftButton, {}, to * scale);
        };
        const Case cases[] = {
            {"shuffle button, a click at its bottom right corner",
             [this](int scale) {
                 QSignalSpy clicks(player().shuffleButton(), &SpriteButton::clicked);
                 QTest::mouseClick(player().shuffleButton(), Qt::LeftButton, {},
                                   QPoint(44, 14) * scale);
                 return QStringLiteral("%1 clicks, shuffle %2")
                     .arg(clicks.count())
                     .arg(pb().options.shuffle);
             }},
            {"volume thumb dragged 23 pixels left",
             [this, drag](int scale) {
                 drag(player().volumeThumb(), {7, 5}, {-16, 5}, scale);
                 return QStringLiteral("%1 at %2")
                     .arg(player().volumeSlider().fraction())
                     .arg(player().volumeThumb()->place().x());
             }},
            {"balance thumb dragged 9 pixels right",
             [this, drag](int scale) {
                 drag(player().balanceThumb(), {3, 5}, {12, 5}, scale);
                 return QStringLiteral("%1 at %2")
                     .arg(player().balanceSlider().fraction())
                     .arg(player().balanceThumb()->place().x());
             }},
            {"equalizer band pressed on its bar and dragged down",
             [this, drag](int scale) {
                 GainSlider* band = equalizer().bandSlider(3);
                 drag(band, {7, 10}, {7, 41}, scale);
                 return QString::number(band->offset());
             }},
            {"playlist scroller thumb dragged 100 pixels down",
             [this, drag](int scale) {
                 SkinScroller& scroller = *playlist().scroller();
                 scroller.setMax(50);
                 drag(scroller.s(), {4, 9}, {4, 109}, scale);
                 return QStringLiteral("%1 at %2")
                     .arg(scroller.Value())
                     .arg(scroller.s()->place().y());
             }},
        };
        for (const Case& c : cases) {
            QStringList results;
            for (const int scale : {1, 2}) {
                w = std::make_unique<World>(root);
                QVERIFY(w->ok());
                showAll({100, 100});
                SetDoubleSize(pb(), scale == 2);
                results << c.act(scale);
            }
            QVERIFY2(results[0] == results[1],
                     qPrintable(QStringLiteral("%1: %2 at the normal size, %3 doubled")
                                    .arg(QLatin1String(c.what), results[0], results[1])));
            QVERIFY2(results[0] != QLatin1String("0"), c.what);
        }
    }

    // Doubled from the menu item, the windows are twice their size and stay docked: through a
    // drag, snapped against the work area's corner and shaded to a 28-pixel strip; the
    // equalizer dropped near its doubled place docks again. The choice is kept and restored.
    void dockedSnappedAndKeptInDoubleSize() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        showAll({100, 100});
        w->app->options.snapToEdges = true;
        doubleSizeItem().trigger();
        QVERIFY(pb().options.doubleSize);
        emit w->app->menus().mainOptions().aboutToShow();
        QVERIFY(doubleSizeItem().isChecked());
        QCOMPARE(player().size(), QSize(550, 232));
        QCOMPARE(playlist().size(), QSize(550, 928));
        QCOMPARE(equalizer().size(), QSize(550, 232));
        QVERIFY(playlistDocked());
        QVERIFY(equalizerDocked());
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Double=true")));

        const QPoint freePlace(240, 12);
        dragBy(player(), freePlace, {40, 30});
        QCOMPARE(player().pos(), QPoint(140, 130));
        QVERIFY(playlistDocked());
        QVERIFY(equalizerDocked());

        // Within 20 pixels of the work area's bottom right corner, the doubled window goes
        // against it.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint corner(area.left() + area.width() - 550, area.top() + area.height() - 232);
        dragBy(player(), freePlace, corner - player().pos() - QPoint(12, 15));
        QCOMPARE(player().pos(), corner);
        QVERIFY(playlistDocked());
        dragBy(player(), freePlace, QPoint(200, 200) - player().pos());
        QCOMPARE(player().pos(), QPoint(200, 200));

        // The equalizer dragged away stays; dropped 19 and 15 pixels off its place it docks.
        // (Kept clear of the screen's edges, which it would snap to.)
        dragBy(equalizer(), freePlace, {100, 60});
        QCOMPARE(equalizer().pos(), QPoint(300, 492));
        dragBy(equalizer(), freePlace, {-81, -45});
        QVERIFY(equalizerDocked());

        QTest::mouseClick(player().shadeButton(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(player().size(), QSize(550, 28));
        QVERIFY(equalizerDocked());
        QVERIFY(playlistDocked());
        QTest::mouseClick(player().shadeButton(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(player().size(), QSize(550, 232));

        // Restored at the next start by the settings load, as it was left.
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        QVERIFY(!pb().options.doubleSize);
        LoadSettings(w->app->settingsContext(), true, &player());
        QVERIFY(pb().options.doubleSize);
        QCOMPARE(player().size(), QSize(550, 232));
        QCOMPARE(playlist().size(), QSize(550, 928));
        // The menu shows the loaded choice as it opens; the item turns it over.
        emit w->app->menus().mainOptions().aboutToShow();
        QVERIFY(doubleSizeItem().isChecked());
        doubleSizeItem().trigger();
        QCOMPARE(player().size(), QSize(275, 116));
        QCOMPARE(equalizer().size(), QSize(275, 116));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Double=false")));
    }
};

QTEST_MAIN(DoubleSizeTest)
#include "test_double_size.moc"
