// The equalizer heard through SDL's "disk" driver: the level of tones at the bands' centres,
// off leaving every sample as it was, no sample past full scale, a boost heard at its full
// value, and changes that do not click. Beside it, the stage alone on buffers, for what needs
// exact samples.
#include "AudioTestMedia.h"
#include "EngineTsanSuppressions.h"
#include "EqualizerStage.h"
#include "OpenSource.h"
#include "PluginObjects.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

using namespace audiotest;

namespace {

using Gains = std::array<double, 10>;
constexpr auto& centres = EqualizerStage::Frequencies;
constexpr Gains flat{};
// Each tone of the chord: ten of them stay well below full scale even with one at +12 dB.
constexpr double chordAmplitude = 0.05;

// Every band's centre at once, each at the same amplitude; 48 kHz, so that nothing is
// resampled.
QString chordSource(double seconds) {
    QStringList terms;
    for (const double hertz : centres)
        terms << QStringLiteral("%1*sin(2*PI*%2*t)").arg(chordAmplitude).arg(hertz);
    return QStringLiteral("aevalsrc=exprs=%1:s=48000:c=stereo:d=%2")
        .arg(terms.join(u'+'))
        .arg(seconds);
}

QString sineSource(double amplitude, double hertz, double seconds) {
    return QStringLiteral("aevalsrc=exprs=%1*sin(2*PI*%2*t):s=48000:c=stereo:d=%3")
        .arg(amplitude)
        .arg(hertz)
        .arg(seconds);
}

double decibels(double ratio) {
    return 20.0 * std::log10(ratio);
}

double peak(const std::vector<float>& stereo) {
    double largest = 0.0;
    for (const float sample : stereo)
        largest = std::max(largest, std::abs(double{sample}));
    return largest;
}

// The interleaved samples a source decodes to at the output's rate, from its start.
std::vector<float> decoded(const QString& path, std::size_t frames) {
    std::unique_ptr<SampleSource> source = openSource(path, rate);
    std::vector<float> samples(2 * frames);
    std::size_t got = 0;
    while (got < frames) {
        const std::size_t read = source->read(std::span(samples).subspan(2 * got));
        if (read == 0)
            break;
        got += read;
    }
    samples.resize(2 * got);
    return samples;
}

// A stereo tone at `hertz`, as the stage is given it.
std::vector<float> toneBuffer(double amplitude, double hertz, int sampleRate, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    std::vector<float> stereo(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hertz *
                                                    static_cast<double>(i) / sampleRate));
        stereo[2 * i] = value;
        stereo[2 * i + 1] = value;
    }
    return stereo;
}

double rms(std::span<const float> stereo) {
    double sum = 0.0;
    for (const float sample : stereo)
        sum += double{sample} * sample;
    return std::sqrt(sum / static_cast<double>(stereo.size()));
}

} // namespace

class AudioEngineEqualizerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bandsAndPreampShapeTheLevel_data();
    void bandsAndPreampShapeTheLevel();
    void offLeavesEverySampleAsItWas_data();
    void offLeavesEverySampleAsItWas();
    void noSampleLeavesFullScale();
    void boostBelowFullScaleIsHeardWhole();
    void changesDoNotClick_data();
    void changesDoNotClick();

    void stageRestsAgainOnceOff();
    void bandsAboveHalfTheRateAreLeftOut();

private:
    QString media(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    void start(const QString& name);
    std::vector<float> listenSamples(double skip, double seconds) const {
        return heard_->nextSamples(skip, seconds);
    }

    QTemporaryDir dir_;
    std::unique_ptr<HeardAudio> heard_;
    std::unique_ptr<clsMCI> mci_;
};

