// What an end-to-end test runs in: a private X display with its window manager, the program
// installed in a folder of the test's, and players started there with private XDG folders
// (configuration, data, cache and the runtime folder of the instance socket), so that no run
// meets the user's files or another test's player.
#pragma once

#include "XSession.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The titles of the program's player and playlist windows, which tests look them up by.
inline const QString MainWindow = QStringLiteral("Zunovo.Main.Window");
inline const QString PlaylistWindow = QStringLiteral("Zunovo.Playlist.Window");

class EndToEndSession {
public:
    EndToEndSession();

    const XSession& x() const { return x_; }
    // Why the session cannot run a player (Xvfb or openbox did not start, the program could
    // not be installed); empty when it can.
    QString failure() const;

    // A path in the session's own temporary folder.
    QString filePath(const QString& name) const { return root_.filePath(name); }
    QString path() const { return root_.path(); }
    // The folder the program was installed in, and the installed executable.
    QString install() const { return install_; }
    QString program() const;

    // Starts the installed program on the display; `environment` adds or overrides variables.
    // Its standard error goes to the test's unless `errors` keeps it for the test to read.
    std::unique_ptr<QProcess>
    start(const QStringList& arguments = {}, const QProcessEnvironment& environment = {},
          QProcess::ProcessChannelMode errors = QProcess::ForwardedErrorChannel) const;
    // Variables that make a player write what it plays to heardFile() (SDL's disk driver),
    // that file, and its louder channel's level over the `seconds` written from 0.2 s on.
    QProcessEnvironment heard() const;
    QString heardFile() const;
    double heardLevel(double seconds = 0.3) const;

    // The players' settings file, what a test puts there and what the players left there.
    QString settingsFile() const;
    bool writeSettings(const QByteArray& text) const;
    QString settingsText() const;
    // Another file of the players' configuration folder, and their data folder.
    QString configFile(const QString& name) const;
    QString dataFolder() const;

    // The whole screen now (null when no screenshot could be taken).
    QImage screen() const;
    // Keeps a screenshot in the build folder under `name`, for a person to look at.
    void keepScreenshot(const QString& name) const;

private:
    QString configHome() const;

    QTemporaryDir root_;
    XSession x_;
    QString install_;
    bool installed_ = false;
};
