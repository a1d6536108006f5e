// The version line of the About dialog's title: "v " and the major, minor and revision numbers,
// each a plain decimal number ("1.02.3" reads "v 1.2.3"; missing parts are 0).
#pragma once

#include <QString>

QString VersionLine(const QString& version);
