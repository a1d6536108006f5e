// The real executable on a real X display with a window manager: the player window dragged by
// its free area takes the playlist window along (seen in screenshots) and its new place is
// saved; dragged to 10 pixels from the screen's right edge it snaps to it; its shade button
// leaves a 14-pixel strip; Minimize (this desktop has no notification area) puts it into the
// taskbar, and activating it there brings both windows back, still shaded. A dialog that the
// window manager minimises comes back on a click on the player windows. An entry dragged
// within the playlist goes where it is dropped and takes the playing entry's colour along.
// Ctrl+D doubles the windows, the player's picture blown up pixel for pixel.
// The equalizer, opened by the player's button, docks under the player window and follows it;
// dragged away it stays where it is dropped, dropped near its docked place it docks again; its
// shade button leaves the strip of eq_ex.bmp, whose close button hides it.
#include "../companion/AudioTestMedia.h"
#include "EndToEndSession.h"
#include "TestSupport.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QtTest>

const QString AboutDialog = QStringLiteral("About Zunovo");
const QString EqualizerWindow = QStringLiteral("Zunovo.Equalizer.Window");

namespace {

int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The lines of text in a picture of the list, top to bottom, each as its ink: the pixel that
// stands out most from the colour most of its pixel rows have.
QList<QRgb> textLines(const QImage& list) {
    QList<QRgb> lines;
    bool inLine = false;
    for (int y = 0; y < list.height(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < list.width(); ++x)
            ++counts[list.pixel(x, y)];
        QRgb background = list.pixel(0, y);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        QRgb ink = background;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (distance(it.key(), background) > distance(ink, background))
                ink = it.key();
        const bool text = distance(ink, background) > 60 * 60;
        if (text && !inLine)
            lines.append(ink);
        else if (text && distance(ink, background) > distance(lines.last(), background))
            lines.last() = ink;
        inLine = text;
    }
    return lines;
}

// Whether a picture of the list shows the drop line of a drag: a pixel row inked all across
// in the text colour, which no line of text fills.
bool showsDropLine(const QImage& list, QRgb ink) {
    for (int y = 0; y < list.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < list.width(); ++x)
            inked += distance(list.pixel(x, y), ink) < 40 * 40 ? 1 : 0;
        if (inked > list.width() * 9 / 10)
            return true;
    }
    return false;
}

// The titles the automatic playlist stores, in its order.
QStringList storedTitles(const QString& file) {
    QFile in(file);
    QStringList titles;
    if (!in.open(QIODevice::ReadOnly))
        return titles;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("#EXTINF:")))
            titles << line.section(QLatin1Char(','), 1).trimmed();
    return titles;
}

} // namespace

class WindowsEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();

    // A started player and the ids of its player and playlist windows (empty when not shown).
    struct Running {
        std::unique_ptr<QProcess> process;
        QString main;
        QString list;
    };

    // Starts the player, with `settings` written first when given, and finds its windows;
    // nothing runs when the settings could not be written.
    Running start(const QByteArray& settings = {}) const {
        Running run;
        if (!settings.isEmpty() && !e2e.writeSettings(settings))
            return run;
        run.process = e2e.start();
        run.main = x.waitForWindows(MainWindow, 1, 15000).value(0);
        if (!run.main.isEmpty())
            run.list = x.waitForWindows(PlaylistWindow, 1, 15000).value(0);
        return run;
    }

    // Ends a player as a desktop session does, and waits for it.
    static bool ended(QProcess& player) {
        player.terminate();
        return player.waitForFinished(15000);
    }