void AudioEngineEqualizerTest::initTestCase() {
    QVERIFY(dir_.isValid());
    heard_ = std::make_unique<HeardAudio>(listenThroughDisk(dir_.path()));
    const QString folder = dir_.path();
    QVERIFY(!generate(folder, "chord.wav", chordSource(3), {"-c:a", "pcm_f32le"}).isEmpty());
    QVERIFY(
        !generate(folder, "full.wav", sineSource(1.0, 1000, 2), {"-c:a", "pcm_f32le"}).isEmpty());
    QVERIFY(
        !generate(folder, "quiet.wav", sineSource(0.2, 1000, 2), {"-c:a", "pcm_f32le"}).isEmpty());
    QVERIFY(!generate(folder, "low.wav", sineSource(0.2, 60, 2), {"-c:a", "pcm_f32le"}).isEmpty());
}

void AudioEngineEqualizerTest::init() {
    mci_ = makeMCI();
}

void AudioEngineEqualizerTest::cleanup() {
    // The equalizer belongs to the process's one output: leave it off for the next test.
    mci_->setEqualizer(false, 0.0, flat);
    mci_.reset();
}

void AudioEngineEqualizerTest::start(const QString& name) {
    mci_->setFileName(media(name));
    mci_->Play();
    QCOMPARE(mci_->Playstate(), 1);
}

void AudioEngineEqualizerTest::bandsAndPreampShapeTheLevel_data() {
    QTest::addColumn<double>("preamp");
    QTest::addColumn<Gains>("bands");
    // The change each tone of the chord is heard with, and how close it must come.
    QTest::addColumn<Gains>("expected");
    QTest::addColumn<Gains>("tolerance");

    // A band at ±12 dB: its own centre within 1 dB of that, every tone two or more bands away
    // within 1 dB of unchanged; its neighbours are left to the filters' skirts.
    for (std::size_t band = 0; band < centres.size(); ++band) {
        for (const double gain : {12.0, -12.0}) {
            Gains bands{};
            bands[band] = gain;
            Gains tolerance;
            tolerance.fill(1.0);
            if (band > 0)
                tolerance[band - 1] = 24.0;
            if (band + 1 < centres.size())
                tolerance[band + 1] = 24.0;
            QTest::addRow("%g Hz at %+g dB", centres[band], gain)
                << 0.0 << bands << bands << tolerance;
        }
    }
    Gains tight;
    tight.fill(0.2);
    Gains everyBand;
    everyBand.fill(6.0);
    QTest::newRow("preamp +6 dB") << 6.0 << flat << everyBand << tight;
    Gains cut;
    cut.fill(-12.0);
    QTest::newRow("preamp -12 dB") << -12.0 << flat << cut << tight;
    QTest::newRow("every band +6 dB")
        << 0.0 << everyBand << everyBand << Gains{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Gains beyond the sliders' range are held at ±12 dB: the preamp at -12, the 1 kHz band
    // at +12, so that 1 kHz is heard unchanged.
    Gains beyond{};
    beyond[4] = 40.0;
    QTest::newRow("beyond the range")
        << -30.0 << beyond << Gains{-12, -12, -12, -12, 0, -12, -12, -12, -12, -12}
        << Gains{1, 1, 1, 24, 1, 24, 1, 1, 1, 1};
}

void AudioEngineEqualizerTest::bandsAndPreampShapeTheLevel() {
    QFETCH(double, preamp);
    QFETCH(Gains, bands);
    QFETCH(Gains, expected);
    QFETCH(Gains, tolerance);

    start("chord.wav");
    const std::vector<float> before = listenSamples(0.05, 0.1);
    mci_->setEqualizer(true, preamp, bands);
    // The change reaches the device's next buffer and moves over 20 ms.
    const std::vector<float> after = listenSamples(0.15, 0.1);
    QVERIFY(!before.empty() && !after.empty());
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const double plain = amplitudeAt(before, centres[i]);
        QVERIFY2(std::abs(plain - chordAmplitude) < 0.005, qPrintable(QString::number(plain)));
        const double change = decibels(amplitudeAt(after, centres[i]) / plain);
        QVERIFY2(std::abs(change - expected[i]) <= tolerance[i],
                 qPrintable(QStringLiteral("%1 Hz: %2 dB, expected %3 ± %4")
                                .arg(centres[i])
                                .arg(change)
                                .arg(expected[i])
                                .arg(tolerance[i])));
    }
}

