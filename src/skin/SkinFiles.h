// Finding and reading the files of a skin folder. Skins name their files in any letter case
// (Main.bmp, main.bmp, MAIN.BMP), so names are matched with case ignored.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace skinfiles {

// The path of the file `name` in `folder`, matched with letter case ignored; an exact match
// wins over others. Empty when there is none.
QString find(const QString& folder, const QString& name);

bool exists(const QString& folder, const QString& name);

// The image of a bitmap file as an opaque 32-bit picture; nothing when the file is missing,
// unreadable, broken or too large to hold.
std::optional<QImage> loadImage(const QString& path);

} // namespace skinfiles
