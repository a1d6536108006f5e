// A dialog that holds the player windows: they are disabled while it is shown and enabled
// again, exactly once, however it goes away (its own buttons, Esc, its close box, the window
// manager's close request, or being destroyed while shown).
#pragma once

#include <QDialog>

#include <functional>

class LockingDialog : public QDialog {
    Q_OBJECT
public:
    // `enablePlayerWindows` sets the enabled state of both player windows.
    LockingDialog(std::function<void(bool)> enablePlayerWindows, Qt::WindowFlags flags = {});
    ~LockingDialog() override;

    // Whether the dialog holds the player windows now.
    bool holdsPlayerWindows() const { return holding_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing hides the dialog; a minimised dialog only hides spontaneously and
    // keeps its hold.
    void hideEvent(QHideEvent* event) override;

private:
    void release();

    std::function<void(bool)> enablePlayerWindows_;
    bool holding_ = false;
};