void AudioEngineEqualizerTest::offLeavesEverySampleAsItWas_data() {
    QTest::addColumn<bool>("boostedBefore"); // on and boosted for a while, then off

    QTest::newRow("never on") << false;
    QTest::newRow("off after a boost") << true;
}

void AudioEngineEqualizerTest::offLeavesEverySampleAsItWas() {
    QFETCH(bool, boostedBefore);

    Gains loud;
    loud.fill(12.0);
    start("chord.wav");
    if (boostedBefore) {
        mci_->setEqualizer(true, 6.0, loud);
        QVERIFY(!listenSamples(0.1, 0.1).empty());
    }
    // Off, with gains that would be heard if it were on.
    mci_->setEqualizer(false, 6.0, loud);
    // Once the bands' tails have rung out, the output is the file's own samples: at full
    // volume the voice's gain is exactly 1.
    const std::vector<float> heard = listenSamples(0.4, 0.5);
    QVERIFY(!heard.empty());
    const std::vector<float> file = decoded(media("chord.wav"), 3 * rate);
    // Somewhere in the file stands what was heard, sample for sample.
    bool found = false;
    for (std::size_t at = 0; at + heard.size() <= file.size() && !found; at += 2)
        found = std::equal(heard.begin(), heard.end(), file.begin() + static_cast<long>(at));
    QVERIFY2(found, "the heard samples are not the file's");
}

void AudioEngineEqualizerTest::noSampleLeavesFullScale() {
    Gains boost{};
    boost[4] = 12.0;
    start("full.wav");
    mci_->setEqualizer(true, 12.0, boost);
    // Through the change and after it.
    const std::vector<float> heard = listenSamples(0.0, 0.4);
    QVERIFY(!heard.empty());
    QVERIFY2(peak(heard) <= 1.0, qPrintable(QString::number(peak(heard))));
    // Still loud: the limiter holds the peaks, it does not silence them.
    QVERIFY(peak(heard) > EqualizerStage::LimiterKnee);
}

void AudioEngineEqualizerTest::boostBelowFullScaleIsHeardWhole() {
    // A 0.2 tone boosted by 12 dB peaks at 0.80: below full scale, so nothing may hold it down.
    Gains boost{};
    boost[4] = 12.0;
    start("quiet.wav");
    const std::vector<float> before = listenSamples(0.05, 0.1);
    mci_->setEqualizer(true, 0.0, boost);
    const std::vector<float> after = listenSamples(0.15, 0.1);
    QVERIFY(!before.empty() && !after.empty());
    const double change = decibels(amplitudeAt(after, 1000) / amplitudeAt(before, 1000));
    QVERIFY2(std::abs(change - 12.0) < 0.1, qPrintable(QString::number(change)));
    QVERIFY2(std::abs(peak(after) - 0.2 * std::pow(10.0, 12.0 / 20.0)) < 0.01,
             qPrintable(QString::number(peak(after))));
}

namespace {
// What the equalizer is set to around a change, as a row gives it.
struct Setting {
    bool on = false;
    double preamp = 0.0;
    double low = 0.0; // the 60 Hz band, where the tone is
    // The gain the tone is heard with.
    double heardDb() const { return on ? preamp + low : 0.0; }
};
} // namespace
Q_DECLARE_METATYPE(Setting)

