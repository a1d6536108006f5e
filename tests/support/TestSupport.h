// Helpers shared by the tests: temporary XDG folders, the built plugin and executable.
#pragma once

#include "SettingsFile.h"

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

#include <memory>

class PlayerApp;

namespace testsupport {

// A player bound to the built plugin through the class registry, as the program binds it,
// with XDG folders inside `root`. Null when binding failed.
std::unique_ptr<PlayerApp> boundPlayer(const QTemporaryDir& root, const QByteArray& settings = {});

// Makes `folder` unwritable, also for root where the file system allows it. Returns false
// when that cannot be done here.
bool makeUnwritable(const QString& folder);
void makeWritable(const QString& folder);

} // namespace testsupport
