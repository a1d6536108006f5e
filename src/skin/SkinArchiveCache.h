// The private cache of unpacked skin archives: one folder per archive, named by a key of the
// archive's path, size, inode and times, so that a changed or replaced archive is unpacked
// anew. Archives unpack into a temporary folder beside them that is renamed into place once
// complete: a folder under its key is always a whole skin. The cache and its folders are the
// user's alone (mode 0700). Safe to use from several threads.
#pragma once

#include <QString>

class SkinArchiveCache {
public:
    // A cache in `root`, which is made when first needed.
    explicit SkinArchiveCache(QString root) : root_(std::move(root)) {}
    // The user's cache folder for skins.
    static QString defaultRoot();

    const QString& root() const { return root_; }

    // The unpacked skin folder of `archive` when the cache holds it; empty when not.
    QString unpacked(const QString& archive) const;
    // Unpacks `archive` unless the cache holds it already, and returns the skin folder.
    // Throws ArchiveRefused for an archive that is broken or refused, or cannot be unpacked;
    // nothing is then left behind.
    QString unpack(const QString& archive) const;

private:
    // The folder `archive` unpacks to; empty when the archive cannot be looked at.
    QString folderFor(const QString& archive) const;

    QString root_;
};
