// Writing a whole text file so that either the new file or the old one stays, never half.
#pragma once

#include <QString>

// Creates the folder when needed. Returns false when the file cannot be written.
bool writeFileAtomically(const QString& path, const QByteArray& contents);
