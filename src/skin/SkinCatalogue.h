// The skin catalogue: the sub-folders of the skins directory, kept sorted by name with letter
// case ignored, which of them is selected, and the selected skin's folders and info text.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class SkinCatalogue {
public:
    // Points the catalogue at `folder` and rebuilds the entries from its sub-folders. When the
    // folder cannot be opened nothing changes and the result is false.
    bool list(const QString& folder);

    const QStringList& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    // The full path of entry `index`'s folder.
    QString entryPath(int index) const;
    const QString& directory() const { return directory_; }

    int16_t selected() const { return selected_; }
    // Selects entry `index`; false, changing nothing, when there is no such entry.
    bool select(int index);

    // Recomputes the current folder and the info folder from the selection.
    void SyncSkinFolder();
    const QString& currentFolder() const { return currentFolder_; }
    const QString& infoFolder() const { return infoFolder_; }

    // Reloads the info text from the first "*.txt" file of the info folder.
    void ShowSkinInfo();
    const QString& infoText() const { return infoText_; }

    // The caption of the browser's frame of skins: "Available skins..." and the count.
    const QString& caption() const { return caption_; }

private:
    QString directory_;
    QStringList entries_;
    int16_t selected_ = -1;
    QString currentFolder_;
    QString infoFolder_;
    QString infoText_;
    QString caption_;
};
