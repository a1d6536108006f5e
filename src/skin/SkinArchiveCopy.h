// Putting a skin archive into a skins folder without ever overwriting a different file: a file
// of the same name is reused when it holds the same bytes, else the copy takes the first free
// name of the form "Name (2).wsz".
#pragma once

#include <QString>

namespace skinarchive {

struct Placed {
    QString name; // the file name in the folder
    bool created; // whether this call made the file
};

// Copies `archive` into `folder`; throws ArchiveRefused when that cannot be done.
Placed copyInto(const QString& folder, const QString& archive);

} // namespace skinarchive
