// The real executable on a real X display, playing through SDL's disk driver: the command
// line plays, the Play and Stop buttons at their pixels, the time digits counting in
// screenshots, the position thumb and the volume thumb dragged with the mouse, the keys that
// pause and resume, the digits clicked to count down, and two files joined without a gap.
#include "../companion/AudioTestMedia.h"
#include "../skin/ExpectedWindows.h"
#include "EndToEndSession.h"
#include "SineJoin.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

class PlaybackEndToEnd : public QObject {
    Q_OBJECT
    EndToEndSession e2e;
    const XSession& x = e2e.x();
    QString playlist;
    QPoint origin; // the player window's top left on the screen
    QList<QImage> digitGlyphs[2];
    QImage minusGlyph; // the extended digit sheet's minus, after the blank

    // A left click at (x, y) of the player window.
    void clickAt(int px, int py) const { x.click(origin + QPoint(px, py)); }
    // A left-button drag on the player window.
    void dragFrom(QPoint from, QPoint to) const { x.drag(origin + from, origin + to); }

    // The elapsed time the digits show, or -1 when they show no digits.
    int shownSeconds() const {
        const QImage screen = e2e.screen();
        if (screen.isNull())
            return -1;
        int digits[4];
        const int places[4] = {48, 60, 78, 90};
        for (int i = 0; i < 4; ++i) {
            const QImage cell = screen.copy(QRect(origin + QPoint(places[i], 26), QSize(9, 13)));
            digits[i] = -1;
            for (const QList<QImage>& glyphs : digitGlyphs)
                for (int n = 0; n < glyphs.size() && digits[i] < 0; ++n)
                    // Pixel by pixel: a screenshot carries a colour space that a sheet does not.
                    if (fixture::firstDifference(cell, glyphs[n]).isEmpty())
                        digits[i] = n;
            if (digits[i] < 0)
                return -1;
        }
        return (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
    }
    bool waitForShown(const std::function<bool(int)>& test, int milliseconds) const {
        return audiotest::waitUntil([&] { return test(shownSeconds()); }, milliseconds);
    }

private slots:
    void initTestCase() {
        QVERIFY2(e2e.failure().isEmpty(), qPrintable(e2e.failure()));
        const QDir skins(QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins")));
        // The digits of the skin the player starts with, from either digit sheet.
        const QDir skin(skins.filePath(
            skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).constFirst()));
        const QString sheets[2] = {QStringLiteral("Nums_Ex.bmp"), QStringLiteral("Numbers.bmp")};
        for (int s = 0; s < 2; ++s) {
            const QImage sheet =
                QImage(skin.filePath(sheets[s])).convertToFormat(QImage::Format_RGB32);
            for (int n = 0; n < 10 && !sheet.isNull(); ++n)
                digitGlyphs[s] << sheet.copy(9 * n, 0, 9, 13);
        }
        QVERIFY(!digitGlyphs[0].isEmpty() || !digitGlyphs[1].isEmpty());
        minusGlyph = QImage(skin.filePath(sheets[0]))
                         .convertToFormat(QImage::Format_RGB32)
                         .copy(9 * 11, 0, 9, 13);

        const QString tone =
            audiotest::generate(e2e.path(), QStringLiteral("tone.wav"), audiotest::toneSource(40),
                                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
        QVERIFY(!tone.isEmpty());
        playlist = e2e.filePath(QStringLiteral("list.m3u"));
        QVERIFY(
            audiotest::writeFile(playlist, "#EXTM3U\n#EXTINF:40,Tone\n" + tone.toUtf8() + "\n"));
    }

    void playsStopsSeeksAndSetsTheVolume() {
        auto player = e2e.start({playlist}, e2e.heard());
        const QStringList players = x.waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        origin = x.origin(players.constFirst());

        // The playlist given on the command line plays from the start.
        QVERIFY(audiotest::waitUntil([&] { return QFile::exists(e2e.heardFile()); }, 15000));
        QVERIFY2(e2e.heardLevel() > audiotest::Audible, "the command line's playlist plays");

        clickAt(85 + 11, 88 + 9); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() < audiotest::Silent, 5000);

        clickAt(39 + 11, 88 + 9); // Play
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() > audiotest::Audible, 5000);
        int first = -1;
        QVERIFY(waitForShown([&](int s) { return (first = s) >= 0; }, 5000));
        QVERIFY(waitForShown([&](int s) { return s >= first + 2; }, 10000));
        e2e.keepScreenshot(QStringLiteral("e2e-playback.png"));

        // The position thumb (29 pixels wide, from x 16 at the start) dragged 110 pixels on:
        // about half of the 219 pixels of travel, about 20 of the 40 seconds.
        const int thumbX = 16 + (shownSeconds() * 219) / 40 + 14;
        dragFrom(QPoint(thumbX, 77), QPoint(thumbX + 110, 77));
        QVERIFY(waitForShown([](int s) { return s >= 18 && s <= 30; }, 5000));
        QVERIFY(e2e.heardLevel() > audiotest::Audible);

        // The volume thumb to the left end is silent, back to the right end full.
        dragFrom(QPoint(159, 63), QPoint(60, 63));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() < audiotest::Silent, 5000);
        dragFrom(QPoint(107 + 7, 63), QPoint(260, 63));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() > audiotest::Audible, 5000);

        // The keys on the focused player window: C pauses, Space resumes.
        x.key(QStringLiteral("c"));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() < audiotest::Silent, 5000);
        x.key(QStringLiteral("space"));
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() > audiotest::Audible, 5000);

        // A click on the digits counts down: the minus where the minute tens were; a second
        // click (on another digit, so that the two make no double click) counts up again.
        clickAt(60 + 4, 26 + 6);
        QTRY_VERIFY_WITH_TIMEOUT(
            fixture::firstDifference(
                e2e.screen().copy(QRect(origin + QPoint(48, 26), QSize(9, 13))), minusGlyph)
                .isEmpty(),
            5000);
        e2e.keepScreenshot(QStringLiteral("e2e-time-left.png"));
        clickAt(90 + 4, 26 + 6);
        QVERIFY(waitForShown([](int s) { return s >= 18; }, 5000));

        clickAt(85 + 11, 88 + 9); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(e2e.heardLevel() < audiotest::Silent, 5000);
        QVERIFY(waitForShown([](int s) { return s < 0; },
                             5000)); // the digits are hidden

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
        // The volume was saved at its right end.
        QFile settings(e2e.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Vol=2370"));
    }

    // One sine cut into two files and given on the command line sounds as the one sine: as
    // long as the two, with no silence and no break in its phase where they meet.
    void halvesOfOneSineSoundAsOne_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("options");
        for (const sinejoin::Kind& kind : sinejoin::kinds())
            QTest::newRow(kind.row) << QString::fromLatin1(kind.extension) << kind.options;
    }
    void halvesOfOneSineSoundAsOne() {
        QFETCH(QString, extension);
        QFETCH(QStringList, options);
        constexpr double half = 2.0;
        QStringList halves;
        for (int n = 0; n < 2; ++n)
            halves << audiotest::generate(
                e2e.path(), QStringLiteral("half%1.%2").arg(n).arg(extension),
                sinejoin::source(n * half, half, audiotest::rate), options);
        QVERIFY(!halves.contains(QString()));
        const QString out = e2e.filePath(QStringLiteral("joined-%1.raw").arg(extension));
        QProcessEnvironment heard;
        heard.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        heard.insert(QStringLiteral("SDL_DISKAUDIOFILE"), out);
        auto player = e2e.start(halves, heard);
        const audiotest::HeardAudio sound(out);
        QVERIFY(audiotest::waitUntil([&] { return QFile::exists(out); }, 15000));
        const qint64 onset = sound.onset(0, 0.001, 15000);
        QVERIFY(onset >= 0);
        // The device plays on after the list's end: a little of that silence ends the sound.
        QVERIFY(sound.waitPast(onset, qint64((2 * half + 0.3) * audiotest::rate), 15000));
        player->terminate();
        QVERIFY(player->waitForFinished(15000));

        // The voice fades in over its first 10 ms, which is not the join's doing.
        const sinejoin::Measured measured = sinejoin::measure(
            sound.samples(onset), audiotest::rate, sinejoin::hertz, audiotest::rate / 100 + 1);
        const QString figures = QStringLiteral("length %1 s, silence %2 frames at %3 s, "
                                               "deviation %4 % at %5 s")
                                    .arg(measured.seconds, 0, 'f', 4)
                                    .arg(measured.longestSilence)
                                    .arg(measured.silenceAt, 0, 'f', 4)
                                    .arg(measured.largestDeviation * 100, 0, 'f', 2)
                                    .arg(measured.deviationAt, 0, 'f', 4);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(std::abs(measured.seconds - 2 * half) <= 0.002, qPrintable(figures));
        // A sine crosses zero: one sample there may be silent, two in a row are a gap.
        QVERIFY2(measured.longestSilence <= 1, qPrintable(figures));
        QVERIFY2(measured.largestDeviation < 0.05, qPrintable(figures));
    }
};

QTEST_MAIN(PlaybackEndToEnd)
#include "test_playback_e2e.moc"
