/*
 * Gives the menu items their behaviour. itemActions pairs item names with closures, and
 * ConnectCommandMenus finds each named item and connects its triggered signal; the items that
 * relay to the transport or carry a check mark are connected one by one after that. The closures
 * keep references to the context and to the settings and playback state below it, so these must
 * live as long as the menus. Connecting the same menus twice would run each command twice.
 */
#include "menus/MenuDispatch.h"

#include "about/AboutDialog.h"
#include "companion/FailurePolicy.h"
#include "menus/CommandMenus.h"
#include "menus/MenuContext.h"
#include "menus/SoundSettings.h"
#include "playback/DoubleSize.h"
#include "playback/EqualizerControls.h"
#include "playback/PlaybackContext.h"
#include "playback/VolumeBalance.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistDialogs.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistOrder.h"
#include "playlist/TextSearchDialog.h"
#include "settings/OptionsActions.h"
#include "settings/SettingsContext.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditor.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QAction>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Action = std::function<void()>;

// The closures capture st, pb and pl by reference, which binds them to the objects reached through
// `mc` and not to these local names, so they stay valid after the return. The two window pointers
// are captured by value.
std::vector<std::pair<const char*, Action>> itemActions(MenuContext& mc) {
    SettingsContext& st = mc.settings;
    PlaybackContext& pb = st.playback;
    PlaylistContext& pl = pb.playlist;
    // The file and playlist dialogs are given the window whose menu was used: mnuPMFile passes the
    // player window, mnuPPFile and mnuFFile the playlist window.
    QWidget* player = &pb.window;
    QWidget* playlist = &pb.playlistWindow;
    // Actions that several menus offer are written once and copied into each row that needs them.
    const Action options = [&st] { OpenOptions(st); };
    const Action exit = [&pb] { pb.exitProgram(); };
    const Action textSearch = [&pl, &mc] { ShowTextSearch(pl, mc.textSearch); };
    const Action skinBrowser = [&st, &mc] { OpenSkinBrowser(st, mc.skinBrowser); };
    const Action tagEditor = [&pb, &mc] { ShowTagEditor(pb, mc.tagEditor, false); };
    const Action about = [&pb, &mc] { ShowAbout(pb, mc.about); };
    return {
        {"mnuOOpt", options},
        {"mnuOAb", about},
        {"mnuOEx", exit},
        {"mnuOID3", tagEditor},

        {"mnuPMDir", [&pl, player] { AddDirDialog(pl, player); }},
        {"mnuPMFile", [&pl, player] { AddFileDialog(pl, player); }},
        {"mnuPMLo", [&pl, player] { LoadPlaylistDialog(pl, player); }},
        {"mnuPMSa", [&pl, player] { SavePlaylistDialog(pl, player); }},
        {"mnuPMOp", options},
        {"mnuPMSk", skinBrowser},
        {"mnuPMAb", about},
        {"mnuPMEx", exit},

        {"mnuMTrayRes",
         [&pb] { ShowWindows(pb.window, pb.playlistWindow, pb.options.showPlaylist, true); }},
        {"mnuMTrayOpt", options},
        {"mnuMTrayAb", about},
        {"mnuMTrayEx", exit},

        {"mnuPOpt", options},
        {"mnuPSe", textSearch},
        {"mnuPEx", exit},
        {"mnuPEd", tagEditor},

        {"mnuPPDir", [&pl, playlist] { AddDirDialog(pl, playlist); }},
        {"mnuPPFile", [&pl, playlist] { AddFileDialog(pl, playlist); }},
        {"mnuPPLo", [&pl, playlist] { LoadPlaylistDialog(pl, playlist); }},
        {"mnuPPSa", [&pl, playlist] { SavePlaylistDialog(pl, playlist); }},
        {"mnuPPSe", textSearch},
        {"mnuPPPr", options},
        {"mnuPPSk", skinBrowser},
        {"mnuPPIn", [&pb, &mc] { ShowTagEditor(pb, mc.tagEditor, true); }},

        {"mnuFDir", [&pl, playlist] { AddDirDialog(pl, playlist); }},
        {"mnuFFile", [&pl, playlist] { AddFileDialog(pl, playlist); }},

        {"mnuTEr", [&pl] { RemoveSelected(pl); }},

        {"mnuLSoA", [&pl] { SortAscending(pl); }},
        {"mnuLSoZ", [&pl] { SortDescending(pl); }},
        {"mnuLSoR", [&pl] { Randomize(pl); }},
        {"mnuLNew", [&pl] { NewPlaylist(pl); }},
        {"mnuLLo", [&pl, playlist] { LoadPlaylistDialog(pl, playlist); }},
        {"mnuLSa", [&pl, playlist] { SavePlaylistDialog(pl, playlist); }},

        {"mnuMiscAb", about},
        {"mnuMiscC", [] { OpenSoundSettings(); }},
    };
}

