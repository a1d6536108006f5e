// How many decoded pixels a skin may still take. A sheet's header states its size before any
// pixel is decoded; a skin made of huge sheets would otherwise hold gigabytes.
#pragma once

#include <QSize>

#include <cstdint>

class PixelBudget {
public:
    explicit PixelBudget(int64_t pixels) : left_(pixels) {}

    // Takes the pixels of a picture of `size`; false, taking nothing, when they do not fit.
    bool take(QSize size) {
        if (size.isEmpty())
            return false;
        const int64_t pixels = int64_t(size.width()) * size.height();
        if (pixels > left_)
            return false;
        left_ -= pixels;
        return true;
    }

    int64_t left() const { return left_; }

private:
    int64_t left_;
};
