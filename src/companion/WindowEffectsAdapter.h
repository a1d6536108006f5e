// The window effects as the program uses them: the exit effect takes its setting and opacity
// as values, not as the companion's by-reference flags, which it never changes.
#pragma once

#include <cstdint>

class clsGraph;
class QWidget;

class WindowEffectsAdapter {
public:
    explicit WindowEffectsAdapter(clsGraph& graph) : graph_(graph) {}

    // Fades both windows out when `effect` is on, from `opacity`.
    void exitEffect(bool effect, uint8_t opacity, QWidget* player, QWidget* playlist) const;

private:
    clsGraph& graph_;
};
