/*
 * Turns the sound being heard into pictures on the visualizer area. Changes of playback state,
 * choices, skin or window visibility lead to follow(), which decides whether the timer runs, rests
 * or gives way to the window's face. Each tick reads stereo samples, mixes them to mono, updates
 * either the bars or the trace, and draws. Those measurements are kept between ticks, so draw()
 * can repaint without new samples.
 */
#include "playback/VisualizerFeed.h"

#include "companion/FailurePolicy.h"
#include "playback/ScopeTrace.h"
#include "playback/Transport.h"
#include "playback/Visualizer.h"
#include "skin/VisualizerArea.h"
#include "windows/PlayerWindow.h"
#include "windows/SkinEngine.h"

#include <QEvent>
#include <QTimer>

#include <cmath>

namespace {
// A tick after a rest moves the bars on no further than this.
constexpr double longestStep = 0.1;

vispicture::Spectrum spectrumOf(const BarMotion& motion, bool peaks) {
    vispicture::Spectrum spectrum;
    spectrum.showPeaks = peaks;
    for (std::size_t i = 0; i < spectrum.bars.size(); ++i) {
        spectrum.bars[i] = static_cast<int>(std::lround(motion.bars()[i]));
        spectrum.peaks[i] = static_cast<int>(std::lround(motion.peaks()[i]));
    }
    return spectrum;
}
} // namespace

VisualizerFeed::VisualizerFeed(const Transport& transport, const Visualizer& choice,
                               PlayerWindow& window, const SkinEngine& skin, QObject* parent)
    : QObject(parent), transport_(transport), choice_(choice), window_(window),
      area_(*window.visualizerArea()), timer_(new QTimer(this)), trace_(scopetrace::flat()),
      heard_(2 * SpectrumAnalyser::WindowFrames), mono_(SpectrumAnalyser::WindowFrames) {
    setObjectName(QStringLiteral("VisualizerFeed"));
    timer_->setObjectName(QStringLiteral("tmrVisualizer"));
    timer_->setInterval(TickMilliseconds);
    connect(timer_, &QTimer::timeout, this, &VisualizerFeed::tick);
    connect(&transport, &Transport::stateChanged, this, &VisualizerFeed::follow);
    // While paused, follow() leaves the timer at rest, so the held measurements are drawn once
    // here to show the new choice. When stopped, follow() has already put up the face.
    connect(&choice, &Visualizer::changed, this, [this] {
        follow();
        if (transport_.state() != PlayState::Stopped)
            draw();
    });
    connect(&skin, &SkinEngine::applied, this, [this] {
        follow();
        if (transport_.state() != PlayState::Stopped)
            draw();
    });
    window.installEventFilter(this);
    follow();
}

bool VisualizerFeed::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Resize: // shade mode
        follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool VisualizerFeed::areaSeen() const {
    return window_.isVisible() && !window_.isMinimized() && !window_.isShaded();
}

void VisualizerFeed::follow() {
    const PlayState state = transport_.state();
    if (state == PlayState::Stopped || choice_.mode() == VisualizerMode::Off) {
        timer_->stop();
        // Clearing both measurements keeps old bars or an old trace from showing when drawing
        // starts again.
        motion_.reset();
        trace_ = scopetrace::flat();
        area_.showFace();
        return;
    }
    // A pause or a hidden window keeps the measurements, so the last picture can still be
    // repainted and the bars carry on from their present height.
    if (state != PlayState::Playing || !areaSeen()) {
        timer_->stop();
        return;
    }
    // follow() also runs in mid-play, on a resize for instance; restarting the clock then would
    // shorten the next measured step.
    if (!timer_->isActive()) {
        clock_.start();
        timer_->start();
    }
}

double VisualizerFeed::elapsed() {
    if (!clock_.isValid()) {
        clock_.start();
        return 0.0;
    }
    // An ordinary 50 ms tick gives 0.05; after 400 ms without a picture the result is held to 0.1.
    return std::min(static_cast<double>(clock_.restart()) / 1000.0, longestStep);
}

void VisualizerFeed::tick() {
    if (transport_.state() != PlayState::Playing) {
        follow();
        return;
    }
    int rate = 0;
    // A failed read or a rate of 0 leaves the last picture up and the clock running, so the next
    // good tick covers the skipped time, up to the cap.
    if (!skipOnFailure([&] { rate = transport_.heardSamples(heard_); }) || rate == 0)
        return;
    // Averages the two channels of each frame: frame 3 takes heard_[6] and heard_[7], so 0.2 and
    // 0.6 give 0.4.
    for (std::size_t i = 0; i < mono_.size(); ++i)
        mono_[i] = 0.5F * (heard_[2 * i] + heard_[2 * i + 1]);
    const double seconds = elapsed();
    if (choice_.mode() == VisualizerMode::Analyser)
        motion_.step(analyser_.levels(mono_, rate), seconds, choice_.falloff());
    else
        trace_ = scopetrace::trace(mono_, rate);
    draw();
}

void VisualizerFeed::draw() {
    const VisColours& colours = area_.sheets().visColours;
    switch (choice_.mode()) {
    case VisualizerMode::Analyser:
        area_.showPicture(vispicture::spectrum(spectrumOf(motion_, choice_.peaks()), colours));
        break;
    case VisualizerMode::Oscilloscope:
        area_.showPicture(vispicture::scope(trace_, colours));
        break;
    case VisualizerMode::Off:
        area_.showFace();
        break;
    }
}
