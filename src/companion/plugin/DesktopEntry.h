// Desktop entry files (autostart, associations) as the freedesktop.org format wants them.
#pragma once

#include <QString>
#include <QStringList>

// The program's path as one quoted argument of an Exec key, escaped at both levels the format
// has (inside quotes, then the string value). Throws CompanionError for a path that cannot be
// written (one with a line break).
QString quotedExecArgument(const QString& path);

// A Zunovo desktop entry starting `program` with the opened files, as many as are opened at once.
QByteArray desktopEntryText(const QString& program, const QStringList& mimeTypes);

// The "Zunovo.lnk" of the Windows world: $XDG_CONFIG_HOME/autostart/zunovo.desktop.
QString autostartFolder();
QString autostartEntryName();
