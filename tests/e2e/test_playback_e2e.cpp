// The real executable on a real X display, playing through SDL's disk driver: the command
// line plays, the Play and Stop buttons at their pixels, the time digits counting in
// screenshots, the position thumb and the volume thumb dragged with the mouse.
#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

namespace {
const QString MainWindow = QStringLiteral("Zunovo.Main.Window");
// The 1 kHz tone is at half of full scale: well above this when heard, far below when not.
constexpr double Audible = 0.05;
constexpr double Silent = 0.001;

// Pixel by pixel: a screenshot carries a colour space that a skin sheet does not.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}
} // namespace

class PlaybackEndToEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<XSession> x;
    QTemporaryDir root;
    QString install;
    QString playlist;
    QString heardFile;
    QPoint origin; // the player window's top left on the screen
    QList<QImage> digitGlyphs[2];

    void xdo(const QStringList& arguments) const { x->run(QStringLiteral("xdotool"), arguments); }
    void moveTo(QPoint p) const {
        xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
    }
    // A left click at (x, y) of the player window.
    void clickAt(int px, int py) const {
        moveTo(origin + QPoint(px, py));
        xdo({"click", "1"});
    }
    // A left-button drag on the player window, in small steps as a hand moves.
    void dragFrom(QPoint from, QPoint to) const {
        moveTo(origin + from);
        xdo({"mousedown", "1"});
        for (int step = 1; step <= 8; ++step)
            moveTo(origin + from + (to - from) * step / 8);
        xdo({"mouseup", "1"});
    }

    double level(double seconds = 0.3) const {
        const audiotest::Listening heard = audiotest::HeardAudio(heardFile).listenNow(0.2, seconds);
        return std::max(heard.left, heard.right);
    }

    // The elapsed time the digits show, or -1 when they show no digits.
    int shownSeconds() const {
        const QString path = root.filePath(QStringLiteral("shot.png"));
        if (!x->screenshot(path))
            return -1;
        const QImage screen = QImage(path).convertToFormat(QImage::Format_RGB32);
        int digits[4];
        const int places[4] = {48, 60, 78, 90};
        for (int i = 0; i < 4; ++i) {
            const QImage cell = screen.copy(QRect(origin + QPoint(places[i], 26), QSize(9, 13)));
            digits[i] = -1;
            for (const QList<QImage>& glyphs : digitGlyphs)
                for (int n = 0; n < glyphs.size() && digits[i] < 0; ++n)
                    if (samePixels(glyphs[n], cell))
                        digits[i] = n;
            if (digits[i] < 0)
                return -1;
        }
        return (digits[0] * 10 + digits[1]) * 60 + digits[2] * 10 + digits[3];
    }
    bool waitForShown(const std::function<bool(int)>& test, int milliseconds) const {
        return audiotest::waitUntil([&] { return test(shownSeconds()); }, milliseconds);
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments) {
        QProcessEnvironment heard;
        heard.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        heard.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heardFile);
        return startInstalledPlayer(*x, install, root.path(), arguments, heard);
    }

private slots:
    void initTestCase() {
        x = std::make_unique<XSession>();
        QVERIFY2(x->ok(), "Xvfb and openbox must start");
        install = root.filePath(QStringLiteral("install"));
        QVERIFY(installPlayer(install));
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

        const QString tone =
            audiotest::generate(root.path(), QStringLiteral("tone.wav"), audiotest::toneSource(40),
                                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
        QVERIFY(!tone.isEmpty());
        playlist = root.filePath(QStringLiteral("list.m3u"));
        QVERIFY(
            audiotest::writeFile(playlist, "#EXTM3U\n#EXTINF:40,Tone\n" + tone.toUtf8() + "\n"));
        heardFile = root.filePath(QStringLiteral("heard.raw"));
    }
    void cleanupTestCase() { x.reset(); }

    void playsStopsSeeksAndSetsTheVolume() {
        auto player = start({playlist});
        const QStringList players = x->waitForWindows(MainWindow, 1, 15000);
        QVERIFY(!players.isEmpty());
        origin = x->origin(players.constFirst());

        // The playlist given on the command line plays from the start.
        QVERIFY(audiotest::waitUntil([&] { return QFile::exists(heardFile); }, 15000));
        QVERIFY2(level() > Audible, "the command line's playlist plays");

        clickAt(85 + 11, 88 + 9); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(level() < Silent, 5000);

        clickAt(39 + 11, 88 + 9); // Play
        QTRY_VERIFY_WITH_TIMEOUT(level() > Audible, 5000);
        int first = -1;
        QVERIFY(waitForShown([&](int s) { return (first = s) >= 0; }, 5000));
        QVERIFY(waitForShown([&](int s) { return s >= first + 2; }, 10000));
        x->screenshot(QDir(testsupport::buildDir()).filePath(QStringLiteral("e2e-playback.png")));

        // The position thumb (29 pixels wide, from x 16 at the start) dragged 110 pixels on:
        // about half of the 219 pixels of travel, about 20 of the 40 seconds.
        const int thumbX = 16 + (shownSeconds() * 219) / 40 + 14;
        dragFrom(QPoint(thumbX, 77), QPoint(thumbX + 110, 77));
        QVERIFY(waitForShown([](int s) { return s >= 18 && s <= 30; }, 5000));
        QVERIFY(level() > Audible);

        // The volume thumb to the left end is silent, back to the right end full.
        dragFrom(QPoint(159, 63), QPoint(60, 63));
        QTRY_VERIFY_WITH_TIMEOUT(level() < Silent, 5000);
        dragFrom(QPoint(107 + 7, 63), QPoint(260, 63));
        QTRY_VERIFY_WITH_TIMEOUT(level() > Audible, 5000);

        clickAt(85 + 11, 88 + 9); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(level() < Silent, 5000);
        QVERIFY(waitForShown([](int s) { return s < 0; }, 5000)); // the digits are hidden

        player->terminate();
        QVERIFY(player->waitForFinished(15000));
        // The volume was saved at its right end.
        QFile settings(root.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("Vol=2370"));
    }
};

QTEST_MAIN(PlaybackEndToEnd)
#include "test_playback_e2e.moc"
