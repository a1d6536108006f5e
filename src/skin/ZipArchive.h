// Reading a zip archive with libzip: the entries its central directory declares, and the bytes
// of one entry at a time. A failing read throws ArchiveRefused.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;
struct zip;
struct zip_file;

// Why an archive cannot be used as a skin.
class ArchiveRefused : public std::runtime_error {
public:
    ArchiveRefused(const QString& archive, const QString& why)
        : std::runtime_error(
              QStringLiteral("skin archive %1 refused: %2").arg(archive, why).toStdString()) {}
};

class ZipArchive {
public:
    struct Entry {
        // As stored, decoded to text; zip names use "/" between folders.
        QString name;
        // The unpacked size the archive declares; the data may disagree.
        uint64_t declaredSize = 0;
        bool directory = false;
        // Marked as a symbolic link in the entry's Unix file mode.
        bool symbolicLink = false;
    };

    // Opens `path` and reads its central directory; throws ArchiveRefused when libzip cannot.
    explicit ZipArchive(const QString& path);

    // Whether the file at `path` is a zip archive that holds at least one entry, told by its
    // content whatever its name.
    static bool isArchive(const QString& path);

    const std::vector<Entry>& entries() const { return entries_; }

    // Writes the bytes of entry `index` to `out`, at most `budget` of them; the bytes written
    // are taken off `budget`. Throws ArchiveRefused when the entry holds more than the budget,
    // cannot be read (broken data, a wrong checksum, encryption) or `out` fails.
    void extract(std::size_t index, QIODevice& out, uint64_t& budget) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
        void operator()(zip_file* file) const;
    };
    [[noreturn]] void refuse(const QString& why) const;

    QString path_;
    std::unique_ptr<zip, Closer> archive_;
    std::vector<Entry> entries_;
};
