/*
 * Picks a window's new start on one axis, testing the far edge before the near one.
 */
#include "windows/SnapMove.h"

namespace {
constexpr long SnapDistance = 20; // pixels

bool near(double edge, long target) {
    return target - SnapDistance < edge && edge < target + SnapDistance;
}
} // namespace

double SnapMove(const SnapAxis& axis, double grab, double pointer) {
    const double moved = pointer - grab;
    const double t = axis.twipsPerPixel;
    // With workEnd 1920, a far edge at 1901 pixels snaps and one at 1900 does not.
    if (near((moved + axis.start + axis.size) / t, axis.workEnd))
        return t * double(axis.workEnd) - axis.size;
    if (near((moved + axis.start) / t, axis.workStart))
        return t * double(axis.workStart);
    return axis.start + moved;
}
