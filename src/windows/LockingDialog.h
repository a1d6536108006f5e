// A dialog that holds the player windows: they are disabled while it is shown and enabled
// again, exactly once, however it goes away (its own buttons, Esc, its close box, the window
// manager's close request, or being destroyed while shown).
//
// It asks the window manager for no minimise button; one that offers it anyway can minimise
// the dialog, which has no taskbar entry to come back from. Then a press on a held player
// window, or a click on the notification-area icon (RecallMinimisedDialogs), brings it back.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class LockingDialog : public QDialog {
    Q_OBJECT
public:
    // `enablePlayerWindows` sets the enabled state of both player windows.
    LockingDialog(std::function<void(bool)> enablePlayerWindows, Qt::WindowFlags flags = {});
    ~LockingDialog() override;

    // Whether the dialog holds the player windows now.
    bool holdsPlayerWindows() const { return holding_; }

    // Restores the dialog when it is minimised and puts it in front.
    void recall();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing hides the dialog; a minimised dialog only hides spontaneously and
    // keeps its hold.
    void hideEvent(QHideEvent* event) override;
    // Minimised while it holds the windows: a press on one of them recalls it.
    void changeEvent(QEvent* event) override;

private:
    void release();
    void watchPlayerWindows(bool watch);

    std::function<void(bool)> enablePlayerWindows_;
    bool holding_ = false;
    // Present while the dialog is minimised and holds the windows.
    std::unique_ptr<QObject> pressWatcher_;
};

// Every dialog that holds the player windows and is minimised comes back to the front.
// Returns whether there was one.
bool RecallMinimisedDialogs();