void AudioEngineEqualizerTest::changesDoNotClick_data() {
    QTest::addColumn<Setting>("before");
    QTest::addColumn<Setting>("after");

    QTest::newRow("band 0 to +12 dB") << Setting{true, 0, 0} << Setting{true, 0, 12};
    QTest::newRow("band -12 to +12 dB") << Setting{true, 0, -12} << Setting{true, 0, 12};
    QTest::newRow("band +12 to -12 dB") << Setting{true, 0, 12} << Setting{true, 0, -12};
    QTest::newRow("preamp 0 to +12 dB") << Setting{true, 0, 0} << Setting{true, 12, 0};
    QTest::newRow("preamp -12 to +12 dB") << Setting{true, -12, 0} << Setting{true, 12, 0};
    QTest::newRow("preamp +12 to -12 dB") << Setting{true, 12, 0} << Setting{true, -12, 0};
    QTest::newRow("switched on") << Setting{false, 6, 6} << Setting{true, 6, 6};
    QTest::newRow("switched off") << Setting{true, 6, 6} << Setting{false, 6, 6};
}

void AudioEngineEqualizerTest::changesDoNotClick() {
    QFETCH(Setting, before);
    QFETCH(Setting, after);

    const auto set = [this](const Setting& setting) {
        Gains bands{};
        bands[0] = setting.low;
        mci_->setEqualizer(setting.on, setting.preamp, bands);
    };
    set(before);
    start("low.wav");
    QVERIFY(!listenSamples(0.3, 0.05).empty()); // settled, the voice's own fade-in past
    set(after);
    const Listening change = heard_->listenNow(0.0, 0.3);
    // The steepest a 60 Hz sine of the loudest amplitude heard ever moves between two
    // samples, with a little room: anything steeper is a click.
    const double loudest = 0.2 * std::pow(10.0, std::max(before.heardDb(), after.heardDb()) / 20.0);
    const double steepest = 2.0 * std::numbers::pi * 60.0 * loudest / rate;
    QVERIFY2(change.largestStep < 1.25 * steepest,
             qPrintable(QStringLiteral("%1 > %2").arg(change.largestStep).arg(steepest)));
}

void AudioEngineEqualizerTest::stageRestsAgainOnceOff() {
    EqualizerStage stage(rate);
    std::vector<float> tone = toneBuffer(0.2, 1000, rate, 0.5);
    EqualizerStage::Gains boost{};
    boost[4] = 12.0;
    stage.set(true, 3.0, boost);
    stage.process(tone);
    // Flat is the same as off: nothing to do once the change has run out.
    for (const bool on : {true, false}) {
        stage.set(on, 0.0, flat);
        std::vector<float> settling = toneBuffer(0.2, 1000, rate, 0.5);
        stage.process(settling);
        const std::vector<float> original = toneBuffer(0.2, 1000, rate, 0.1);
        std::vector<float> heard = original;
        stage.process(heard);
        QVERIFY2(heard == original, on ? "flat" : "off");
        stage.set(true, 3.0, boost);
        stage.process(settling);
    }
}

void AudioEngineEqualizerTest::bandsAboveHalfTheRateAreLeftOut() {
    // At 22050 Hz the 12, 14 and 16 kHz bands lie above the highest frequency there is.
    constexpr int lowRate = 22050;
    EqualizerStage stage(lowRate);
    EqualizerStage::Gains top{};
    top[7] = top[8] = top[9] = 12.0;
    stage.set(true, 0.0, top);
    const std::vector<float> original = toneBuffer(0.2, 5000, lowRate, 0.5);
    std::vector<float> heard = original;
    stage.process(heard);
    const auto tail = std::span(heard).subspan(heard.size() / 2);
    const auto originalTail = std::span(original).subspan(original.size() / 2);
    QVERIFY(std::isfinite(rms(tail)));
    QVERIFY2(std::abs(decibels(rms(tail) / rms(originalTail))) < 0.5,
             qPrintable(QString::number(decibels(rms(tail) / rms(originalTail)))));
}

QTEST_GUILESS_MAIN(AudioEngineEqualizerTest)
#include "test_audio_engine_equalizer.moc"
