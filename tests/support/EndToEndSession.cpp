/*
 * Gives each test a throwaway home under one temporary folder and starts players whose XDG folders
 * all lie in it. The constructor installs the program and makes the folders that start() later
 * names in the environment. It reports no error itself, so failure() is to be asked before the
 * first start(). The accessors build their paths from the same root, which is how a test reads
 * what its players wrote.
 */
#include "EndToEndSession.h"

#include "../companion/AudioTestMedia.h"
#include "InstalledPlayer.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

// install_ is derived from root_, so root_ must stay declared before it in the class.
EndToEndSession::EndToEndSession() : install_(root_.filePath(QStringLiteral("install"))) {
    installed_ = installPlayer(install_);
    const QDir root(root_.path());
    for (const char* folder : {"config", "data", "cache", "runtime"})
        root.mkpath(QLatin1String(folder));
    // The runtime folder is used only when it is its owner's alone.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString EndToEndSession::failure() const {
    // The display is checked first, so when both steps failed only this reason is given.
    if (!x_.ok())
        return QStringLiteral("Xvfb and openbox must start");
    if (!installed_)
        return QStringLiteral("the program must be installed");
    return {};
}

QString EndToEndSession::program() const {
    return QDir(install_).filePath(QStringLiteral("zunovo"));
}

std::unique_ptr<QProcess> EndToEndSession::start(const QStringList& arguments,
                                                 const QProcessEnvironment& environment,
                                                 QProcess::ProcessChannelMode errors) const {
    // The caller owns the process and must hold the pointer as long as the player should run,
    // because destroying a running QProcess kills it.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x_.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
    env.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root_.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root_.filePath(QStringLiteral("runtime")));
    // Goes in last so that the caller's variables win: passing heard() turns the audio driver from
    // "dummy" to "disk".
    env.insert(environment);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(errors);
    process->start(program(), arguments);
    process->waitForStarted();
    return process;
}

QProcessEnvironment EndToEndSession::heard() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heardFile());
    return env;
}

QString EndToEndSession::heardFile() const {
    return root_.filePath(QStringLiteral("heard.raw"));
}

double EndToEndSession::heardLevel(double seconds) const {
    const audiotest::Listening heard = audiotest::HeardAudio(heardFile()).listenNow(0.2, seconds);
    // Sound on one side alone still counts in full: left 0 and right 0.4 give 0.4, where an
    // average would give 0.2.
    return std::max(heard.left, heard.right);
}

QString EndToEndSession::configHome() const {
    return root_.filePath(QStringLiteral("config"));
}

QString EndToEndSession::settingsFile() const {
    return testsupport::settingsFileIn(configHome());
}

bool EndToEndSession::writeSettings(const QByteArray& text) const {
    return testsupport::writeSettingsIn(configHome(), text);
}

QString EndToEndSession::settingsText() const {
    return testsupport::settingsTextIn(configHome());
}

QString EndToEndSession::configFile(const QString& name) const {
    return QDir(configHome()).filePath(QStringLiteral("zunovo/") + name);
}

QString EndToEndSession::dataFolder() const {
    return root_.filePath(QStringLiteral("data/zunovo"));
}

QImage EndToEndSession::screen() const {
    const QString path = root_.filePath(QStringLiteral("screen.png"));
    // One fixed format lets pixels be compared however the PNG stored them.
    return x_.screenshot(path) ? QImage(path).convertToFormat(QImage::Format_RGB32) : QImage();
}

void EndToEndSession::keepScreenshot(const QString& name) const {
    x_.screenshot(QDir(testsupport::buildDir()).filePath(name));
}
