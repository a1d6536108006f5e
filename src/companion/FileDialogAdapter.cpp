#include "companion/FileDialogAdapter.h"

#include "companion/Companion.h"

void FileDialogAdapter::showOpen(bool onTop) const {
    dialogs_.ShowOpen(onTop);
}

void FileDialogAdapter::showSave(bool onTop) const {
    dialogs_.ShowSave(onTop);
}
