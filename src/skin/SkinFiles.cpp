#include "skin/SkinFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace skinfiles {

QString find(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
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

std::optional<QImage> loadImage(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    QImageReader reader(path);
    // The reader refuses pictures whose header asks for more memory than its limit, so a
    // broken or hostile header cannot exhaust memory.
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace skinfiles
