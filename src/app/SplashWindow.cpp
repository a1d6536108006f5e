/*
 * Builds the splash card in code and reports its timer's ticks through ticked(), leaving the
 * counting and the hand-over to whoever is connected. The labels and the timer are children of the
 * window, so they go when it goes. A mouse press hides the card without stopping the timer.
 */
#include "app/SplashWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
// The background is translucent so that the window's black shows through, and the text colour goes
// in through the palette's WindowText role.
QLabel* makeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text,
                  const QString& tip, QColor colour, qreal points, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setToolTip(tip);
    label->setAlignment(align | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      splashLabel_(makeLabel(this, "lblSp", {8, 152, 289, 33}, QStringLiteral("Zunovo by Ostrevin"),
                             QStringLiteral("Made by Tobiel"), Qt::white, 14.25, Qt::AlignLeft)),
      dateLabel_(makeLabel(this, "lblDate", {112, 184, 185, 17}, QString(), QStringLiteral("Date"),
                           Qt::green, 8.25, Qt::AlignRight)),
      handOverTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmSp"));
    // The size must be fixed before the window is centred below, because rect().center() is taken
    // from it.
    setFixedSize(305, 209);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    splashLabel_->installEventFilter(this);
    dateLabel_->installEventFilter(this);
    handOverTimer_->setObjectName(QStringLiteral("tmrSt"));
    handOverTimer_->setInterval(1000);
    connect(handOverTimer_, &QTimer::timeout, this, &SplashWindow::ticked);
    handOverTimer_->start();
}

// A click on the window or either label hides it; the timer keeps running.
void SplashWindow::mousePressEvent(QMouseEvent*) {
    hide();
}

// A press on a label arrives here first, as the constructor installs this filter on both. The
// event is passed on rather than consumed, so the label still receives it.
bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        hide();
    return QWidget::eventFilter(watched, event);
}
