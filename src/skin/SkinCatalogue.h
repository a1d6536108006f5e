// The skin catalogue: the sub-folders and the skin archives (zip files, whatever their
// extension) of the skins directory, kept sorted together by name with letter case ignored,
// which of them is selected, and the selected skin's folders and info text. An archive's skin
// folder is its unpacked copy in the archive cache.
#pragma once

#include "skin/SkinArchiveCache.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class SkinCatalogue {
public:
    // Points the catalogue at `folder` and rebuilds the entries from its sub-folders and skin
    // archives. When the folder cannot be opened nothing changes and the result is false.
    bool list(const QString& folder);

    const QStringList& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    // The full path of entry `index`'s folder or archive.
    QString entryPath(int index) const;
    bool isArchive(int index) const;
    // The index of the entry named `name`; -1 when there is none.
    int indexOf(const QString& name) const { return int(entries_.indexOf(name)); }
    // The folder that holds entry `index`'s skin files: the entry's own folder, or its
    // archive's unpacked folder in `archives`, empty while that archive is not unpacked.
    QString skinFolder(int index, const SkinArchiveCache& archives) const;
    const QString& directory() const { return directory_; }

    int16_t selected() const { return selected_; }
    // Selects entry `index`; false, changing nothing, when there is no such entry.
    bool select(int index);

    // Recomputes the current folder and the info folder from the selection; both are empty for
    // an archive that `archives` does not hold unpacked.
    void SyncSkinFolder(const SkinArchiveCache& archives);
    const QString& currentFolder() const { return currentFolder_; }
    const QString& infoFolder() const { return infoFolder_; }

    // Reloads the info text from the first "*.txt" file of the info folder (at most its first
    // skinfiles::textFileLimit bytes), forgetting the note of the last load.
    void readInfoText();
    // The info text, followed by what the last load of the skin has to say about it.
    QString infoText() const;
    // A line for the info text about the loaded skin (sheets taken from the default skin);
    // empty for none.
    void noteLoad(const QString& note);

    // The caption of the browser's frame of skins: "Available skins..." and the count.
    const QString& caption() const { return caption_; }

private:
    QString directory_;
    QStringList entries_;
    // Which entries are archives, by index.
    QList<bool> archives_;
    int16_t selected_ = -1;
    QString currentFolder_;
    QString infoFolder_;
    QString infoText_;
    QString loadNote_;
    QString caption_;
};
