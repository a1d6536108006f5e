// The player's shared state and its windows: the one clearly owned place that the start-up,
// settings, skin, playback and playlist procedures work on.
#pragma once

#include "app/Companion.h"
#include "playback/PlaybackState.h"
#include "playlist/Playlist.h"
#include "settings/Options.h"
#include "skin/SkinEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class OptionsDialog;
class PlayerWindow;
class PlaylistWindow;
class SplashWindow;
class TextSearchDialog;

class PlayerApp : public QObject {
    Q_OBJECT
public:
    // appFolder: the folder of the running executable, where Plugins and Skins ship.
    explicit PlayerApp(QString appFolder, QObject* parent = nullptr);
    ~PlayerApp() override;

    const QString& appFolder() const { return appFolder_; }
    // The executable's name without extension.
    QString exeName() const { return QStringLiteral("zunovo"); }
    QString companionLibraryPath() const;
    // Where the program writes its own files (Default.m3u).
    QString dataFolder() const;

    Companion companion;
    Options options;
    SkinEngine skin{*this};

    // Slider drags, thumb places, the title rotation and the Pause item.
    PlaybackState playback;

    // Windows are created on first use, hidden.
    PlayerWindow& frmMn();
    PlaylistWindow& frmPl();
    // The playlist's entries and the playback cursor; the playlist window shows them.
    Playlist& playlist() { return playlist_; }
    // The "Text search" dialog while it is open.
    QPointer<TextSearchDialog> frmTxt;
    OptionsDialog& frmSet();
    bool hasOptionsDialog() const { return !frmSet_.isNull(); }

    SplashWindow& frmSp();
    bool hasSplash() const { return !frmSp_.isNull(); }
    void unloadSplash();

    // Sets the enabled state of the player and playlist windows together.
    void EnablePlayerWindows(bool enabled);

private:
    QString appFolder_;
    // Before the windows: they show it, and go first.
    Playlist playlist_;
    std::unique_ptr<PlayerWindow> frmMn_;
    std::unique_ptr<PlaylistWindow> frmPl_;
    // Dialogs delete themselves when closed; the guards notice.
    QPointer<OptionsDialog> frmSet_;
    QPointer<SplashWindow> frmSp_;
};
