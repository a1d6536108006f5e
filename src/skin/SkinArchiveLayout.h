// Where a skin lies inside an archive: the folder that holds Main.bmp (names matched with
// letter case ignored), at the top or in one sub-folder, and the files directly in it. An
// archive with any entry that could land outside the folder it is unpacked into (a ".."
// component, an absolute path, a drive letter, also written with backslashes) or that is a
// symbolic link is refused whole, as is one that declares more than the size limit.
#pragma once

#include "skin/ZipArchive.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace skinarchive {

// The most an archive may unpack to.
constexpr uint64_t sizeLimit = 50ull * 1024 * 1024;

// The folder components of an entry name, "/" and "\" both separating them, with "." and
// empty components left out; nothing when the name could climb out or is absolute.
std::optional<QStringList> pathComponents(const QString& name);

struct SkinFile {
    std::size_t index; // of the entry in the archive
    QString name;      // the file name, without folders
};

// The skin's files of `archive` (opened from `path`), or ArchiveRefused.
std::vector<SkinFile> skinFiles(const ZipArchive& archive, const QString& path);

} // namespace skinarchive
