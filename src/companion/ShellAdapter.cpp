#include "companion/ShellAdapter.h"

#include "companion/Companion.h"

void ShellAdapter::aboutPlugin(bool onTop) const {
    files_.AboutPlugin(onTop);
}

QString ShellAdapter::browseDir(QWidget* owner, const QString& title, bool onTop) const {
    return files_.BrowseDir(owner, title, onTop);
}
