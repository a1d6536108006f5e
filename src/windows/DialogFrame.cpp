/*
 * Gives dialogs and their push buttons a common look and behaviour, leaving the contents to the
 * caller.
 */
#include "windows/DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

void setUpDialog(QDialog& dialog, const QString& name, const QString& caption, QSize size) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setFixedSize(size);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    dialog.setFont(font);
    // Needs the size set above. On a free area of 1920 by 1040 at the origin, a 345 by 329 dialog
    // goes to (959 - 172, 519 - 164) = (787, 355).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}

QPushButton* dialogButton(QWidget* parent, const char* name, const char* caption, QRect place,
                          const char* tip) {
    auto* push = new QPushButton(QString::fromLatin1(caption), parent);
    push->setObjectName(QString::fromLatin1(name));
    if (tip)
        push->setToolTip(QString::fromLatin1(tip));
    push->setGeometry(place);
    push->setAutoDefault(false);
    return push;
}
