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

    QLabel* lblSp() const { return lblSp_; }
    QLabel* lblDate() const { return lblDate_; }
    QTimer* tmrSt() const { return tmrSt_; }
    // Rises by one per timer tick.
    int16_t SplashTicks = 0;

signals:
    void ticked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblSp_;
    QLabel* lblDate_;
    QTimer* tmrSt_;
};
