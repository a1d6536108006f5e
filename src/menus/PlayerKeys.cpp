#include "menus/PlayerKeys.h"

#include "menus/CommandMenus.h"
#include "playback/DoubleSize.h"
#include "playback/PlaybackContext.h"
#include "playback/PlayerControls.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QShortcut>

#include <algorithm>
#include <functional>

namespace {

// Where a key works.
enum class Windows { Both, PlayerOnly };

struct KeyRow {
    QKeySequence key;
    Windows windows;
    // A held key repeats only what is meant to grow with it (the volume); a held X plays once.
    bool repeats;
    std::function<void()> onPlayer;
    // What the key does on the playlist window; empty when it does what it does on the player.
    std::function<void()> onPlaylist = {};
};

std::function<void()> triggers(QAction& action) {
    return [&action] { action.trigger(); };
}

QAction& itemOf(const CommandMenus& menus, const char* name) {
    QAction* item = menus.item(QString::fromLatin1(name));
    Q_ASSERT(item);
    return *item;
}

std::function<void()> stepsVolume(PlaybackContext& pb, int step) {
    return
        [&pb, step] { pb.transport.setVolume(std::clamp(pb.transport.volume() + step, 0, 100)); };
}

void bindKey(QWidget& window, const KeyRow& row, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(row.key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(row.repeats);
    QObject::connect(shortcut, &QShortcut::activated, &window, action);
}

} // namespace

void ConnectPlayerKeys(const CommandMenus& menus, PlaybackContext& pb, PlayerControls& controls) {
    TransportActions& actions = pb.actions;
    // Each dialog opens as its menu item opens it, the file dialog over the window it came from.
    const KeyRow rows[] = {
        {Qt::Key_Z, Windows::Both, false, triggers(actions.previous())},
        {Qt::Key_X, Windows::Both, false, triggers(actions.play())},
        {Qt::Key_C, Windows::Both, false, triggers(actions.pauseResume())},
        {Qt::Key_Space, Windows::Both, false, triggers(actions.pauseResume())},
        {Qt::Key_V, Windows::Both, false, triggers(actions.stop())},
        {Qt::Key_B, Windows::Both, false, triggers(actions.next())},
        {Qt::Key_Up, Windows::PlayerOnly, true, stepsVolume(pb, volumeKeyStep)},
        {Qt::Key_Down, Windows::PlayerOnly, true, stepsVolume(pb, -volumeKeyStep)},
        {Qt::CTRL | Qt::Key_J, Windows::Both, false, triggers(controls.jumpItem())},
        {Qt::Key_L, Windows::Both, false, triggers(itemOf(menus, "mnuPMFile")),
         triggers(itemOf(menus, "mnuPPFile"))},
        {Qt::CTRL | Qt::Key_L, Windows::Both, false, triggers(itemOf(menus, "mnuPSe"))},
        {Qt::CTRL | Qt::Key_D, Windows::Both, false,
         [&pb] { SetDoubleSize(pb, !pb.options.doubleSize); }},
    };
    for (const KeyRow& row : rows) {
        bindKey(pb.window, row, row.onPlayer);
        if (row.windows == Windows::Both)
            bindKey(pb.playlistWindow, row, row.onPlaylist ? row.onPlaylist : row.onPlayer);
    }
}
