/*
 * Lends the list object a modifiable copy of each path.
 */
#include "companion/ListAdapter.h"

#include "companion/Companion.h"

QString ListAdapter::extension(const QString& path) const {
    QString given = path;
    return list_.getext(given);
}
