/*
 * Prepares what a test's player runs in: XDG folders, paths of the built files and folder
 * permissions. boundPlayer() sets the environment first, writes the settings under it and only
 * then creates the PlayerApp, so that the folders and the file are in place before any of its code
 * runs.
 */
#include "TestSupport.h"

#include <QDir>

namespace testsupport {

void useTemporaryXdg(const QTemporaryDir& root) {
    const QDir dir(root.path());
    dir.mkpath(QStringLiteral("config"));
    dir.mkpath(QStringLiteral("data"));
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
}

QString buildDir() {
    return QStringLiteral(ZUNOVO_BUILD_DIR);
}

QString sourceDir() {
    return QStringLiteral(ZUNOVO_SOURCE_DIR);
}

QString pluginPath() {
    return QDir(buildDir()).filePath(QStringLiteral("Plugins/Olvex_v1.so"));
}

QString executablePath() {
    return QDir(buildDir()).filePath(QStringLiteral("zunovo"));
}

} // namespace testsupport

#include "app/PlayerApp.h"
#include "app/Startup.h"

#include <QFile>
#include <QProcess>

namespace testsupport {

std::unique_ptr<PlayerApp> boundPlayer(const QTemporaryDir& root, const QByteArray& settings) {
    useTemporaryXdg(root);
    // Empty settings write nothing, so a file left under the same root by an earlier player stays.
    if (!settings.isEmpty() && !writeSettingsIn(qEnvironmentVariable("XDG_CONFIG_HOME"), settings))
        return nullptr;
    auto app = std::make_unique<PlayerApp>(buildDir());
    if (!BindCompanion(app->settingsContext()))
        return nullptr;
    return app;
}

namespace {
// Creates a real file instead of reading the permission bits, since those do not stop root.
bool writable(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    const bool ok = probe.open(QIODevice::WriteOnly);
    if (ok)
        probe.remove();
    return ok;
}
} // namespace

bool makeUnwritable(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (!writable(folder))
        return true;
    // Still writable, as for root: try the immutable attribute. The exit code can be ignored
    // because the second probe decides.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder});
    return !writable(folder);
}

void makeWritable(const QString& folder) {
    // The immutable attribute has to go first; while it is set, the permissions cannot be changed.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace testsupport
