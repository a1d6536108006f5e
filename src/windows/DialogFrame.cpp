#include "windows/DialogFrame.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

void setUpDialog(QDialog& dialog, const QString& name, const QString& caption, QSize size) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setFixedSize(size);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    dialog.setFont(font);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
}
