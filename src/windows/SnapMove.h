// One axis of a window's drag step with edge snapping. A window that would come within 20
// pixels of the work area's far edge (right or bottom) is put against it; else one within 20
// pixels of the near edge (left or top) is put against that; else it follows the pointer.
// Window values are twips, the work area's edges pixels; comparisons are strict. Each step
// starts from where the window is, so a snapped window stays put until the pointer has pulled
// 20 pixels away, then jumps back under it.
#pragma once

struct SnapAxis {
    double start; // the window's left (or top), twips
    double size;  // its width (or height), twips
    long workStart;
    long workEnd; // the first pixel past the work area
    double twipsPerPixel;
};

// grab: the pointer's place in the window when the drag began; pointer: its place in the
// window now (both twips). Returns the window's new start in twips.
double SnapMove(const SnapAxis& axis, double grab, double pointer);
