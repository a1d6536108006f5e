// clsReg: makes Zunovo the program that opens a file type: a desktop entry listing the MIME
// types in $XDG_DATA_HOME/applications, made the default in $XDG_CONFIG_HOME/mimeapps.list.
#pragma once

#include "companion/Companion.h"

class FileAssociation : public clsReg {
public:
    void PublicReg(int16_t type, const QString& appFolder, const QString& exeName) override;

    // The MIME types of one type by its number in companion/FileTypes.h, or of all of them
    // for 8. Throws CompanionError for a number no type has.
    static QStringList mimeTypesOf(int16_t type);
    static QString desktopEntryPath();
    static QString mimeAppsPath();
};

// Sets `mimeTypes` to `entry` in the [Default Applications] group of a mimeapps.list text and
// adds it first in [Added Associations]; everything else stays as it was.
QByteArray withDefaultApplication(const QByteArray& mimeApps, const QStringList& mimeTypes,
                                  const QString& entry);
