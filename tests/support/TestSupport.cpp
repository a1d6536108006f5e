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
