/*
 * Builds the text of a desktop entry and names the autostart folder and file it can go into. The
 * program's path passes through quotedExecArgument() first, so a path with a line break throws
 * before any text is made.
 */
#include "DesktopEntry.h"

#include "companion/Companion.h"

#include <QDir>
#include <QStandardPaths>

// The order of the escapes matters: the quoting backslashes must exist before all backslashes are
// doubled. For example, /a$b%c gains one backslash before the $ and a second % in the loop, then
// ends as "/a\\$b%%c"; a single backslash in a path ends as four.
QString quotedExecArgument(const QString& path) {
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        throw CompanionError(QStringLiteral("A path with a line break cannot be started"));
    QString quoted;
    for (const QChar c : path) {
        // Inside double quotes these four need a backslash.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        // A field code starts with %; a literal one is doubled.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // Added after the loop, so these enclosing quotes are not escaped themselves.
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The value is then a string, where a backslash is written twice.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

QByteArray desktopEntryText(const QString& program, const QStringList& mimeTypes) {
    // Only %1 is a place marker for arg(), so the field code %F stays, and the inserted path is
    // not scanned for markers again.
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Zunovo\n"
                                  "GenericName=Music Player\n"
                                  "Comment=Play your music in classic skins\n"
                                  "Exec=%1 %F\n"
                                  "Icon=zunovo\n"
                                  "Terminal=false\n"
                                  "Categories=AudioVideo;Audio;Player;\n")
                       .arg(quotedExecArgument(program));
    if (!mimeTypes.isEmpty())
        text +=
            QStringLiteral("MimeType=") + mimeTypes.join(QLatin1Char(';')) + QStringLiteral(";\n");
    return text.toUtf8();
}

QString autostartFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart"));
}

QString autostartEntryName() {
    return QStringLiteral("zunovo.desktop");
}
