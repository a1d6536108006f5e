// The visualizer area's controls: a click cycles the mode; a right press pops up a small menu
// with the three modes, "Peaks" and the two falloff speeds, each marked as it is now. Every
// change is saved at once.
#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;
class Visualizer;
class VisualizerArea;

// Fills `menu` with the items, marked from the choices as they are now.
void FillVisualizerMenu(QMenu& menu, Visualizer& visualizer, const std::function<void()>& save);
// Makes `area`'s click and right press change `visualizer`, calling `save` after each change.
void ConnectVisualizerArea(VisualizerArea& area, Visualizer& visualizer,
                           std::function<void()> save);
