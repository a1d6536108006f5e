#include "skin/SkinFiles.h"

#include "companion/RegularFileRead.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace skinfiles {

QString find(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Sorted by name, so that of several files differing only in case the same one is found each
    // time.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    }
    return QString();
}

bool exists(const QString& folder, const QString& name) {
    return !find(folder, name).isEmpty();
}

namespace {

Image refused(const QString& why) {
    return {std::nullopt, why};
}

} // namespace

Image loadImage(const QString& path, PixelBudget& budget) {
    if (path.isEmpty())
        return refused(QStringLiteral("no such file"));
    regularfile::Read file = regularfile::read(path, bitmapFileLimit, regularfile::Beyond::Refuse);
    if (!file.bytes)
        return refused(file.error);
    QBuffer buffer(&*file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A sheet that is a BMP file, as sheets are, goes to the toolkit's own BMP reader at once:
    // left to find a reader by the contents, the toolkit loads every image format plugin
    // there is to ask each.
    if (file.bytes->startsWith("BM")) {
        reader.setFormat("bmp");
        reader.setAutoDetectImageFormat(false);
    }
    // The size the header states is checked before a pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return refused(QStringLiteral("not a picture: ") + reader.errorString());
    if (int64_t(size.width()) * size.height() > sheetPixelLimit)
        return refused(QStringLiteral("%1 x %2 pixels is more than a sheet may have")
                           .arg(size.width())
                           .arg(size.height()));
    if (!budget.take(size))
        return refused(QStringLiteral("%1 x %2 pixels is more than the skin has left")
                           .arg(size.width())
                           .arg(size.height()));
    // A second guard, in the decoder itself (megabytes; the 32-bit copy and some room).
    reader.setAllocationLimit(int(sheetPixelLimit * 4 / (1024 * 1024)) + 1);
    const QImage image = reader.read();
    if (image.isNull())
        return refused(QStringLiteral("broken picture: ") + reader.errorString());
    if (image.size() != size)
        return refused(QStringLiteral("the picture is not the size its header states"));
    return {image.convertToFormat(QImage::Format_RGB32), QString()};
}

// Each call starts a fresh budget, so pictures loaded this way do not count against each other.
// The reason for a failure is dropped.
std::optional<QImage> loadImage(const QString& path) {
    PixelBudget budget(skinPixelLimit);
    return loadImage(path, budget).image;
}

} // namespace skinfiles
