// The start-up window frmSp: a borderless 305 x 209 black card with two labels and the
// one-second timer that hands over to the player window on its third tick.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QLabel* splashLabel() const { return splashLabel_; }
    QLabel* dateLabel() const { return dateLabel_; }
    QTimer* handOverTimer() const { return handOverTimer_; }
    // Rises by one per timer tick.
    int16_t ticks = 0;

signals:
    void ticked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* splashLabel_;
    QLabel* dateLabel_;
    QTimer* handOverTimer_;
};
