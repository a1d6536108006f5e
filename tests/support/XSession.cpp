/*
 * Starts Xvfb, then openbox on the display Xvfb reports, and works that display through
 * command-line tools. ok_ turns true only at the constructor's end, so each early return leaves it
 * false. Queries and input all go through run(), which sets DISPLAY for the child alone and leaves
 * this process's environment as it is. run() blocks until the tool exits or 10 s have passed, so
 * one input is normally sent before the next begins.
 */
#include "XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

XSession::XSession() {
    // Xvfb picks a free display itself and tells us its number.
    xvfb_ = std::make_unique<QProcess>();
    // Keeps anything Xvfb prints on standard error out of the number read below.
    xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!xvfb_->waitForStarted(5000))
        return;
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    // The number can arrive in pieces, and only the newline shows it is whole: "1" may be the
    // start of "12".
    while (!number.contains('\n') && !deadline.hasExpired()) {
        xvfb_->waitForReadyRead(200);
        number += xvfb_->readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return;
    // "12\n" becomes ":12".
    display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    windowManager_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_->setProcessEnvironment(env);
    windowManager_->start(QStringLiteral("openbox"), {});
    ok_ = windowManager_->waitForStarted(5000);
}

XSession::~XSession() {
    // The window manager goes first, as it is a client of the display. Either pointer may be null
    // or its process never started, after an early return in the constructor.
    for (auto* process : {windowManager_.get(), xvfb_.get()}) {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(1000);
        }
    }
}

QString XSession::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList XSession::windows(const QString& name) const {
    // xdotool takes the name as a regular expression. Escaped and anchored, "a.b" matches neither
    // "axb" nor "a.b - c".
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), pattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList XSession::waitForWindows(const QString& name, int count, int milliseconds) const {
    const QDeadlineTimer deadline(milliseconds);
    // More windows than `count` also end the wait. The thread sleeps between looks without running
    // the event loop, so windows of this same process would not get to appear.
    while (!deadline.hasExpired()) {
        const QStringList found = windows(name);
        if (found.size() >= count)
            return found;
        QThread::msleep(100);
    }
    return {};
}

namespace {
// One value of xdotool's `getwindowgeometry --shell` output.
int geometryValue(const QString& geometry, const char* key) {
    // The sign is allowed because a window can lie left of or above the screen. Without a match
    // the captured text is empty and the result 0.
    return QRegularExpression(QString::fromLatin1(key) + QStringLiteral("=(-?\\d+)"))
        .match(geometry)
        .captured(1)
        .toInt();
}
} // namespace

QPoint XSession::origin(const QString& window) const {
    const QString geometry =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    return {geometryValue(geometry, "X"), geometryValue(geometry, "Y")};
}

QSize XSession::size(const QString& window) const {
    const QString geometry =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    return {geometryValue(geometry, "WIDTH"), geometryValue(geometry, "HEIGHT")};
}

bool XSession::screenshot(const QString& path) const {
    // With an older picture gone, the file's existence shows that this call made one.
    QFile::remove(path);
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
    return QFile::exists(path);
}

QString XSession::xdotool(const QStringList& arguments) const {
    return run(QStringLiteral("xdotool"), arguments);
}

void XSession::moveTo(QPoint point) const {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
             QString::number(point.y())});
}

void XSession::click(QPoint point, int button) const {
    moveTo(point);
    xdotool({QStringLiteral("click"), QString::number(button)});
}

void XSession::drag(QPoint from, QPoint to, const std::function<bool()>& readyToDrop) const {
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    // Multiplying before dividing makes step 8 land exactly on `to`; a move by (80, 40) advances
    // (10, 5) a step.
    for (int step = 1; step <= 8; ++step)
        moveTo(from + (to - from) * step / 8);
    // Without `readyToDrop` the loop below is skipped and the button released at once. With it,
    // the pointer alternates one pixel below and above `to`, so the drop may land one pixel off.
    const QDeadlineTimer deadline(5000);
    // Each small move asks the target again.
    for (int nudge = 1; readyToDrop && !readyToDrop() && !deadline.hasExpired(); nudge = -nudge)
        moveTo(to + QPoint(0, nudge));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void XSession::key(const QString& name) const {
    xdotool({QStringLiteral("key"), name});
}
