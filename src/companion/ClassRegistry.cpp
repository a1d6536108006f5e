/*
 * Keeps the map from class name to library path in an INI file, under one group. Each operation
 * opens the file through its own QSettings object, so the class holds nothing but the file's path.
 */
#include "companion/ClassRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString Group = QStringLiteral("Classes");
}

QString ClassRegistry::defaultFile() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zunovo/classes.ini"));
}

// BindCompanion checks the registration against this list through allRegisteredTo, so the names
// must match those that Startup.cpp creates.
QStringList ClassRegistry::companionClasses() {
    QStringList names;
    for (const char* cls : {"clsIni", "clsList", "clsTray", "clsMCI", "clsVol", "clsFiles",
                            "clsCDex", "clsID3", "clsGraph", "clsMP3info", "clsReg"})
        names << QStringLiteral("Olvex_v1.") + QLatin1String(cls);
    return names;
}

ClassRegistry::ClassRegistry(QString file) : file_(std::move(file)) {}

bool ClassRegistry::registerClass(const QString& className, const QString& libraryPath) {
    QSettings store(file_, QSettings::IniFormat);
    store.setValue(Group + QLatin1Char('/') + className, libraryPath);
    // QSettings holds changes back, so sync() must write them out before status() can tell whether
    // that worked.
    store.sync();
    return store.status() == QSettings::NoError;
}

bool ClassRegistry::unregisterClass(const QString& className) {
    QSettings store(file_, QSettings::IniFormat);
    store.remove(Group + QLatin1Char('/') + className);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString ClassRegistry::libraryFor(const QString& className) const {
    const QSettings store(file_, QSettings::IniFormat);
    return store.value(Group + QLatin1Char('/') + className).toString();
}

bool ClassRegistry::allRegisteredTo(const QString& libraryPath) const {
    const QStringList classes = companionClasses();
    // One class that is missing or names another library is enough to make the answer false.
    return std::all_of(classes.begin(), classes.end(), [&](const QString& className) {
        return sameFile(libraryFor(className), libraryPath);
    });
}

// Canonical paths resolve symbolic links and relative parts, so a link to the library equals the
// library itself. A file that does not exist has no canonical path and matches nothing, not even
// its own name.
bool ClassRegistry::sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
