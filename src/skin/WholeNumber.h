// Whole numbers as the player rounds them: to the nearest, halves to the even neighbour.
#pragma once

#include <cmath>

inline long wholeNumber(double value) {
    return static_cast<long>(std::nearbyint(value));
}
