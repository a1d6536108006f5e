// The visualizer: the analyser's measurement on tones at every bar's centre, the bars' and
// peaks' motion, tones played through the real engine (SDL's disk driver) and read through the
// tap landing in the bars of their frequencies, the area's click and menu, the choices kept in
// the settings file, and the area resting whenever nothing plays or it cannot be seen.
#include "PlaybackWorld.h"

#include "playback/BarMotion.h"
#include "playback/SpectrumAnalyser.h"
#include "playback/Visualizer.h"
#include "playback/VisualizerFeed.h"
#include "playback/VisualizerMenu.h"
#include "playlist/PlaylistCursor.h"
#include "settings/SettingsStore.h"
#include "skin/VisualizerArea.h"
#include "skin/VisualizerPicture.h"
#include "windows/SkinEngine.h"

#include <QMenu>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace playbacktest;

namespace {

// The bar whose centre lies nearest `hertz`: 19 centres spaced evenly in log frequency from
// 40 Hz to 16 kHz.
int barOf(double hertz) {
    return static_cast<int>(std::lround(18.0 * std::log(hertz / 40.0) / std::log(16000.0 / 40.0)));
}

double centreOf(int bar) {
    return 40.0 * std::pow(16000.0 / 40.0, bar / 18.0);
}

std::vector<float> sine(double amplitude, double hertz, int rate) {
    std::vector<float> samples(SpectrumAnalyser::WindowFrames);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    return samples;
}

int tallest(const SpectrumAnalyser::Levels& levels) {
    return static_cast<int>(std::max_element(levels.begin(), levels.end()) - levels.begin());
}

// The heights of the bars drawn in a picture of the area: the coloured rows of each bar's
// first column, counted from the bottom, peak dots and background left out.
std::array<int, vispicture::BarCount> drawnBars(const QImage& picture, const VisColours& colours) {
    std::array<int, vispicture::BarCount> heights{};
    for (int bar = 0; bar < vispicture::BarCount; ++bar) {
        int height = 0;
        while (height < 16 &&
               picture.pixel(4 * bar, 15 - height) == colours[VisColours::TopBarRow + 15 - height])
            ++height;
        heights[static_cast<std::size_t>(bar)] = height;
    }
    return heights;
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class VisualizerTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString media;
    std::unique_ptr<World> w;

    // 20 dB below full scale unless said otherwise: within the bars' range, so that no bar is
    // full.
    QString tone(int hertz, double amplitude = 0.1) {
        const QString name = QStringLiteral("tone%1-%2.wav").arg(hertz).arg(amplitude);
        const QString path = QDir(media).filePath(name);
        if (QFileInfo::exists(path))
            return path;
        return audiotest::generate(
            media, name,
            QStringLiteral("aevalsrc=exprs=%1*sin(2*PI*%2*t):s=48000:c=stereo:d=30")
                .arg(amplitude)
                .arg(hertz),
            {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
    }

    VisualizerFeed& feed() const { return w->app->visualizerFeed(); }
    VisualizerArea& area() const { return *w->main().visualizerArea(); }
    Visualizer& choice() const { return w->pb().visualizer; }
    const VisColours& colours() const { return w->app->skin.sheets().visColours; }
    QImage face() const { return w->app->skin.sheets().Background.copy(vispicture::Place); }

    // Plays a tone and waits until the tap holds nothing but it: sound from its oldest frames
    // to its newest.
    bool playTone(int hertz, double amplitude = 0.1) {
        w->fill({tone(hertz, amplitude)});
        SelectTrack(w->app->playlistContext(), 1);
        if (!w->transport().PlaySelected(true))
            return false;
        const auto level = [](std::span<const float> stereo) {
            double sum = 0.0;
            for (const float sample : stereo)
                sum += double{sample} * sample;
            return std::sqrt(sum / static_cast<double>(stereo.size()));
        };
        return audiotest::waitUntil(
            [&] {
                std::vector<float> stereo(2 * SpectrumAnalyser::WindowFrames);
                if (w->transport().heardSamples(stereo) == 0)
                    return false;
                const std::span<const float> all(stereo);
                return level(all.first(512)) > audiotest::Audible / 2.5 &&
                       level(all.last(512)) > audiotest::Audible / 2.5;
            },
            10000);
    }

    SpectrumAnalyser::Levels heardLevels() const {
        std::vector<float> stereo(2 * SpectrumAnalyser::WindowFrames);
        const int rate = w->transport().heardSamples(stereo);
        std::vector<float> mono(SpectrumAnalyser::WindowFrames);
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = 0.5F * (stereo[2 * i] + stereo[2 * i + 1]);
        SpectrumAnalyser analyser;
        return analyser.levels(mono, rate);
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        media = root.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        listenThroughDisk(root.path());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        w->main().show();
    }
    void cleanup() { w.reset(); }

    void eachBarHoldsTheToneAtItsCentre_data() {
        QTest::addColumn<int>("rate");
        QTest::newRow("44.1 kHz") << 44100;
        QTest::newRow("48 kHz") << 48000;
    }
    void eachBarHoldsTheToneAtItsCentre() {
        QFETCH(int, rate);
        SpectrumAnalyser analyser;
        for (int bar = 0; bar < vispicture::BarCount; ++bar) {
            // 20 dB below full scale: within the bars' range, so that no bar is full.
            const auto levels = analyser.levels(sine(0.1, centreOf(bar), rate), rate);
            QVERIFY2(tallest(levels) == bar, qPrintable(QStringLiteral("bar %1").arg(bar)));
        }
    }

    // Full scale fills a bar, silence shows none, and between them the height follows the level
    // in dB over a fixed range.
    void heightFollowsTheLevelInDecibels() {
        SpectrumAnalyser analyser;
        const double hertz = centreOf(9);
        const auto height = [&](double decibels) {
            return analyser.levels(sine(std::pow(10.0, decibels / 20.0), hertz, 48000), 48000)[9];
        };
        QCOMPARE(height(0.0), 16.0F);
        const double range = SpectrumAnalyser::TopDb - SpectrumAnalyser::FloorDb;
        const double loud = SpectrumAnalyser::TopDb - 5.0;
        const double quiet = SpectrumAnalyser::FloorDb + 5.0;
        const double expectedDrop = (loud - quiet) * 16.0 / range;
        QVERIFY2(std::abs(height(loud) - height(quiet) - expectedDrop) < 0.5,
                 qPrintable(QString::number(height(loud) - height(quiet))));
        const auto silent = analyser.levels(std::vector<float>(4096, 0.0F), 48000);
        QVERIFY(std::all_of(silent.begin(), silent.end(), [](float h) { return h == 0.0F; }));
    }

    // A bar rises at once and falls smoothly; a peak holds, then falls, never below its bar;
    // fast falls faster than slow.
    void barsFallSmoothlyAndPeaksHold() {
        SpectrumAnalyser::Levels loud{};
        loud.fill(16.0F);
        const SpectrumAnalyser::Levels quiet{};
        for (const Falloff falloff : {Falloff::Slow, Falloff::Fast}) {
            BarMotion motion;
            motion.step(loud, 0.016, falloff);
            QCOMPARE(motion.bars()[0], 16.0F);
            motion.step(quiet, 0.016, falloff);
            QVERIFY(motion.bars()[0] > 0.0F && motion.bars()[0] < 16.0F);
            QCOMPARE(motion.peaks()[0], 16.0F);
            double seconds = 0.016;
            while (seconds < BarMotion::PeakHoldSeconds - 0.05) {
                motion.step(quiet, 0.016, falloff);
                seconds += 0.016;
            }
            QCOMPARE(motion.peaks()[0], 16.0F);
            for (int i = 0; i < 10; ++i)
                motion.step(quiet, 0.016, falloff);
            QVERIFY(motion.peaks()[0] < 16.0F);
            QVERIFY(motion.peaks()[0] >= motion.bars()[0]);
        }
        BarMotion slow;
        BarMotion fast;
        slow.step(loud, 0.016, Falloff::Slow);
        fast.step(loud, 0.016, Falloff::Fast);
        slow.step(quiet, 0.1, Falloff::Slow);
        fast.step(quiet, 0.1, Falloff::Fast);
        QVERIFY(fast.bars()[0] < slow.bars()[0]);
    }

    void heardTonesLandInTheirBars_data() {
        QTest::addColumn<int>("hertz");
        QTest::newRow("1 kHz") << 1000;
        QTest::newRow("100 Hz") << 100;
    }
    void heardTonesLandInTheirBars() {
        QFETCH(int, hertz);
        QVERIFY(playTone(hertz));
        QCOMPARE(tallest(heardLevels()), barOf(hertz));
        // And so the area draws it.
        QCOMPARE(choice().mode(), VisualizerMode::Analyser);
        feed().tick();
        const auto drawn = drawnBars(area().picture(), colours());
        const int drawnTallest =
            static_cast<int>(std::max_element(drawn.begin(), drawn.end()) - drawn.begin());
        QCOMPARE(drawnTallest, barOf(hertz));
        QVERIFY(drawn[static_cast<std::size_t>(barOf(hertz))] >= 10);
    }

    // Analyser, oscilloscope (one dot a column), off (the face, nothing running), and round.
    void aClickCyclesTheModes() {
        QVERIFY(playTone(1000, 0.5));
        QVERIFY(feed().timer()->isActive());
        QTest::mouseClick(&area(), Qt::LeftButton);
        QCOMPARE(choice().mode(), VisualizerMode::Oscilloscope);
        feed().tick();
        const QImage scope = area().picture();
        const VisColours& c = colours();
        QSet<QRgb> traceColours;
        for (int x = 0; x < 76; ++x) {
            int dots = 0;
            for (int y = 0; y < 16; ++y) {
                const QRgb pixel = scope.pixel(x, y);
                if (pixel == c[VisColours::Background] || pixel == c[VisColours::BackgroundDots])
                    continue;
                ++dots;
                traceColours.insert(pixel);
            }
            QCOMPARE(dots, 1);
        }
        // A tone at half of full scale reaches rows far from the centre.
        QVERIFY(traceColours.size() >= 3);
        for (const QRgb colour : traceColours) {
            bool scopeLine = false;
            for (int line = VisColours::ScopeCentre; line <= VisColours::ScopeEdge; ++line)
                scopeLine = scopeLine || colour == c[line];
            QVERIFY(scopeLine);
        }

        QTest::mouseClick(&area(), Qt::LeftButton);
        QCOMPARE(choice().mode(), VisualizerMode::Off);
        QVERIFY(!feed().timer()->isActive());
        QCOMPARE(area().picture(), face());

        QTest::mouseClick(&area(), Qt::LeftButton);
        QCOMPARE(choice().mode(), VisualizerMode::Analyser);
        QVERIFY(feed().timer()->isActive());
    }

    // A new picture is on the screen within the tick that drew it; drawing the same picture
    // again (a choice that changes nothing drawn) paints nothing and leaves the screen as it was.
    void showsEachNewPictureAtOnce() {
        const auto onScreen = [&] {
            const QRect place = area().geometry();
            return area()
                .screen()
                ->grabWindow(w->main().winId(), place.x(), place.y(), place.width(), place.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(playTone(1000));
        QCoreApplication::processEvents();
        QCOMPARE(onScreen(), face());
        feed().tick();
        QVERIFY(area().picture() != face());
        QCOMPARE(onScreen(), area().picture());

        const QImage shown = onScreen();
        PaintCounter paints(area());
        choice().setFalloff(choice().falloff() == Falloff::Fast ? Falloff::Slow : Falloff::Fast);
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        QCOMPARE(onScreen(), shown);
    }

    // Stopped: the face, no timer, and nothing painted again whatever happens meanwhile.
    void restsWhenStopped() {
        QVERIFY(playTone(1000));
        feed().tick();
        QVERIFY(area().picture() != face());
        w->transport().StopPlayback();
        QVERIFY(!feed().timer()->isActive());
        QCOMPARE(area().picture(), face());
        QCoreApplication::processEvents();
        PaintCounter paints(area());
        for (int i = 0; i < 5; ++i) {
            feed().tick();
            QCoreApplication::processEvents();
        }
        QCOMPARE(paints.count, 0);
        QCOMPARE(area().picture(), face());
    }

    // Paused, the last picture stays; hidden, minimised or shaded, nothing runs.
    void restsWhilePausedOrUnseen() {
        QVERIFY(playTone(1000));
        feed().tick();
        const QImage playing = area().picture();
        w->transport().PauseResume();
        QCOMPARE(w->transport().state(), PlayState::Paused);
        QVERIFY(!feed().timer()->isActive());
        feed().tick();
        QCOMPARE(area().picture(), playing);
        w->transport().PauseResume();
        QVERIFY(feed().timer()->isActive());

        w->main().setShaded(true);
        QVERIFY(!feed().timer()->isActive());
        w->main().setShaded(false);
        QVERIFY(feed().timer()->isActive());
        w->main().showMinimized();
        QVERIFY(!feed().timer()->isActive());
        w->main().showNormal();
        QVERIFY(feed().timer()->isActive());
        w->main().hide();
        QVERIFY(!feed().timer()->isActive());
    }

    // The menu's items change the choices and save them at once; a start reads them back.
    void menuChoicesAreKept() {
        int saves = 0;
        QMenu menu;
        FillVisualizerMenu(menu, choice(), [&] {
            ++saves;
            w->pb().saveSettings();
        });
        const auto item = [&](const QString& text) {
            for (QAction* action : menu.actions()) {
                if (action->text().remove(u'&') == text)
                    return action;
            }
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(item("Analyser")->isChecked());
        QVERIFY(item("Peaks")->isChecked());
        QVERIFY(item("Slow falloff") && item("Fast falloff"));
        item("Oscilloscope")->trigger();
        item("Peaks")->trigger();
        item("Slow falloff")->trigger();
        QCOMPARE(choice().mode(), VisualizerMode::Oscilloscope);
        QVERIFY(!choice().peaks());
        QCOMPARE(choice().falloff(), Falloff::Slow);
        QCOMPARE(saves, 3);

        QSettings file(settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Visualizer/Mode")).toString(), QStringLiteral("1"));
        QCOMPARE(file.value(QStringLiteral("Visualizer/Peaks")).toString(),
                 QStringLiteral("false"));
        QCOMPARE(file.value(QStringLiteral("Visualizer/Falloff")).toString(), QStringLiteral("0"));

        w.reset();
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
        LoadSettings(w->app->settingsContext(), false, nullptr);
        QCOMPARE(choice().mode(), VisualizerMode::Oscilloscope);
        QVERIFY(!choice().peaks());
        QCOMPARE(choice().falloff(), Falloff::Slow);
    }
};

QTEST_MAIN(VisualizerTest)
#include "test_visualizer.moc"
