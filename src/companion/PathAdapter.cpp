/*
 * Both conversions hand the settings object a local copy, because a const path cannot bind to a
 * modifiable reference.
 */
#include "companion/PathAdapter.h"

#include "companion/Companion.h"

QString PathAdapter::longPath(const QString& path) const {
    QString given = path;
    return ini_.GetLongPath(given);
}

QString PathAdapter::shortPath(const QString& path) const {
    QString given = path;
    return ini_.GetShortPath(given);
}
