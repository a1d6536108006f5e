#include "windows/PlaylistWindow.h"

PlaylistWindow::PlaylistWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmPl"));
    setWindowTitle(QStringLiteral("Zunovo.Playlist.Window"));
    setFixedSize(275, 464);
}
