#include "companion/FileDialogAdapter.h"

#include "companion/Companion.h"

void FileDialogAdapter::showOpen(bool onTop) const {
    dialogs_.ShowOpen(onTop);
}

void FileDialogAdapter::showSave(bool onTop) const {
    dialogs_.ShowSave(onTop);
}

QStringList FileDialogAdapter::showOpenMany(bool onTop) const {
    // The dialogs object is shared: the single-file callers must not inherit the form.
    struct SingleAgain {
        clsCDex& dialogs;
        ~SingleAgain() { dialogs.setMultiSelect(false); }
    } const restore{dialogs_};
    dialogs_.setMultiSelect(true);
    dialogs_.ShowOpen(onTop);
    return dialogs_.FileNames();
}
