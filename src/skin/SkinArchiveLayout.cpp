/*
 * Picks the entries of an archive that make up its skin. skinFiles first checks every entry,
 * folders included, and splits its name with pathComponents; only then does skinFolder choose the
 * folder and inFolder filter the files. One bad entry therefore refuses the archive even if it
 * lies outside the skin.
 */
#include "skin/SkinArchiveLayout.h"

#include <QRegularExpression>

namespace skinarchive {

namespace {

bool isDriveLetter(const QString& component) {
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return drive.match(component).hasMatch();
}

// A file entry that passed the checks. `components` is never empty, which skinFolder relies on
// when it calls last().
struct Placed {
    std::size_t index;
    QStringList components;
};

// The folder of the first Main.bmp, in name order, with one at the top first.
std::optional<QStringList> skinFolder(const std::vector<Placed>& files) {
    std::optional<QStringList> found;
    for (const Placed& file : files) {
        const QStringList& c = file.components;
        if (c.size() > 2 || c.last().compare(QLatin1String("Main.bmp"), Qt::CaseInsensitive) != 0)
            continue;
        const QStringList folder = c.mid(0, c.size() - 1);
        // With "Zed/Main.bmp" and "abc/main.bmp" the folder is "abc"; a Main.bmp at the top gives
        // an empty folder, which is shorter and beats both.
        if (!found || folder.size() < found->size() ||
            (folder.size() == found->size() && !folder.isEmpty() &&
             folder.first().compare(found->first(), Qt::CaseInsensitive) < 0))
            found = folder;
    }
    return found;
}

// Exactly one component more than the folder means directly in it. Case is ignored, so
// "Skin/a.bmp" and "SKIN/b.bmp" belong together.
bool inFolder(const QStringList& components, const QStringList& folder) {
    if (components.size() != folder.size() + 1)
        return false;
    for (qsizetype i = 0; i < folder.size(); ++i) {
        if (components.at(i).compare(folder.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace

// "a\.\b//c.bmp" gives a, b, c.bmp. A name such as "./" gives an empty list, which is not a
// refusal; skinFiles passes over it.
std::optional<QStringList> pathComponents(const QString& name) {
    QString unified = name;
    unified.replace(u'\\', u'/');
    if (unified.isEmpty() || unified.startsWith(u'/'))
        return std::nullopt;
    QStringList components;
    for (const QString& component : unified.split(u'/')) {
        if (component == QLatin1String(".."))
            return std::nullopt;
        if (component.isEmpty() || component == QLatin1String("."))
            continue;
        // Tested on the first component that is kept, so "./C:/x" is refused like "C:/x".
        if (components.isEmpty() && isDriveLetter(component))
            return std::nullopt;
        components << component;
    }
    return components;
}

std::vector<SkinFile> skinFiles(const ZipArchive& archive, const QString& path) {
    std::vector<Placed> files;
    uint64_t declared = 0;
    const std::vector<ZipArchive::Entry>& entries = archive.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipArchive::Entry& entry = entries[i];
        const std::optional<QStringList> components = pathComponents(entry.name);
        if (!components)
            throw ArchiveRefused(path, QStringLiteral("entry \"%1\" climbs out").arg(entry.name));
        if (entry.symbolicLink)
            throw ArchiveRefused(path, QStringLiteral("entry \"%1\" is a link").arg(entry.name));
        // `declared` never exceeds sizeLimit, so the difference cannot wrap. With 40 MiB counted,
        // an entry of 10 MiB still passes and one of 11 MiB does not.
        if (entry.declaredSize > sizeLimit - declared)
            throw ArchiveRefused(path, QStringLiteral("it declares more than the size limit"));
        declared += entry.declaredSize;
        if (!entry.directory && !components->isEmpty())
            files.push_back({i, *components});
    }
    const std::optional<QStringList> folder = skinFolder(files);
    if (!folder)
        throw ArchiveRefused(path, QStringLiteral("it holds no Main.bmp"));
    std::vector<SkinFile> skin;
    for (const Placed& file : files) {
        if (inFolder(file.components, *folder))
            skin.push_back({file.index, file.components.last()});
    }
    return skin;
}

} // namespace skinarchive
