// The equalizer window's input and what it shows: the sliders set the equalizer's preamp and
// bands (the player's title line shows the value while a thumb is held), ON and AUTO turn the
// equalizer's switches over, the close buttons (full and shaded) hide the window, the shade and
// unshade buttons shade it; the window shows whatever the equalizer holds. The shaded strip's
// volume and balance are the transport's. It lives as long as the window.
#pragma once

#include <QObject>
#include <QString>

struct PlaybackContext;
class EqualizerWindow;
class MainTimer;

class EqualizerControls : public QObject {
    Q_OBJECT
public:
    // `timer` is woken when a thumb is let go, so that the title line shows the title again.
    EqualizerControls(PlaybackContext& pb, EqualizerWindow& window, MainTimer& timer);

private:
    void showEqualizer();
    void setGain(int band, double decibels);
    // The title line's text for the preamp (band -1) or a band at its present gain.
    void showGainText(int band);

    PlaybackContext& pb_;
    EqualizerWindow& window_;
    MainTimer& timer_;
};

// What the title line says of a slider's gain: "EQ: 1KHZ +4.5 DB", "EQ: PREAMP -12.0 DB".
QString equalizerGainText(int band, double decibels);

// Shows or hides the equalizer window at the user's wish, and keeps the wish (the window
// appears only beside a player window that is shown; it follows the player from then on).
void SetEqualizerShown(PlaybackContext& pb, bool shown);
