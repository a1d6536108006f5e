/*
 * Builds the player's state, windows and contexts, then connects them feature by feature. The
 * contexts tie the members together, so the declaration order in the header decides what an
 * initializer may already use and what is still alive during destruction. The constructor body
 * runs when all members exist, and the Connect functions it calls wire signals to the contexts.
 * After that the class mostly hands out its parts; its own work is the paths, the windows' enabled
 * state and taking down the tray icon.
 */
#include "app/PlayerApp.h"

#include "about/AboutDialog.h"
#include "app/ExitProgram.h"
#include "app/SplashWindow.h"
#include "companion/FailurePolicy.h"
#include "menus/MenuDispatch.h"
#include "menus/MenuPopups.h"
#include "menus/PlayerKeys.h"
#include "menus/TrayMessages.h"
#include "playback/EqualizerAuto.h"
#include "playback/EqualizerSound.h"
#include "playback/JumpToTimeDialog.h"
#include "playback/PlayIndicators.h"
#include "playback/PlayerControls.h"
#include "playback/PlaylistEvents.h"
#include "playback/VisualizerFeed.h"
#include "playback/VisualizerMenu.h"
#include "playlist/TextSearchDialog.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "skinbrowser/SkinArchiveDrops.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditorDialog.h"
#include "windows/EqualizerDock.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/WindowDrag.h"

#include <QDir>
#include <QStandardPaths>

// The lambdas in the contexts reach members that are constructed later: playSelected needs
// transport_, while exitProgram and saveSettings need settingsContext_. Nothing may call them
// while the initializer list is still running. Moving a member in the header changes this order,
// whatever the order written here.
PlayerApp::PlayerApp(QString appFolder, QObject* parent)
    : QObject(parent), appFolder_(std::move(appFolder)),
      equalizerWindow_(std::make_unique<EqualizerWindow>(sheets_)),
      playerWindow_(std::make_unique<PlayerWindow>(sheets_)),
      playlistWindow_(std::make_unique<PlaylistWindow>(
          playlist_.entries(), *playlist_.entries().selectionModel(), sheets_)),
      skin(companion, appFolder_, sheets_, *playerWindow_, *playlistWindow_, *equalizerWindow_),
      playlistContext_{
          .playlist = playlist_,
          .companion = companion,
          .options = options,
          .window = playlistWindow_.get(),
          .dataFolder = dataFolder(),
          .enablePlayerWindows = [this](bool enabled) { EnablePlayerWindows(enabled); },
          .playSelected = [this](bool withTitle) { return transport_.PlaySelected(withTitle); }},
      transport_(playlistContext_, companion, options), transportActions_(transport_),
      equalizerPresets_(presetsFileBeside(settingsFilePath())),
      playbackContext_{.transport = transport_,
                       .actions = transportActions_,
                       .equalizer = equalizer_,
                       .equalizerPresets = equalizerPresets_,
                       .visualizer = visualizer_,
                       .playlist = playlistContext_,
                       .companion = companion,
                       .options = options,
                       .state = playback,
                       .skin = skin,
                       .window = *playerWindow_,
                       .playlistWindow = *playlistWindow_,
                       .equalizerWindow = *equalizerWindow_,
                       .exitProgram = [this] { ExitProgram(settingsContext_); },
                       .saveSettings = [this] { SaveSettings(settingsContext_, false); }},
      visualizerFeed_(
          std::make_unique<VisualizerFeed>(transport_, visualizer_, *playerWindow_, skin)),
      settingsContext_{.playback = playbackContext_,
                       .appFolder = appFolder_,
                       .exeName = exeName(),
                       .companionLibraryPath = companionLibraryPath(),
                       .optionsDialog = {}},
      menuContext_{.settings = settingsContext_,
                   .textSearch = textSearch,
                   .skinBrowser = skinBrowser,
                   .tagEditor = tagEditor,
                   .about = aboutDialog},
      menus_(transportActions_.pauseItem(), transportActions_.muteItem()) {
    ConnectPlayIndicators(playbackContext_);
    ConnectEqualizerAuto(playbackContext_);
    ConnectEqualizerSound(equalizer_, transport_);
    // Must come before the menu pop-ups, the keys and the About connection, which all use the
    // controls it returns.
    PlayerControls& controls = AttachPlayerControls(playbackContext_, *playerWindow_);
    ConnectPlaylistEvents(playbackContext_, *playlistWindow_);
    ConnectVisualizerArea(*playerWindow_->visualizerArea(), visualizer_,
                          playbackContext_.saveSettings);
    (new WindowDrag(*playerWindow_, *playlistWindow_, options, playerWindow_.get()))
        ->addWindow(*equalizerWindow_);
    // The player window is passed as parent and owns the dock. It is destroyed before the
    // equalizer window, so the dock does not outlive either window it refers to.
    new EqualizerDock(*playerWindow_, *equalizerWindow_, options, playerWindow_.get());
    ConnectCommandMenus(menus_, menuContext_);
    ConnectMenuPopups(menus_, playbackContext_, controls);
    ConnectPlayerKeys(menus_, playbackContext_, controls);
    ConnectTrayMessages(menus_, menuContext_);
    ConnectSkinArchiveDrops(settingsContext_);
    // With this object as the context, the connection ends when the application object goes, so
    // the lambda cannot run on a dead one.
    connect(&controls, &PlayerControls::aboutRequested, this,
            [this] { ShowAbout(playbackContext_, aboutDialog); });
}

// The player window going away by any path: take the icon down; the sound stops with the
// transport.
PlayerApp::~PlayerApp() {
    // The body runs before any member is destroyed, so the companion's tray object can still be
    // called. With no tray object there is nothing to take down, and a failure must not leave the
    // destructor as an exception.
    if (companion.oTray)
        skipOnFailure([&] { need(companion.oTray).RemoveTrayIcon(); });
}

QString PlayerApp::companionLibraryPath() const {
    // Also called from the initializer list for settingsContext_, which works because appFolder_
    // is the first member. A folder /opt/player gives a path below /opt/player/Plugins.
    return QDir(appFolder_).filePath(QStringLiteral("Plugins/Olvex_v1.so"));
}

QString PlayerApp::dataFolder() const {
    // Usually ~/.local/share on a Linux desktop, which gives ~/.local/share/zunovo. Only the path
    // is built here; the folder is not created.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(folder).filePath(QStringLiteral("zunovo"));
}

OptionsDialog& PlayerApp::optionsDialog() {
    // The context starts without a dialog; hasOptionsDialog tells whether there is one without
    // going through this call.
    return OptionsDialogOf(settingsContext_);
}

void PlayerApp::EnablePlayerWindows(bool enabled) {
    // MediaPlayerService::raise takes a disabled player and playlist window as the sign that a
    // dialog holds the player, so they must change together. Calls are not counted: a single true
    // enables the windows after several false.
    playerWindow().setEnabled(enabled);
    playlistWindow().setEnabled(enabled);
    equalizerWindow().setEnabled(enabled);
}
