#include "companion/ClassRegistry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString Group = QStringLiteral("Classes");
}

QString ClassRegistry::defaultFile() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zunovo/classes.ini"));
}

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
