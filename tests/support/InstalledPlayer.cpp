/*
 * Lays out a runnable copy of the built program, stopping with false at the first failed copy and
 * leaving what is already there.
 */
#include "InstalledPlayer.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace {
bool copyFolder(const QDir& from, const QDir& to) {
    if (!to.mkpath(QStringLiteral(".")))
        return false;
    // Subfolders are not copied. QFile::copy never overwrites, so a file already in `to` ends the
    // copy with false.
    for (const QString& file : from.entryList(QDir::Files)) {
        if (!QFile::copy(from.filePath(file), to.filePath(file)))
            return false;
    }
    return true;
}
} // namespace

bool installPlayer(const QString& folder) {
    const QDir install(folder);
    const QString program = install.filePath(QStringLiteral("zunovo"));
    // Comes first because QFile::copy creates no folders; mkpath makes the install folder along
    // with Plugins.
    if (!install.mkpath(QStringLiteral("Plugins")) ||
        !QFile::copy(testsupport::executablePath(), program) ||
        !QFile::copy(testsupport::pluginPath(),
                     install.filePath(QStringLiteral("Plugins/Olvex_v1.so"))))
        return false;
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir skins(QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins")));
    // Without built skins the list is empty and the install still succeeds.
    for (const QString& skin : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!copyFolder(skins.filePath(skin), install.filePath(QStringLiteral("Skins/") + skin)))
            return false;
    }
    return true;
}
