/*
 * Passes each shell request on to the companion's files object; the by-value flags give its
 * reference parameters a local copy to bind to.
 */
#include "companion/ShellAdapter.h"

#include "companion/Companion.h"

void ShellAdapter::aboutPlugin(bool onTop) const {
    files_.AboutPlugin(onTop);
}

QString ShellAdapter::startupFolder(QWidget* owner) const {
    constexpr int16_t StartupFolder = 7; // the companion's number for it
    return files_.SpecialFolder(StartupFolder, owner);
}

QString ShellAdapter::browseDir(QWidget* owner, const QString& title, bool onTop) const {
    return files_.BrowseDir(owner, title, onTop);
}
