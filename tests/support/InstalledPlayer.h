// The program as `cmake --install` lays it out (executable, Plugins, Skins) in a folder of the
// test's, started on a private X display with its own XDG folders.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class XSession;

// Copies the built executable, plugin and skins into `folder`; false when a copy fails.
bool installPlayer(const QString& folder);

// Starts `folder`/zunovo on `x` with XDG_CONFIG_HOME and XDG_DATA_HOME under `root`;
// `environment` adds or overrides variables (SDL_AUDIODRIVER defaults to dummy).
std::unique_ptr<QProcess> startInstalledPlayer(const XSession& x, const QString& folder,
                                               const QString& root, const QStringList& arguments,
                                               const QProcessEnvironment& environment = {});
