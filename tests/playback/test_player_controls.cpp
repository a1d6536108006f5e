// The player window's skin buttons and keys, driven by real mouse and key events.
#include "FileDialogWatch.h"
#include "PlaybackWorld.h"

#include "app/MprisPlayer.h"
#include "app/RemoteCommand.h"
#include "menus/CommandMenus.h"
#include "playback/EqualizerControls.h"
#include "playback/MainTimer.h"
#include "playback/PlayerControls.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playlist/PlaylistCursor.h"
#include "skin/SkinButton.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlaylistListView.h"
#include "windows/PlaylistWindow.h"

#include <QFileDialog>
#include <QMenu>
#include <QtTest>

#include <functional>

using namespace playbacktest;

// The top-level window named `name`, when it is shown.
bool shownDialog(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return true;
    return false;
}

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

    // The EQ button shows and hides the equalizer window and keeps the choice.
    void equalizerButtonShowsAndHidesTheEqualizer() {
        EqualizerWindow& eq = w->app->equalizerWindow();
        click(w->main().equalizerButton(), Qt::LeftButton);
        QVERIFY(w->app->options.equalizerShown);
        QVERIFY(eq.isVisible());
        click(w->main().equalizerButton(), Qt::LeftButton);
        QVERIFY(!w->app->options.equalizerShown);
        QVERIFY(!eq.isVisible());
    }

    // A band's thumb dragged up sets the band, 0.48 dB a pixel, and the title line shows
    // the band's gain while it is held; let go, the title comes back at the next tick.
    void equalizerSlidersSetTheEqualizer_data() {
        QTest::addColumn<int>("band"); // -1: the preamp
        QTest::addColumn<int>("by");   // pixels down
        QTest::addColumn<double>("gain");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 kHz up ten") << 4 << -10 << 4.8 << "EQ: 1KHZ +4.8 DB";
        QTest::newRow("60 Hz to the top") << 0 << -40 << 12.0 << "EQ: 60HZ +12.0 DB";
        QTest::newRow("16 kHz to the bottom") << 9 << 40 << -12.0 << "EQ: 16KHZ -12.0 DB";
        QTest::newRow("preamp down three") << -1 << 3 << -1.44 << "EQ: PREAMP -1.4 DB";
        QTest::newRow("170 Hz up one") << 1 << -1 << 0.48 << "EQ: 170HZ +0.5 DB";
    }
    void equalizerSlidersSetTheEqualizer() {
        QFETCH(int, band);
        QFETCH(int, by);
        QFETCH(double, gain);
        QFETCH(QString, text);
        EqualizerWindow& eq = w->app->equalizerWindow();
        Equalizer& equalizer = w->pb().equalizer;
        GainSlider* slider = band < 0 ? eq.preampSlider() : eq.bandSlider(band);
        // The thumb's middle, at 0 dB: 25 pixels down the bar, 5 into the thumb.
        const QPoint grab(6, 30);
        QTest::mousePress(slider, Qt::LeftButton, {}, grab);
        QTest::mouseMove(slider, grab + QPoint(0, by));
        const double set = band < 0 ? equalizer.preamp() : equalizer.band(band);
        QVERIFY2(std::abs(set - gain) < 1e-9, qPrintable(QString::number(set)));
        QVERIFY(w->shows(w->main().titleText(), text));
        // A tick while the thumb is held leaves the text.
        MainTimerTick(w->pb());
        QVERIFY(w->shows(w->main().titleText(), text));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, grab + QPoint(0, by));
        MainTimerTick(w->pb());
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Zunovo by Ostrevin")));
        // The other sliders did not move.
        for (int other = -1; other < Equalizer::BandCount; ++other)
            if (other != band)
                QCOMPARE(other < 0 ? equalizer.preamp() : equalizer.band(other), 0.0);
    }

    // A press on the bar away from the thumb puts the thumb's middle there; a double click on
    // a band puts it back to 0 dB.
    void equalizerBarClicksAndDoubleClicks() {
        EqualizerWindow& eq = w->app->equalizerWindow();
        Equalizer& equalizer = w->pb().equalizer;
        GainSlider* slider = eq.bandSlider(2);
        // 10 pixels from the top: the thumb's top at 5, its middle under the pointer.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(6, 10));
        QCOMPARE(slider->offset(), 5);
        QVERIFY(std::abs(equalizer.band(2) - 9.6) < 1e-9);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(6, 60));
        QCOMPARE(slider->offset(), 50);
        QCOMPARE(equalizer.band(2), -12.0);
        QTest::mouseDClick(slider, Qt::LeftButton, {}, QPoint(6, 60));
        QCOMPARE(equalizer.band(2), 0.0);
        QCOMPARE(slider->offset(), 25);
    }

    // ON and AUTO turn the equalizer's switches over, and show their state (their looks are
    // the skin tests' business).
    void equalizerOnAndAuto() {
        EqualizerWindow& eq = w->app->equalizerWindow();
        Equalizer& equalizer = w->pb().equalizer;
        click(eq.onButton(), Qt::LeftButton);
        QVERIFY(equalizer.on());
        QVERIFY(eq.onButton()->isOn());
        click(eq.autoButton(), Qt::LeftButton);
        QVERIFY(equalizer.autoLoad());
        QVERIFY(eq.autoButton()->isOn());
        click(eq.onButton(), Qt::LeftButton);
        QVERIFY(!equalizer.on());
        QVERIFY(!eq.onButton()->isOn());
        // Set from elsewhere (a preset, the settings), the window follows.
        equalizer.setBand(7, 12.0);
        QCOMPARE(eq.bandSlider(7)->offset(), 0);
        equalizer.setAutoLoad(false);
        QVERIFY(!eq.autoButton()->isOn());
    }

    // The PRESETS button asks for its menu under itself.
    void equalizerPresetsButtonAsksForItsMenu() {
        EqualizerWindow& eq = w->app->equalizerWindow();
        QSignalSpy asked(&eq, &EqualizerWindow::presetsRequested);
        click(eq.presetsButton(), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toPoint(), eq.presetsButton()->mapToGlobal(QPoint(0, 12)));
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

    // The keys beside the arrows, on the player window and on the playlist window's list, each
    // pressed as the user presses it: what is heard (the engine's state, the track, the
    // volume and the thumb that shows it) or seen (the dialog its menu item opens).
    void keysGiveTheirCommands_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        struct Row {
            const char* name;
            int key;
            int modifiers;
            const char* effect;
        };
        const Row both[] = {
            {"Z", Qt::Key_Z, 0, "previous"},
            {"X", Qt::Key_X, 0, "play"},
            {"C", Qt::Key_C, 0, "pause"},
            {"Space", Qt::Key_Space, 0, "pause"},
            {"V", Qt::Key_V, 0, "stop"},
            {"B", Qt::Key_B, 0, "next"},
            {"Ctrl+J", Qt::Key_J, Qt::ControlModifier, "frmTim"},
            {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, "frmTxt"},
        };
        for (const char* window : {"player", "playlist"}) {
            for (const Row& row : both)
                QTest::addRow("%s %s", window, row.name)
                    << QString::fromLatin1(window) << row.key << row.modifiers
                    << QString::fromLatin1(row.effect);
        }
        QTest::newRow("player L") << "player" << int(Qt::Key_L) << 0 << "file dialog of frmMn";
        QTest::newRow("playlist L") << "playlist" << int(Qt::Key_L) << 0 << "file dialog of frmPl";
        QTest::newRow("player Up") << "player" << int(Qt::Key_Up) << 0 << "volume 55";
        QTest::newRow("player Down") << "player" << int(Qt::Key_Down) << 0 << "volume 45";
        // The list keeps its own arrows: they move the selection, the volume stays.
        QTest::newRow("playlist Up") << "playlist" << int(Qt::Key_Up) << 0 << "selects 1";
        QTest::newRow("playlist Down") << "playlist" << int(Qt::Key_Down) << 0 << "selects 3";
    }
    void keysGiveTheirCommands() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        w->fill({longWav}); // three tracks; the second plays, unless the key is to start it
        w->transport().setVolume(50);
        SelectTrack(w->app->playlistContext(), 2);
        if (effect != QLatin1String("play"))
            w->transport().PlaySelected(true);
        QWidget* target = &w->main();
        if (window == QLatin1String("playlist")) {
            PlaylistWindow& playlist = w->app->playlistWindow();
            playlist.show();
            target = playlist.listView();
        }
        target->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target->window()));
        target->setFocus();

        FileDialogSeen fileDialog;
        const auto poll = cancelFileDialog(fileDialog);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        const auto heard = [this](int state, long track) {
            QCOMPARE(w->mci().Playstate(), state);
            QCOMPARE(w->app->playlist().cursor().track, track);
        };
        const auto volume = [this](int percent) {
            QCOMPARE(w->transport().volume(), percent);
            QCOMPARE(qRound(w->main().volumeSlider().fraction() * 100), percent);
        };
        if (effect == QLatin1String("previous"))
            heard(1, 1);
        else if (effect == QLatin1String("play"))
            heard(1, 2);
        else if (effect == QLatin1String("pause"))
            heard(2, 2);
        else if (effect == QLatin1String("stop"))
            heard(0, 2);
        else if (effect == QLatin1String("next"))
            heard(1, 3);
        else if (effect.startsWith(QLatin1String("volume ")))
            volume(effect.section(u' ', 1).toInt());
        else if (effect.startsWith(QLatin1String("selects "))) {
            QCOMPARE(w->list().selected(), effect.section(u' ', 1).toInt());
            volume(50);
            heard(1, 2);
        } else if (effect.startsWith(QLatin1String("file dialog of "))) {
            QCOMPARE(fileDialog.title, QStringLiteral("Add file..."));
            QCOMPARE(fileDialog.owner, effect.section(u' ', 3));
        } else {
            QTRY_VERIFY(shownDialog(effect));
            QVERIFY(!w->main().isEnabled());
        }
    }

    // A held key repeats the volume steps, never a command: a held X starts the track once.
    void heldKeysRepeatOnlyTheVolume() {
        w->transport().setVolume(50);
        w->main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w->main()));
        QSignalSpy played(&w->app->transportActions().play(), &QAction::triggered);
        // The press and the two repeats a held key gives, as QTest hands a key to shortcuts.
        for (const bool repeated : {false, true, true}) {
            for (const Qt::Key key : {Qt::Key_X, Qt::Key_Up})
                qt_sendShortcutOverrideEvent(&w->main(), 0, key, Qt::NoModifier, QString(),
                                             repeated);
        }
        QCOMPARE(played.count(), 1);
        QCOMPARE(w->transport().volume(), 65);
    }

    // A click on the time digits counts down what is left of the track, in the skin's own
    // digits with its minus, and back; the choice is stored at once.
    void digitsClickShowsTimeLeft() {
        w->transport().PlaySelected(true);
        w->transport().PauseResume();
        w->transport().seek(10);
        QTRY_COMPARE(w->transport().position(), 10L);
        MainTimerTick(w->pb());
        PlayerWindow& main = w->main();
        PictureArea* const digits[] = {main.firstDigit(), main.secondDigit(), main.thirdDigit(),
                                       main.fourthDigit()};
        // What the window shows over each digit area, against the cells of the skin's digit
        // sheet (0-9, the blank, the minus).
        const QImage sheet = w->app->skin.sheets().Numbers.convertToFormat(QImage::Format_RGB32);
        QVERIFY(sheet.width() >= 108);
        const auto shows = [&](std::array<int, 4> cells) {
            const QImage window = main.grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int i = 0; i < 4; ++i) {
                const QRect area = digits[i]->geometry();
                if (window.copy(area) != sheet.copy(9 * cells[i], 0, 9, area.height()))
                    return false;
            }
            return true;
        };
        QVERIFY(shows({0, 0, 1, 0}));
        const long left = w->transport().duration() - w->transport().position();
        QCOMPARE(left, 20L);
        click(main.secondDigit(), Qt::LeftButton);
        QVERIFY(shows({11, 0, 2, 0}));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("TimeLeft=true")));
        w->transport().seek(25);
        QTRY_COMPARE(w->transport().position(), 25L);
        MainTimerTick(w->pb());
        QVERIFY(shows({11, 0, 0, 5}));
        click(main.fourthDigit(), Qt::LeftButton);
        QVERIFY(shows({0, 0, 2, 5}));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("TimeLeft=false")));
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
