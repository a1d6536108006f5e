// The program's command line: files and playlists to open, and one command for the player
// (--play, --next, ...). Read before anything else happens, so that --help, --version and a
// mistyped option end the program without touching settings, registry or sockets.
#pragma once

#include "app/StartRequest.h"

#include <QString>
#include <QStringList>

#include <variant>

// The program ends at once: with `text` on standard output (code 0) or standard error.
struct EarlyExit {
    int code;
    QString text;
};

// `arguments` include the program's name first. A file whose name begins with "-" is given
// as "./-name" or after "--".
std::variant<StartRequest, EarlyExit> parseCommandLine(const QStringList& arguments);

// The arguments of main(), as Qt would decode them.
QStringList commandLineArguments(int argc, const char* const* argv);
