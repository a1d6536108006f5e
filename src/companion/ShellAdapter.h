// The shell services as the program uses them: whether a window stays on top is a value, not
// the companion's by-reference flag, which the services never change.
#pragma once

#include <QString>

class clsFiles;
class QWidget;

class ShellAdapter {
public:
    explicit ShellAdapter(clsFiles& files) : files_(files) {}

    void aboutPlugin(bool onTop) const;
    // The folder whose desktop entries start with the session, ending in a separator.
    QString startupFolder(QWidget* owner) const;
    // The folder the user picked; empty when cancelled.
    QString browseDir(QWidget* owner, const QString& title, bool onTop) const;

private:
    clsFiles& files_;
};
