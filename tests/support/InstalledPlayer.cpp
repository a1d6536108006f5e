#include "InstalledPlayer.h"

#include "TestSupport.h"
#include "XSession.h"

#include <QDir>
#include <QFile>

namespace {
bool copyFolder(const QDir& from, const QDir& to) {
    if (!to.mkpath(QStringLiteral(".")))
        return false;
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
    if (!install.mkpath(QStringLiteral("Plugins")) ||
        !QFile::copy(testsupport::executablePath(), program) ||
        !QFile::copy(testsupport::pluginPath(),
                     install.filePath(QStringLiteral("Plugins/Olvex_v1.so"))))
        return false;
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir skins(QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins")));
    for (const QString& skin : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!copyFolder(skins.filePath(skin), install.filePath(QStringLiteral("Skins/") + skin)))
            return false;
    }
    return true;
}

std::unique_ptr<QProcess> startInstalledPlayer(const XSession& x, const QString& folder,
                                               const QString& root, const QStringList& arguments,
                                               const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(root).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(root).filePath(QStringLiteral("data")));
    env.insert(environment);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QDir(folder).filePath(QStringLiteral("zunovo")), arguments);
    process->waitForStarted();
    return process;
}
