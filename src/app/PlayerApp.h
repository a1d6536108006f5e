// The player's shared state and its windows: the one clearly owned place that the start-up,
// settings, skin, playback and playlist procedures work on.
#pragma once

#include "app/Splash.h"
#include "companion/CompanionObjects.h"
#include "companion/Options.h"
#include "menus/CommandMenus.h"
#include "menus/MenuContext.h"
#include "playback/PlaybackContext.h"
#include "playback/PlaybackState.h"
#include "playback/Transport.h"
#include "playback/Visualizer.h"
#include "playlist/Playlist.h"
#include "playlist/PlaylistContext.h"
#include "settings/SettingsContext.h"
#include "windows/OwnedWindow.h"
#include "windows/SkinEngine.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class AboutDialog;
class EqualizerWindow;
class OptionsDialog;
class PlayerWindow;
class PlaylistWindow;
class SkinBrowserDialog;
class SplashWindow;
class TextSearchDialog;
class TagEditorDialog;
class VisualizerFeed;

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

    // Both windows exist from the start, hidden.
    PlayerWindow& playerWindow() { return *playerWindow_; }
    PlaylistWindow& playlistWindow() { return *playlistWindow_; }
    EqualizerWindow& equalizerWindow() { return *equalizerWindow_; }
    // The playlist's entries and the playback cursor; the playlist window shows them.
    Playlist& playlist() { return playlist_; }
    OptionsDialog& optionsDialog();
    bool hasOptionsDialog() const { return !settingsContext_.optionsDialog.isNull(); }

    Splash splash;
    SplashWindow& splashWindow() { return splash.window(); }
    bool hasSplash() const { return splash.exists(); }

    // Sets the enabled state of the player, playlist and equalizer windows together.
    void EnablePlayerWindows(bool enabled);

private:
    QString appFolder_;
    // Before the windows: they show it, and go first.
    Playlist playlist_;
    // The loaded skin's sheets: the skin engine fills them, the windows paint from them.
    SkinSheets sheets_;
    // Before the player window, which it follows: it goes last.
    std::unique_ptr<EqualizerWindow> equalizerWindow_;
    std::unique_ptr<PlayerWindow> playerWindow_;
    std::unique_ptr<PlaylistWindow> playlistWindow_;

public:
    // After the windows it paints.
    SkinEngine skin;

    // What the playlist and playback procedures work on.
    PlaylistContext& playlistContext() { return playlistContext_; }
    PlaybackContext& playbackContext() { return playbackContext_; }
    Transport& transport() { return transport_; }
    // The transport's commands and the menu items that follow it.
    TransportActions& transportActions() { return transportActions_; }
    SettingsContext& settingsContext() { return settingsContext_; }
    VisualizerFeed& visualizerFeed() { return *visualizerFeed_; }

    // The ten pop-up menus, and what their items reach.
    CommandMenus& menus() { return menus_; }
    MenuContext& menuContext() { return menuContext_; }

private:
    PlaylistContext playlistContext_;
    Transport transport_;
    TransportActions transportActions_;
    Equalizer equalizer_;
    EqualizerPresets equalizerPresets_;
    Visualizer visualizer_;
    PlaybackContext playbackContext_;
    // After the transport, the choices and the player window it follows: it goes first.
    std::unique_ptr<VisualizerFeed> visualizerFeed_;
    SettingsContext settingsContext_;
    MenuContext menuContext_;
    CommandMenus menus_;

public:
    // The dialogs, last: one that holds the player windows gives them back through the
    // contexts as it goes, so they go first, while the contexts and the windows are there.
    // The "Text search" dialog while it is open.
    OwnedWindow<TextSearchDialog> textSearch;
    // The skin browser while it is loaded.
    OwnedWindow<SkinBrowserDialog> skinBrowser;
    // The tag editor while it is open.
    OwnedWindow<TagEditorDialog> tagEditor;
    // The About dialog while it is open.
    OwnedWindow<AboutDialog> aboutDialog;
    // The title rotation and the jump-to-time dialog.
    PlaybackState playback;
};
