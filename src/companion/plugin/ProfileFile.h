// Reads one value from a Windows-style profile (INI) file, as skins' text files are read:
// section and key names match with letter case ignored and values are trimmed.
#pragma once

#include <QString>

#include <optional>

std::optional<QString> readProfileString(const QString& path, const QString& section,
                                         const QString& key);

// The file of that name in `folder`, matched with letter case ignored; empty when none.
QString findFileIgnoringCase(const QString& folder, const QString& name);
