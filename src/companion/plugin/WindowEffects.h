// clsGraph: top-most windows, elliptic windows, opacity, the exit fade and colours.
#pragma once

#include "companion/Companion.h"

class WindowEffects : public clsGraph {
public:
    void Ontop(QWidget* window, bool onTop) override;
    void LoadElliptic(QWidget* window) override;
    void SetLayered(QWidget* window, uint8_t opacity) override;
    void GraphExit(bool& effect, uint8_t& opacity, QWidget* player, QWidget* playlist) override;
    QRgb GetRGB(const QString& colour) override;
};
