/*
 * Joins the equalizer window to the settings object in both directions. Input from the window goes
 * to the equalizer, whose change signals come back to showEqualizer, which redraws the window from
 * the held values. The window therefore shows what was accepted, not what was asked for. The
 * handlers for buttons and for a released slider also save the settings.
 */
#include "playback/EqualizerControls.h"

#include "companion/FailurePolicy.h"
#include "playback/Equalizer.h"
#include "playback/EqualizerPresetsMenu.h"
#include "playback/MainTimer.h"
#include "playback/PlaybackContext.h"
#include "playback/StripVolumeBalance.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/ShadeMode.h"
#include "windows/SkinEngine.h"

namespace {

// Indexed by band number, so the order has to match Equalizer::Frequencies.
const char* const bandNames[Equalizer::BandCount] = {"60HZ", "170HZ", "310HZ", "600HZ", "1KHZ",
                                                     "3KHZ", "6KHZ",  "12KHZ", "14KHZ", "16KHZ"};

} // namespace

QString equalizerGainText(int band, double decibels) {
    const QString name = band < 0 ? QStringLiteral("PREAMP") : QString::fromLatin1(bandNames[band]);
    // A gain that rounds to nothing is "+0.0", never "-0.0".
    const double shown = std::abs(decibels) < 0.05 ? 0.0 : decibels;
    // The sign is a text of its own because a formatted number carries no plus: band 0 at 3 dB
    // gives "EQ: 60HZ +3.0 DB".
    return QStringLiteral("EQ: %1 %2%3 DB")
        .arg(name, shown < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(std::abs(shown), 0, 'f', 1);
}

EqualizerControls::EqualizerControls(PlaybackContext& pb, EqualizerWindow& window, MainTimer& timer)
    : QObject(&window), pb_(pb), window_(window), timer_(timer) {
    Equalizer& equalizer = pb.equalizer;
    connect(&equalizer, &Equalizer::soundChanged, this, &EqualizerControls::showEqualizer);
    connect(&equalizer, &Equalizer::autoLoadChanged, this, &EqualizerControls::showEqualizer);
    connect(&window, &EqualizerWindow::gainMoved, this, &EqualizerControls::setGain);
    connect(&window, &EqualizerWindow::sliderGrabbed, this, &EqualizerControls::showGainText);
    connect(&window, &EqualizerWindow::bandReset, this, [this](int band) { setGain(band, 0.0); });
    // Saving waits for the release, so a drag does not write the settings at each step.
    connect(&window, &EqualizerWindow::sliderReleased, this, [this] {
        timer_.wake();
        pb_.saveSettings();
    });
    connect(window.onButton(), &SkinToggle::clicked, this, [this] {
        pb_.equalizer.setOn(!pb_.equalizer.on());
        pb_.saveSettings();
    });
    connect(window.autoButton(), &SkinToggle::clicked, this, [this] {
        pb_.equalizer.setAutoLoad(!pb_.equalizer.autoLoad());
        pb_.saveSettings();
    });
    // ShowPresetsMenu expects a point in the window's own coordinates and maps it back to the
    // screen itself.
    connect(&window, &EqualizerWindow::presetsRequested, this, [this](QPoint globalPosition) {
        ShowPresetsMenu(pb_, &window_, window_.mapFromGlobal(globalPosition));
    });
    connect(window.closeButton(), &SkinToggle::clicked, this,
            [this] { SetEqualizerShown(pb_, false); });
    connect(window.stripCloseButton(), &SpriteButton::clicked, this,
            [this] { SetEqualizerShown(pb_, false); });
    connect(window.shadeButton(), &SkinToggle::clicked, this, [this] { ShadeEqualizer(window_); });
    connect(window.unshadeButton(), &SpriteButton::clicked, this,
            [this] { ShadeEqualizer(window_); });
    ConnectStripVolumeBalance(pb, timer, this);
    // The signals report changes alone, so the values already held have to be shown once here.
    showEqualizer();
}

void EqualizerControls::showEqualizer() {
    const Equalizer& equalizer = pb_.equalizer;
    EqualizerWindow::Values values{.on = equalizer.on(),
                                   .autoLoad = equalizer.autoLoad(),
                                   .preamp = equalizer.preamp(),
                                   .bands = {}};
    for (int band = 0; band < Equalizer::BandCount; ++band)
        values.bands.at(band) = equalizer.band(band);
    window_.showValues(values);
}

// A negative band means the preamp. The setter's signal has already refreshed the sliders by the
// time the title text is drawn.
void EqualizerControls::setGain(int band, double decibels) {
    if (band < 0)
        pb_.equalizer.setPreamp(decibels);
    else
        pb_.equalizer.setBand(band, decibels);
    // The text is drawn only while a thumb is held, because it is the release that wakes the timer
    // to bring the title back.
    if (window_.anySliderHeld())
        showGainText(band);
}

void EqualizerControls::showGainText(int band) {
    stopOnFailure([&] {
        // Read back from the equalizer, so the text gives the gain after clamping.
        const double gain = band < 0 ? pb_.equalizer.preamp() : pb_.equalizer.band(band);
        pb_.skin.DrawSkinText(*pb_.window.titleText(), equalizerGainText(band, gain));
    });
}

void SetEqualizerShown(PlaybackContext& pb, bool shown) {
    pb.options.equalizerShown = shown;
    const PlayerWindow& player = pb.window;
    // The wish is stored apart from what is visible: with the player minimized, a wish to show is
    // kept as true while the window stays hidden.
    pb.equalizerWindow.setVisible(shown && player.isVisible() && !player.isMinimized());
    pb.saveSettings();
}
