// What drives the visualizer area: while a track plays and the area can be seen, a timer at the
// display's pace reads what is heard from the transport, measures it and has the area show the
// picture of the chosen mode. Paused, or with the player window hidden, minimised or shaded,
// the timer rests and the last picture stays; stopped, or with the visualizer off, the area
// shows the window's own face and nothing is drawn.
#pragma once

#include "playback/BarMotion.h"
#include "playback/SpectrumAnalyser.h"
#include "skin/VisualizerPicture.h"

#include <QElapsedTimer>
#include <QObject>

#include <vector>

class PlayerWindow;
class QTimer;
class SkinEngine;
class Transport;
class Visualizer;
class VisualizerArea;

class VisualizerFeed : public QObject {
    Q_OBJECT
public:
    // 20 pictures a second: the falling bars still move smoothly, and each picture costs a
    // wake-up and a paint that playback on its own does not.
    static constexpr int TickMilliseconds = 50;

    // Follows the transport's state, the choices, the window's visibility and a new skin.
    VisualizerFeed(const Transport& transport, const Visualizer& choice, PlayerWindow& window,
                   const SkinEngine& skin, QObject* parent = nullptr);

    QTimer* timer() const { return timer_; }
    // One picture from what is heard now.
    void tick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Starts or stops the timer, and shows the face when nothing is drawn.
    void follow();
    bool areaSeen() const;
    // The picture of the current mode from the measurements held, without reading anew.
    void draw();
    // The seconds since the last picture, held short after a rest.
    double elapsed();

    const Transport& transport_;
    const Visualizer& choice_;
    PlayerWindow& window_;
    VisualizerArea& area_;
    QTimer* timer_;
    SpectrumAnalyser analyser_;
    BarMotion motion_;
    vispicture::Trace trace_;
    std::vector<float> heard_; // interleaved stereo
    std::vector<float> mono_;
    QElapsedTimer clock_;
};