private slots:
    void initTestCase() {
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        // At (200, 200) with the playlist shown and snapping on.
        QVERIFY(e2e.writeSettings("[Sets]\nX=3000\nY=3000\nSnap=true\n[List]\nShow=true\n"));
    }

    void dragSnapShadeMinimise() {
        const Running run = start();
        QVERIFY(!run.main.isEmpty());
        QVERIFY(!run.list.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.main) == QPoint(200, 200); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.list) == QPoint(475, 200); }, 5000));

        // A click on the free title bar first, so that both windows look as they will while
        // dragged.
        const QPoint grab(120, 6);
        x.click(QPoint(200, 200) + grab);
        QThread::msleep(300);
        const QImage before = e2e.screen();
        const QImage playerLook = before.copy(QRect(QPoint(200, 200), QSize(275, 116)));
        const QImage listLook = before.copy(QRect(QPoint(475, 200), QSize(275, 464)));

        x.drag(QPoint(200, 200) + grab, QPoint(300, 260) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.main) == QPoint(300, 260); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.list) == QPoint(575, 260); }, 5000));
        QImage after;
        QVERIFY(audiotest::waitUntil(
            [&] {
                after = e2e.screen();
                return after.copy(QRect(QPoint(300, 260), QSize(275, 116))) == playerLook &&
                       after.copy(QRect(QPoint(575, 260), QSize(275, 464))) == listLook;
            },
            5000));
        after.save(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-dragged.png")));
        QVERIFY(audiotest::waitUntil(
            [&] { return e2e.settingsText().contains(QStringLiteral("X=4500")); }, 5000));
        QVERIFY(e2e.settingsText().contains(QStringLiteral("Y=3900")));

        // 10 pixels short of the right edge: against it.
        const int screenWidth = before.width();
        x.drag(QPoint(300, 260) + grab, QPoint(screenWidth - 275 - 10, 260) + grab);
        QVERIFY(audiotest::waitUntil(
            [&] { return x.origin(run.main) == QPoint(screenWidth - 275, 260); }, 5000));

        // Shaded: the top strip of the window.
        const QPoint origin(screenWidth - 275, 260);
        x.click(origin + QPoint(254 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x.size(run.main) == QSize(275, 14); }, 5000));
        QImage strip;
        QVERIFY(audiotest::waitUntil(
            [&] {
                strip = e2e.screen().copy(QRect(origin, QSize(275, 14)));
                // Left of the title bar's buttons, nothing has changed.
                return strip.copy(0, 0, 240, 14) == playerLook.copy(0, 0, 240, 14);
            },
            5000));
        QVERIFY(e2e.screen().copy(QRect(origin + QPoint(0, 14), QSize(275, 20))) !=
                playerLook.copy(0, 14, 275, 20));

        // Minimize: into the taskbar; activated there, both windows come back.
        x.click(origin + QPoint(244 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x.windows(MainWindow).isEmpty(); }, 5000));
        QVERIFY(x.windows(PlaylistWindow).isEmpty());
        x.xdotool({"windowactivate", run.main});
        QVERIFY(!x.waitForWindows(MainWindow, 1, 5000).isEmpty());
        QVERIFY(!x.waitForWindows(PlaylistWindow, 1, 5000).isEmpty());
        QCOMPARE(x.size(run.main), QSize(275, 14));

        QVERIFY(ended(*run.process));
    }

    void equalizerDocksShadesAndCloses() {
        QVERIFY(e2e.writeSettings("[Sets]\nX=3000\nY=3000\nSnap=true\n[List]\nShow=false\n"));
        auto player = e2e.start();
        const QString main = x.waitForWindows(MainWindow, 1, 15000).value(0);
        QVERIFY(!main.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x.origin(main) == QPoint(200, 200); }, 5000));
        QVERIFY(x.windows(EqualizerWindow).isEmpty());

        // The player's EQ button: under the player window.
        x.click(QPoint(200, 200) + QPoint(219 + 11, 58 + 6));
        const QString eq = x.waitForWindows(EqualizerWindow, 1, 5000).value(0);
        QVERIFY(!eq.isEmpty());
        const bool docked =
            audiotest::waitUntil([&] { return x.origin(eq) == QPoint(200, 316); }, 5000);
        QVERIFY2(
            docked,
            qPrintable(QStringLiteral("at %1,%2").arg(x.origin(eq).x()).arg(x.origin(eq).y())));
        QCOMPARE(x.size(eq), QSize(275, 116));

        // The player dragged by its title bar takes it along.
        const QPoint grab(120, 6);
        x.drag(QPoint(200, 200) + grab, QPoint(300, 260) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x.origin(main) == QPoint(300, 260); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x.origin(eq) == QPoint(300, 376); }, 5000));

        // Dragged away by its own title bar it stays there, also when the player moves.
        x.drag(QPoint(300, 376) + grab, QPoint(450, 480) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x.origin(eq) == QPoint(450, 480); }, 5000));
        QCOMPARE(x.origin(main), QPoint(300, 260));
        x.drag(QPoint(300, 260) + grab, QPoint(320, 250) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x.origin(main) == QPoint(320, 250); }, 5000));
        QCOMPARE(x.origin(eq), QPoint(450, 480));

        // Dropped 8 and 10 pixels from its docked place, it docks.
        x.drag(QPoint(450, 480) + grab, QPoint(328, 376) + grab);
        QVERIFY(audiotest::waitUntil([&] { return x.origin(eq) == QPoint(320, 366); }, 5000));

        // Shaded: 14 pixels high, the strip of eq_ex.bmp with its own buttons.
        const QPoint origin(320, 366);
        x.click(origin + QPoint(254 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x.size(eq) == QSize(275, 14); }, 5000));
        const QImage sheet =
            QImage(QDir(e2e.install()).filePath(QStringLiteral("Skins/Zunovo/eq_ex.bmp")))
                .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!sheet.isNull());
        QImage strip;
        const bool stripShown = (audiotest::waitUntil(
            [&] {
                strip = e2e.screen()
                            .copy(QRect(origin, QSize(275, 14)))
                            .convertToFormat(QImage::Format_RGB32);
                // The screenshot names its colour space, the sheet none: compare the pixels.
                strip.setColorSpace(sheet.colorSpace());
                // Left of the volume track, the strip, active or not; then the two buttons.
                const QImage left = strip.copy(0, 0, 60, 14);
                return (left == sheet.copy(0, 0, 60, 14) || left == sheet.copy(0, 15, 60, 14)) &&
                       strip.copy(254, 3, 9, 9) == sheet.copy(1, 38, 9, 9) &&
                       strip.copy(264, 3, 9, 9) == sheet.copy(11, 38, 9, 9);
            },
            5000));
        e2e.keepScreenshot(QStringLiteral("e2e-equalizer-shaded.png"));
        QVERIFY(stripShown);

        // The strip's close button.
        x.click(origin + QPoint(264 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x.windows(EqualizerWindow).isEmpty(); }, 5000));
        QVERIFY(!x.windows(MainWindow).isEmpty());

        QVERIFY(ended(*player));
    }

    // The first entry plays from the start and is drawn in the shipped skin's Current colour,
    // white, the others in its Normal cyan. Dragged below the last entry it becomes the last,
    // as the automatic playlist then stores, and its row is the white one.
    void dragAnEntryWithinTheList() {
        const QString media = e2e.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        QStringList lines{QStringLiteral("#EXTM3U")};
        for (const QString name : {"alpha", "bravo", "charlie"}) {
            const QString path =
                audiotest::generate(media, name + ".wav", audiotest::toneSource(30),
                                    {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
            QVERIFY(!path.isEmpty());
            lines << QStringLiteral("#EXTINF:30,") + name << path;
        }
        const QString automatic = QDir(e2e.dataFolder()).filePath(QStringLiteral("Default.m3u"));
        QVERIFY(QDir().mkpath(e2e.dataFolder()));
        QVERIFY(audiotest::writeFile(automatic, lines.join(QLatin1Char('\n')).toUtf8() + '\n'));
        const Running run = start("[Sets]\nX=3000\nY=3000\n[List]\nShow=true\n");
        QVERIFY(!run.list.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.list) == QPoint(475, 200); }, 5000));
        const QRect entries(QPoint(475 + 12, 200 + 20), QSize(243, 406));
        const QRgb white = qRgb(255, 255, 255), cyan = qRgb(0x62, 0xe6, 0xee);
        const auto drawnIn = [&](QRgb ink) { return distance(ink, white) < distance(ink, cyan); };
        QList<QRgb> shown;
        QVERIFY2(audiotest::waitUntil(
                     [&] {
                         shown = textLines(e2e.screen().copy(entries));
                         return shown.size() == 3 && drawnIn(shown[0]) && !drawnIn(shown[1]);
                     },
                     10000),
                 "the first entry is not drawn as the playing one");

        // Released once the list shows where the entry will go.
        x.drag(entries.topLeft() + QPoint(60, 4), entries.topLeft() + QPoint(60, 300),
               [&] { return showsDropLine(e2e.screen().copy(entries), cyan); });
        QVERIFY(audiotest::waitUntil(
            [&] {
                return storedTitles(automatic) == QStringList{QStringLiteral("bravo"),
                                                              QStringLiteral("charlie"),
                                                              QStringLiteral("alpha")};
            },
            5000));
        QVERIFY2(audiotest::waitUntil(
                     [&] {
                         shown = textLines(e2e.screen().copy(entries));
                         return shown.size() == 3 && !drawnIn(shown[0]) && !drawnIn(shown[1]) &&
                                drawnIn(shown[2]);
                     },
                     5000),
                 "the playing entry's mark did not follow it to the end of the list");
        e2e.keepScreenshot(QStringLiteral("e2e-entry-dragged.png"));

        QVERIFY(ended(*run.process));
    }

    // The window manager offers a minimise button on the dialogs all the same. A dialog
    // minimised with it has no taskbar entry, but a click on either player window brings it
    // back; closed, it gives the windows back.
    void aMinimisedDialogComesBackOnAClick() {
        const Running run = start("[Sets]\nX=3000\nY=3000\n[List]\nShow=true\n");
        QVERIFY(!run.main.isEmpty());
        QVERIFY(!run.list.isEmpty());
        const QPoint mainAt = x.origin(run.main);
        const QPoint listAt = x.origin(run.list);

        x.click(mainAt + QPoint(253, 96)); // the About hot spot
        const QStringList abouts = x.waitForWindows(AboutDialog, 1, 10000);
        QVERIFY(!abouts.isEmpty());
        const QString about = abouts.constFirst();
        for (const QPoint& click : {mainAt + QPoint(120, 6), listAt + QPoint(120, 6)}) {
            x.xdotool({"windowminimize", "--sync", about});
            QVERIFY(audiotest::waitUntil([&] { return x.windows(AboutDialog).isEmpty(); }, 5000));
            x.click(click);
            QVERIFY(!x.waitForWindows(AboutDialog, 1, 5000).isEmpty());
        }
        e2e.keepScreenshot(QStringLiteral("e2e-recalled.png"));

        // Closed, the player answers its buttons again. Esc goes to the focused dialog as a
        // real key: xdotool's `key --window` presses it for real but, the dialog gone by then,
        // sends the release as an event to that window, which leaves Esc held on the display,
        // repeating into whatever has the focus next (a later test's list stops and its drag
        // is cancelled).
        x.xdotool({"windowactivate", "--sync", about});
        x.key(QStringLiteral("Escape"));
        QVERIFY(audiotest::waitUntil([&] { return x.windows(AboutDialog).isEmpty(); }, 5000));
        x.click(mainAt + QPoint(254 + 4, 3 + 4));
        QVERIFY(audiotest::waitUntil([&] { return x.size(run.main) == QSize(275, 14); }, 5000));

        QVERIFY(ended(*run.process));
    }

    // Ctrl+D on the player window: a 550 x 232 window showing its normal picture with every
    // pixel a 2 x 2 block, the playlist docked at its doubled right edge; the choice is kept,
    // and Ctrl+D again brings the normal size back.
    void ctrlDDoublesTheWindows() {
        const Running run = start("[Sets]\nX=3000\nY=3000\n[List]\nShow=true\n");
        QVERIFY(!run.list.isEmpty());
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.main) == QPoint(200, 200); }, 5000));
        x.click(QPoint(200, 200) + QPoint(120, 6));
        QThread::msleep(300);
        const QImage normal = e2e.screen().copy(QRect(QPoint(200, 200), QSize(275, 116)));

        x.key(QStringLiteral("ctrl+d"));
        QVERIFY(audiotest::waitUntil([&] { return x.size(run.main) == QSize(550, 232); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.list) == QPoint(750, 200); }, 5000));
        QCOMPARE(x.size(run.list), QSize(550, 928));
        const QImage expected =
            normal.scaled(QSize(550, 232), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY(audiotest::waitUntil(
            [&] { return e2e.screen().copy(QRect(QPoint(200, 200), QSize(550, 232))) == expected; },
            5000));
        e2e.keepScreenshot(QStringLiteral("e2e-double-size.png"));
        QVERIFY(audiotest::waitUntil(
            [&] { return e2e.settingsText().contains(QStringLiteral("Double=true")); }, 5000));

        x.key(QStringLiteral("ctrl+d"));
        QVERIFY(audiotest::waitUntil([&] { return x.size(run.main) == QSize(275, 116); }, 5000));
        QVERIFY(audiotest::waitUntil([&] { return x.origin(run.list) == QPoint(475, 200); }, 5000));

        QVERIFY(ended(*run.process));
    }
};

QTEST_MAIN(WindowsEndToEnd)
#include "test_windows_e2e.moc"
