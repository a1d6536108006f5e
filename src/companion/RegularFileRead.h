// Reads a file whose name comes from outside data (a skin's bitmaps and text files) so that
// whatever lies behind the name cannot hang or swamp the program: only a regular file is
// opened, without blocking (a named pipe would wait for a writer), and no more than a limit is
// read (a link to /dev/zero or a sparse giant never ends otherwise).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace regularfile {

// What to do with a file longer than the limit.
enum class Beyond {
    Truncate, // read its first `limit` bytes
    Refuse,   // read nothing
};

struct Read {
    std::optional<QByteArray> bytes; // nothing when the file was not read
    QString error;                   // why not, for the trace
};

Read read(const QString& path, qint64 limit, Beyond beyond);

} // namespace regularfile
