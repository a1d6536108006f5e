// Writes a drawn skin into a folder, in a chosen BMP form and letter case of file names.
#pragma once

#include "BmpWriter.h"
#include "DrawnSkin.h"

#include <QList>
#include <QStringList>

namespace skingen {

enum class NameCase { Standard, Upper, Lower };

struct FolderStyle {
    BmpFormat format = BmpFormat::Rgb24;
    NameCase names = NameCase::Standard;
    QStringList omit;         // standard file names left out
    QList<QColor> twoColours; // for 1-bit sheets: the two colours every pixel is mapped to
};

// Replaces `folder` with the skin. Throws std::runtime_error when a file cannot be written.
void writeSkinFolder(const DrawnSkin& skin, const QString& folder, const FolderStyle& style = {});

} // namespace skingen
