/*
 * Each setter goes through one helper that stores the value before emitting changed(), so a
 * listener already reads the new choice, and setting the value already held stays silent and
 * causes no redraw.
 */
#include "playback/Visualizer.h"

template <class T> void Visualizer::change(T& value, T next) {
    if (value == next)
        return;
    value = next;
    emit changed();
}

void Visualizer::setMode(VisualizerMode mode) {
    change(mode_, mode);
}

void Visualizer::cycleMode() {
    switch (mode_) {
    case VisualizerMode::Analyser:
        return setMode(VisualizerMode::Oscilloscope);
    case VisualizerMode::Oscilloscope:
        return setMode(VisualizerMode::Off);
    case VisualizerMode::Off:
        return setMode(VisualizerMode::Analyser);
    }
}

void Visualizer::setPeaks(bool peaks) {
    change(peaks_, peaks);
}

void Visualizer::setFalloff(Falloff falloff) {
    change(falloff_, falloff);
}
