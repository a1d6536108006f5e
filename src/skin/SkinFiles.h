// Finding and reading the files of a skin folder. Skins name their files in any letter case
// (Main.bmp, main.bmp, MAIN.BMP), so names are matched with case ignored. Every file of a skin
// is read through regularfile::read, so that no pipe, device or giant file is read.
#pragma once

#include "skin/PixelBudget.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace skinfiles {

// The largest bitmap file read: far above any sheet (an uncompressed 32-bit sheet of the
// largest size a sheet may have).
constexpr int64_t bitmapFileLimit = 16 * 1024 * 1024;
// The most pixels one sheet may have: the largest classic sheet is under 40,000.
constexpr int64_t sheetPixelLimit = 4 * 1024 * 1024;
// The most pixels all sheets of one skin may have together (64 MB at 32 bits a pixel).
constexpr int64_t skinPixelLimit = 16 * 1024 * 1024;
// The most of a skin's info text that is read; the rest of a longer file is left out.
constexpr int64_t textFileLimit = 64 * 1024;

// The path of the file `name` in `folder`, matched with letter case ignored; an exact match
// wins over others. Empty when there is none.
QString find(const QString& folder, const QString& name);

bool exists(const QString& folder, const QString& name);

struct Image {
    std::optional<QImage> image; // nothing when the file could not be read
    QString error;               // why not
};

// The image of a bitmap file as an opaque 32-bit picture, its pixels taken from `budget`;
// nothing when the file is missing, no regular file, unreadable, broken, larger than a sheet
// may be or than the budget has left.
Image loadImage(const QString& path, PixelBudget& budget);

// The same with a budget of one skin, for a single picture.
std::optional<QImage> loadImage(const QString& path);

} // namespace skinfiles
