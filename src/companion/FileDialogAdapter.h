// The open and save dialogs as the program uses them: whether a dialog stays on top is a value,
// not the companion's by-reference flag, which the dialogs never change.
#pragma once

class clsCDex;

class FileDialogAdapter {
public:
    explicit FileDialogAdapter(clsCDex& dialogs) : dialogs_(dialogs) {}

    void showOpen(bool onTop) const;
    void showSave(bool onTop) const;

private:
    clsCDex& dialogs_;
};
