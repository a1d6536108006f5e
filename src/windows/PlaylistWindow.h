// The playlist window frmPl: 275 x 464, borderless, not in the taskbar, docked right of the
// player window.
#pragma once

#include <QWidget>

class PlaylistWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistWindow(QWidget* parent = nullptr);
};
