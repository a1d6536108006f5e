// The player window frmMn: 275 x 116, borderless, not in the taskbar.
#pragma once

#include <QWidget>

class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlayerWindow(QWidget* parent = nullptr);

signals:
    // Every mouse move, in window pixels; the tray's mouse messages arrive this way too.
    void mouseMoved(QPoint position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
