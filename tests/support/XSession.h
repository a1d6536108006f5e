// A private X display (Xvfb with a window manager) for tests that run the real executable.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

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
    // A window's top left corner on the screen.
    QPoint origin(const QString& window) const;
    // A PNG of the whole screen.
    bool screenshot(const QString& path) const;

private:
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> windowManager_;
    QString display_;
    bool ok_ = false;
};
