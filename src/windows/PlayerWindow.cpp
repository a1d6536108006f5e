#include "windows/PlayerWindow.h"

#include <QMouseEvent>

PlayerWindow::PlayerWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmMn"));
    setWindowTitle(QStringLiteral("Zunovo.Main.Window"));
    setFixedSize(275, 116);
}

void PlayerWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
