// The owner of a top-level window that is made on first use and may unload itself (a dialog
// that deletes itself on closing, the splash once the player is up): a guarded pointer that
// empties when the window goes, and takes the window with it when the owner itself goes. Such
// windows have no parent widget, which would tie them to another window on screen, so this is
// what owns them; an owner declared after the player windows goes before them.
#pragma once

#include <QPointer>

template <class Window> class OwnedWindow : public QPointer<Window> {
public:
    OwnedWindow() = default;
    OwnedWindow(const OwnedWindow&) = delete;
    OwnedWindow& operator=(const OwnedWindow&) = delete;
    ~OwnedWindow() {
        static_assert(sizeof(Window) > 0, "the owner's destructor must see the whole window");
        delete this->data();
    }

    using QPointer<Window>::operator=;
};
