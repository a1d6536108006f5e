// The visualizer's choices: what it draws (the analyser, the oscilloscope or nothing), whether
// the analyser shows its peak dots, and how fast bars and peaks fall. This object is their one
// owner: the area's click and menu change them, the settings load and save them, and the
// visualizer's feed draws by them.
#pragma once

#include "playback/Falloff.h"

#include <QObject>

enum class VisualizerMode { Analyser, Oscilloscope, Off };

class Visualizer : public QObject {
    Q_OBJECT
public:
    explicit Visualizer(QObject* parent = nullptr) : QObject(parent) {}

    VisualizerMode mode() const { return mode_; }
    void setMode(VisualizerMode mode);
    // Analyser, oscilloscope, off, and round again: what a click on the area does.
    void cycleMode();
    bool peaks() const { return peaks_; }
    void setPeaks(bool peaks);
    Falloff falloff() const { return falloff_; }
    void setFalloff(Falloff falloff);

signals:
    // Sent only on a real change.
    void changed();

private:
    template <class T> void change(T& value, T next);

    VisualizerMode mode_ = VisualizerMode::Analyser;
    bool peaks_ = true;
    Falloff falloff_ = Falloff::Fast;
};
