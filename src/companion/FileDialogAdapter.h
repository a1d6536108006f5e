// The open and save dialogs as the program uses them: whether a dialog stays on top is a value,
// not the companion's by-reference flag, which the dialogs never change.
#pragma once

#include <QStringList>

class clsCDex;

class FileDialogAdapter {
public:
    explicit FileDialogAdapter(clsCDex& dialogs) : dialogs_(dialogs) {}

    void showOpen(bool onTop) const;
    void showSave(bool onTop) const;
    // The open dialog taking several files: those chosen, in the order chosen. The dialogs
    // take one file again afterwards, however the dialog ended.
    QStringList showOpenMany(bool onTop) const;

private:
    clsCDex& dialogs_;
};
