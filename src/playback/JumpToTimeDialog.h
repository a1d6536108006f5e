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

    QLineEdit* timeEdit() const { return timeEdit_; }
    QLabel* lengthLabel() const { return lengthLabel_; }
    QPushButton* jumpButton() const { return jumpButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // The menu the tray icon pops up while the dialog is open.
    QMenu* trayMenu() const { return trayMenu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void jump();

    PlaybackContext& pb_;
    QLineEdit* timeEdit_;
    QLabel* lengthLabel_;
    QPushButton* jumpButton_;
    QPushButton* closeButton_;
    QMenu* trayMenu_;
};

// Opens the dialog (or brings back the open one) with the playing position and length.
JumpToTimeDialog& ShowJumpToTime(PlaybackContext& pb);
// Seeks to the time typed into `txtTime`; a time past `duration` or one that does not read
// resets the box to "00:00".
void JumpToTime(PlaybackContext& pb, QLineEdit& txtTime, long duration);
// Whether the time box lets a typed character through: digits, ":", Backspace, Enter, Esc.
bool TimeKeyAllowed(QChar c);
