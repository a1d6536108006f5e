/*
 * Asks for a time and moves playback there. ShowJumpToTime makes or reuses the dialog, fills in
 * the present position and length, and shows it. Keys typed in the box pass through eventFilter,
 * and both Enter and the Jump button lead to jump(), which fetches the length and leaves the
 * decision to JumpToTime. A time that is refused, or a failure on the way, puts the box back to
 * 00:00.
 */
#include "playback/JumpToTimeDialog.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "skin/ClockText.h"
#include "windows/DialogFrame.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {
const QString ResetText = QStringLiteral("00:00");
} // namespace

// The base class is built before pb_ is set, so its callback captures the parameter pb instead.
JumpToTimeDialog::JumpToTimeDialog(PlaybackContext& pb)
    : LockingDialog([&pb](bool enabled) { pb.playlist.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      pb_(pb) {
    setUpDialog(*this, QStringLiteral("frmTim"), QStringLiteral("Jump to time"), {209, 89});

    auto* fraMain = new QGroupBox(QStringLiteral("Jump to:"), this);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setGeometry(8, 0, 193, 57);
    timeEdit_ = new QLineEdit(ResetText, fraMain);
    timeEdit_->setObjectName(QStringLiteral("txtTime"));
    timeEdit_->setGeometry(9, 16, 57, 19);
    timeEdit_->setAlignment(Qt::AlignCenter);
    timeEdit_->setMaxLength(5);
    // The filter sees each key before the box does and can withhold it.
    timeEdit_->installEventFilter(this);
    auto* lblMS = new QLabel(QStringLiteral("Minutes : Seconds"), fraMain);
    lblMS->setObjectName(QStringLiteral("lblMS"));
    lblMS->move(88, 16);
    lengthLabel_ = new QLabel(QStringLiteral("Track length:"), fraMain);
    lengthLabel_->setObjectName(QStringLiteral("lblLen"));
    lengthLabel_->setGeometry(8, 40, 169, 14);
    lengthLabel_->setToolTip(QStringLiteral("Trach length"));

    jumpButton_ = new QPushButton(QStringLiteral("&Jump"), this);
    jumpButton_->setObjectName(QStringLiteral("cmdJump"));
    jumpButton_->setGeometry(8, 64, 73, 21);
    jumpButton_->setToolTip(QStringLiteral("Jump to time"));
    connect(jumpButton_, &QPushButton::clicked, this, &JumpToTimeDialog::jump);
    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    closeButton_->setGeometry(128, 64, 73, 17);
    closeButton_->setToolTip(QStringLiteral("Close the dialog"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    trayMenu_ = new QMenu(QStringLiteral("Tray"), this);
    trayMenu_->setObjectName(QStringLiteral("mnuT"));
    trayMenu_->addAction(QStringLiteral("&Close dialog..."), this, &QWidget::close);
    trayMenu_->addSeparator();
    trayMenu_->addAction(QStringLiteral("&Exit Zunovo"), this, [this] { pb_.exitProgram(); });
}

bool JumpToTimeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != timeEdit_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that type nothing (arrows, Delete) are the box's own.
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    // Returning true swallows the key, so a letter never reaches the box.
    if (!TimeKeyAllowed(c))
        return true;
    // Taken here so that Enter does not travel on to the dialog, where it could press a default
    // button as well.
    if (c == QChar(13)) {
        jump();
        return true;
    }
    // Closes just as the Close button does, where QDialog itself would answer Escape with
    // reject().
    if (c == QChar(27)) {
        close();
        return true;
    }
    return false;
}

void JumpToTimeDialog::jump() {
    // Stays 0 when the transport cannot tell the length; JumpToTime then refuses any time above
    // zero.
    long duration = 0;
    skipOnFailure([&] { duration = pb_.transport.duration(); });
    JumpToTime(pb_, *timeEdit_, duration);
}

// Allows backspace (8), Enter (13), Escape (27), the digits (48 to 57) and the colon (58). Enter
// and Escape have to stay in this list, or eventFilter would swallow them before acting on them.
bool TimeKeyAllowed(QChar c) {
    const ushort code = c.unicode();
    return code == 8 || code == 13 || code == 27 || (code >= 48 && code <= 58);
}

JumpToTimeDialog& ShowJumpToTime(PlaybackContext& pb) {
    OwnedWindow<JumpToTimeDialog>& dialog = pb.state.jumpToTime;
    // Made on first use; later calls reuse the dialog the state holds and fill it afresh.
    if (!dialog)
        dialog = new JumpToTimeDialog(pb);
    // Guarded apart from the texts below, so a failure in one does not hold up the other, and the
    // dialog is shown either way.
    skipOnFailure([&] { need(pb.companion.oGraph).Ontop(dialog, pb.options.alwaysOnTop); });
    skipOnFailure([&] {
        const Transport& transport = pb.transport;
        // The box starts at the present position, so the user edits from where playback is.
        dialog->timeEdit()->setText(FormatTime(QString::number(transport.position())).text);
        dialog->lengthLabel()->setText(QStringLiteral("Track length: ") +
                                       FormatTime(QString::number(transport.duration())).text +
                                       QStringLiteral(" mins"));
    });
    dialog->show();
    dialog->timeEdit()->setFocus();
    return *dialog;
}

void JumpToTime(PlaybackContext& pb, QLineEdit& txtTime, long duration) {
    const bool done = stopOnFailure([&] {
        clsFiles& files = need(pb.companion.oFiles);
        const QString text = txtTime.text();
        const long s = files.ConvertMinSec(text);
        // A time past the end is refused, not shortened: with s at 300 and a duration of 200, the
        // box is reset and nothing is sought.
        if (s > duration) {
            txtTime.setText(ResetText);
            return;
        }
        // From here s is at most duration. The box is reset only for the text 00:00 when s equals
        // duration and no file is held; anything else seeks.
        if (text.left(3) == QLatin1String(":") || text != ResetText || s < duration ||
            pb.transport.holdsFile())
            pb.transport.seek(files.ConvertMinSec(text));
        else
            txtTime.setText(ResetText);
    });
    // After a failure the box does not keep a time that was never reached.
    if (!done)
        txtTime.setText(ResetText);
}
