// A private X display (Xvfb with a window manager) for tests that run the real executable,
// and the mouse and keyboard on it as a user works them (through xdotool).
#pragma once

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class XSession {
public:
    XSession();
    ~XSession();
    bool ok() const { return ok_; }
    QString display() const { return display_; }

    // Visible windows whose name matches `name` exactly.
    QStringList windows(const QString& name) const;
    // Waits until `count` such windows exist and returns them; empty after the deadline.
    QStringList waitForWindows(const QString& name, int count, int milliseconds) const;
    // Runs a command on this display and returns its standard output.
    QString run(const QString& program, const QStringList& arguments) const;
    // A window's top left corner on the screen, and its size.
    QPoint origin(const QString& window) const;
    QSize size(const QString& window) const;
    // A PNG of the whole screen.
    bool screenshot(const QString& path) const;

    // xdotool with `arguments` on this display; its standard output.
    QString xdotool(const QStringList& arguments) const;
    void moveTo(QPoint point) const;
    void click(QPoint point, int button = 1) const;
    // A left-button drag, in small steps as a hand moves. With `readyToDrop`, the button is
    // held at `to` until it holds (or 5 s have passed): a drag and drop between windows is
    // accepted only once the target has answered, which a loaded machine can delay past a
    // quick release.
    void drag(QPoint from, QPoint to, const std::function<bool()>& readyToDrop = {}) const;
    void key(const QString& name) const;

private:
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> windowManager_;
    QString display_;
    bool ok_ = false;
};
