// The MPRIS root interface (org.mpris.MediaPlayer2): who the player is, and bringing its
// window up or ending it from the desktop.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

#include <functional>

// Answers a desktop client's questions about the application, with fixed values except for the
// media types, which are collected from the file type table. Raise and Quit run the two functions
// given at construction, so this class knows neither the windows nor the exit procedure. The
// exported object becomes the adaptor's parent and deletes it.
class MprisRoot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

public:
    MprisRoot(QObject& exported, std::function<void()> raise, std::function<void()> quit);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Zunovo"); }
    QString desktopEntry() const { return QStringLiteral("zunovo"); }
    QStringList supportedUriSchemes() const { return {QStringLiteral("file")}; }
    QStringList supportedMimeTypes() const;

public slots:
    void Raise();
    void Quit();

private:
    // Both functions are called unchecked, so neither may be empty.
    std::function<void()> raise_;
    std::function<void()> quit_;
};
