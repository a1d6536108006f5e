// The player's settings file (zunovo.ini) under a configuration folder: where it is, what a
// test puts there before a start, and what the player left there.
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// The settings file the player reads when XDG_CONFIG_HOME is `configHome`.
QString settingsFileIn(const QString& configHome);
// Writes `text` as that file, making its folder; false when it cannot be written whole.
bool writeSettingsIn(const QString& configHome, const QByteArray& text);
// What that file holds (empty when there is none).
QString settingsTextIn(const QString& configHome);

// The same with XDG_CONFIG_HOME as set now in this process.
QString settingsFile();
QString settingsText();

} // namespace testsupport
