/*
 * Lists a zip archive's entries once, on opening, and later unpacks single entries by their
 * position in that list. The libzip handle stays open for the object's life, and its entry numbers
 * match the positions in the list because opening fails as a whole when one entry cannot be
 * described. Unpacking trusts the bytes that arrive rather than the declared size, and counts them
 * against a budget the caller can share between entries.
 */
#include "skin/ZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <zip.h>

#include <sys/stat.h>

#include <array>

namespace {

// Every zip archive that holds an entry starts with a local file header.
constexpr char localHeader[] = {'P', 'K', '\x03', '\x04'};

QString errorText(int code) {
    zip_error_t error;
    // The text belongs to the error object, so it is copied into a QString before zip_error_fini
    // releases it.
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool isSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // For an entry made on Unix, attributes of 0xA1FF0000 give mode 0120777, a link. Attributes
    // that cannot be read count as no link.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix archivers keep the file mode in the upper half of the attributes.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

} // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    // zip_discard frees the handle without writing anything and cannot fail, which suits a
    // deleter; zip_close can fail and leave the archive open.
    zip_discard(archive);
}

void ZipArchive::Closer::operator()(zip_file* file) const {
    zip_fclose(file);
}

ZipArchive::ZipArchive(const QString& path) : path_(path) {
    int code = 0;
    archive_.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!archive_)
        refuse(errorText(code));
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive_.get(), zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            refuse(QStringLiteral("entry %1 is unreadable").arg(i));
        Entry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.declaredSize = stat.size;
        entry.directory = entry.name.endsWith(u'/');
        entry.symbolicLink = isSymbolicLink(archive_.get(), zip_uint64_t(i));
        entries_.push_back(std::move(entry));
    }
}

bool ZipArchive::isArchive(const QString& path) {
    // Only regular files: opening a named pipe could wait for ever.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    // A cheap test before libzip is asked. It also turns down an archive with other data in front
    // of its first entry, and one with no entries, which starts with a different signature.
    if (!file.open(QIODevice::ReadOnly) ||
        file.read(sizeof localHeader) != QByteArray(localHeader, sizeof localHeader))
        return false;
    int code = 0;
    const std::unique_ptr<zip, Closer> archive(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    return archive && zip_get_num_entries(archive.get(), 0) > 0;
}

void ZipArchive::extract(std::size_t index, QIODevice& out, uint64_t& budget) const {
    const QString& name = entries_.at(index).name;
    const std::unique_ptr<zip_file, Closer> file(zip_fopen_index(archive_.get(), index, 0));
    if (!file)
        refuse(QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(archive_.get()))));
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        // One byte past the budget is enough to know the entry does not fit.
        const zip_uint64_t wanted = std::min<uint64_t>(buffer.size(), budget + 1);
        const zip_int64_t got = zip_fread(file.get(), buffer.data(), wanted);
        if (got < 0)
            refuse(QStringLiteral("%1: %2").arg(name,
                                                QString::fromUtf8(zip_file_strerror(file.get()))));
        // Zero marks the end of the data, so an empty entry succeeds even with no budget left.
        if (got == 0)
            return;
        if (uint64_t(got) > budget)
            refuse(QStringLiteral("it unpacks to more than the limit"));
        if (out.write(buffer.data(), got) != got)
            refuse(QStringLiteral("%1: %2").arg(name, out.errorString()));
        // Taken off block by block, so after a later failure the budget still reflects what `out`
        // already received.
        budget -= uint64_t(got);
    }
}

void ZipArchive::refuse(const QString& why) const {
    throw ArchiveRefused(path_, why);
}
