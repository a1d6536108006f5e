#include "playback/JumpToTimeDialog.h"

#include "app/DialogFrame.h"
#include "app/ExitProgram.h"
#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"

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

JumpToTimeDialog::JumpToTimeDialog(PlayerApp& app)
    : LockingDialog([&app](bool enabled) { app.EnablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      app_(app) {
    setUpDialog(*this, QStringLiteral("frmTim"), QStringLiteral("Jump to time"), {209, 89});

    auto* fraMain = new QGroupBox(QStringLiteral("Jump to:"), this);
    fraMain->setObjectName(QStringLiteral("fraMain"));
    fraMain->setGeometry(8, 0, 193, 57);
    txtTime_ = new QLineEdit(ResetText, fraMain);
    txtTime_->setObjectName(QStringLiteral("txtTime"));
    txtTime_->setGeometry(9, 16, 57, 19);
    txtTime_->setAlignment(Qt::AlignCenter);
    txtTime_->setMaxLength(5);
    txtTime_->installEventFilter(this);
    auto* lblMS = new QLabel(QStringLiteral("Minutes : Seconds"), fraMain);
    lblMS->setObjectName(QStringLiteral("lblMS"));
    lblMS->move(88, 16);
    lblLen_ = new QLabel(QStringLiteral("Track length:"), fraMain);
    lblLen_->setObjectName(QStringLiteral("lblLen"));
    lblLen_->setGeometry(8, 40, 169, 14);
    lblLen_->setToolTip(QStringLiteral("Trach length"));

    cmdJump_ = new QPushButton(QStringLiteral("&Jump"), this);
    cmdJump_->setObjectName(QStringLiteral("cmdJump"));
    cmdJump_->setGeometry(8, 64, 73, 21);
    cmdJump_->setToolTip(QStringLiteral("Jump to time"));
    connect(cmdJump_, &QPushButton::clicked, this, &JumpToTimeDialog::jump);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(128, 64, 73, 17);
    cmdClose_->setToolTip(QStringLiteral("Close the dialog"));
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    mnuT_ = new QMenu(QStringLiteral("Tray"), this);
    mnuT_->setObjectName(QStringLiteral("mnuT"));
    mnuT_->addAction(QStringLiteral("&Close dialog..."), this, &QWidget::close);
    mnuT_->addSeparator();
    mnuT_->addAction(QStringLiteral("&Exit Zunovo"), this, [this] { ExitProgram(app_); });
}

bool JumpToTimeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtTime_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Keys that type nothing (arrows, Delete) are the box's own.
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    if (!TimeKeyAllowed(c))
        return true;
    if (c == QChar(13)) {
        jump();
        return true;
    }
    if (c == QChar(27)) {
        close();
        return true;
    }
    return false;
}

void JumpToTimeDialog::jump() {
    long duration = 0;
    skipOnFailure([&] { duration = app_.companion.oMCI->duration(); });
    JumpToTime(app_, *txtTime_, duration);
}

bool TimeKeyAllowed(QChar c) {
    const ushort code = c.unicode();
    return code == 8 || code == 13 || code == 27 || (code >= 48 && code <= 58);
}

JumpToTimeDialog& ShowJumpToTime(PlayerApp& app) {
    QPointer<JumpToTimeDialog>& dialog = app.playback.frmTim;
    if (!dialog)
        dialog = new JumpToTimeDialog(app);
    skipOnFailure([&] { app.companion.oGraph->Ontop(dialog, app.options.OptTop); });
    skipOnFailure([&] {
        const clsMCI& mci = *app.companion.oMCI;
        dialog->txtTime()->setText(
            app.skin.FormatTime(QString::number(mci.CurrentPosition()), false));
        dialog->lblLen()->setText(QStringLiteral("Track length: ") +
                                  app.skin.FormatTime(QString::number(mci.duration()), false) +
                                  QStringLiteral(" mins"));
    });
    dialog->show();
    dialog->txtTime()->setFocus();
    return *dialog;
}

void JumpToTime(PlayerApp& app, QLineEdit& txtTime, long duration) {
    const bool done = stopOnFailure([&] {
        clsFiles& files = *app.companion.oFiles;
        const QString text = txtTime.text();
        const long s = files.ConvertMinSec(text);
        if (s > duration) {
            txtTime.setText(ResetText);
            return;
        }
        if (text.left(3) == QLatin1String(":") || text != ResetText || s < duration ||
            !app.companion.oMCI->FileName().isEmpty())
            app.companion.oMCI->setCurrentPosition(files.ConvertMinSec(text));
        else
            txtTime.setText(ResetText);
    });
    if (!done)
        txtTime.setText(ResetText);
}
