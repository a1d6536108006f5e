// Helpers shared by the tests: temporary XDG folders, the built plugin and executable.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Points XDG_CONFIG_HOME and XDG_DATA_HOME at fresh folders inside `root` for this process.
void useTemporaryXdg(const QTemporaryDir& root);

QString buildDir();
QString sourceDir();
QString pluginPath();
QString executablePath();

} // namespace testsupport
