/*
 * Every path comes from settingsFileIn(), so writer and readers agree on the place. The functions
 * without a parameter read XDG_CONFIG_HOME at each call and so follow a later change of it.
 */
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString settingsFileIn(const QString& configHome) {
    return QDir(configHome).filePath(QStringLiteral("zunovo/zunovo.ini"));
}

bool writeSettingsIn(const QString& configHome, const QByteArray& text) {
    const QString path = settingsFileIn(configHome);
    QFile file(path);
    // The order matters: open() creates the file but not its folder. A failed write returns -1,
    // which equals no size.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size();
}

QString settingsTextIn(const QString& configHome) {
    QFile file(settingsFileIn(configHome));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString settingsFile() {
    return settingsFileIn(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

QString settingsText() {
    return settingsTextIn(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

} // namespace testsupport