// The name must exist in the menu tables. The assertion catches a wrong one in debug builds only;
// elsewhere a null pointer would be dereferenced.
QAction& itemOf(const CommandMenus& menus, const char* name) {
    QAction* item = menus.item(QString::fromLatin1(name));
    Q_ASSERT(item);
    return *item;
}

} // namespace

void ConnectCommandMenus(CommandMenus& menus, MenuContext& mc) {
    // As the context object of the connections below, the holder ends them when it is destroyed.
    // This matters for the Mute item, which outlives the menus and would otherwise keep its
    // connection.
    QObject* receiver = &menus.holder();
    for (auto& [name, action] : itemActions(mc))
        QObject::connect(&itemOf(menus, name), &QAction::triggered, receiver,
                         [action = std::move(action)] { stopOnFailure(action); });

    // The Track menu's transport items give the transport's commands (the Pause item is the
    // transport's own).
    PlaybackContext& pb = mc.settings.playback;
    TransportActions& commands = pb.actions;
    TransportActions::relay(itemOf(menus, "mnuTSt"), commands.stop());
    TransportActions::relay(itemOf(menus, "mnuTPr"), commands.previous());
    TransportActions::relay(itemOf(menus, "mnuTNe"), commands.next());
    TransportActions::relay(itemOf(menus, "mnuTPl"), commands.play());

    // The "Equalizer" items carry a check mark while the window is wanted; the mark is set
    // as their menu opens, whatever showed or hid the window since.
    const std::pair<QMenu*, const char*> equalizerItems[] = {{&menus.mainOptions(), "mnuOEq"},
                                                             {&menus.mainTray(), "mnuMTrayEq"}};
    // Both items do the same work, but each is refreshed by its own menu's aboutToShow.
    for (const auto& [menu, name] : equalizerItems) {
        QAction& item = itemOf(menus, name);
        // Qt turns over the mark of a checkable action before it emits triggered, so `checked` is
        // the state now wanted. Without this line it would be false each time.
        item.setCheckable(true);
        QObject::connect(&item, &QAction::triggered, receiver, [&pb](bool checked) {
            stopOnFailure([&] { SetEqualizerShown(pb, checked); });
        });
        // setChecked emits toggled but not triggered, so bringing the mark up to date does not run
        // the command above.
        QObject::connect(menu, &QMenu::aboutToShow, receiver,
                         [&pb, &item] { item.setChecked(pb.options.equalizerShown); });
    }

    // "Double size" carries a check mark while the windows are doubled; its key (bound with
    // the player's keys) is shown beside it.
    QAction& doubleSize = itemOf(menus, "mnuODouble");
    doubleSize.setCheckable(true);
    doubleSize.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Limits the key to the widget the action sits in. With a window-wide context it could clash
    // with the shortcut that ConnectPlayerKeys binds to Ctrl+D, and Qt runs neither of two
    // ambiguous shortcuts.
    doubleSize.setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(&doubleSize, &QAction::triggered, receiver,
                     [&pb](bool checked) { stopOnFailure([&] { SetDoubleSize(pb, checked); }); });
    // Ctrl+D in the windows calls SetDoubleSize without triggering this item, so the mark is read
    // from the options at each opening.
    QObject::connect(&menus.mainOptions(), &QMenu::aboutToShow, receiver,
                     [&pb, &doubleSize] { doubleSize.setChecked(pb.options.doubleSize); });

    // The item's own check mark decides: triggering it has just turned the mark over.
    QObject::connect(&itemOf(menus, "mnuMuteP"), &QAction::triggered, receiver,
                     [&pb](bool checked) {
                         // SetDoubleSize saves the settings itself; here the save is a separate
                         // step, made after the change so that it does not write the state from
                         // before it.
                         SetMute(pb, checked);
                         pb.saveSettings();
                     });
}
