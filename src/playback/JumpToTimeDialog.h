// The jump-to-time dialog frmTim: a minutes-and-seconds box and a Jump button. It is shown
// modeless over the disabled player windows.
#pragma once

#include "windows/LockingDialog.h"

struct PlaybackContext;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class JumpToTimeDialog : public LockingDialog {
    Q_OBJECT
public:
    explicit JumpToTimeDialog(PlaybackContext& pb);

    QLineEdit* txtTime() const { return txtTime_; }
    QLabel* lblLen() const { return lblLen_; }
    QPushButton* cmdJump() const { return cmdJump_; }
    QPushButton* cmdClose() const { return cmdClose_; }
    // The menu the tray icon pops up while the dialog is open.
    QMenu* mnuT() const { return mnuT_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void jump();

    PlaybackContext& pb_;
    QLineEdit* txtTime_;
    QLabel* lblLen_;
    QPushButton* cmdJump_;
    QPushButton* cmdClose_;
    QMenu* mnuT_;
};

// Opens the dialog (or brings back the open one) with the playing position and length.
JumpToTimeDialog& ShowJumpToTime(PlaybackContext& pb);
// Seeks to the time typed into `txtTime`; a time past `duration` or one that does not read
// resets the box to "00:00".
void JumpToTime(PlaybackContext& pb, QLineEdit& txtTime, long duration);
// Whether the time box lets a typed character through: digits, ":", Backspace, Enter, Esc.
bool TimeKeyAllowed(QChar c);
