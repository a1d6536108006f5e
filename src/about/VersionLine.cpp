/*
 * Rebuilds the version from its parsed numbers, so a suffix as in "1.2.3-beta" is dropped.
 */
#include "about/VersionLine.h"

#include <QVersionNumber>

QString VersionLine(const QString& version) {
    const QVersionNumber number = QVersionNumber::fromString(version);
    return QStringLiteral("v %1.%2.%3")
        .arg(number.majorVersion())
        .arg(number.minorVersion())
        .arg(number.microVersion());
}
