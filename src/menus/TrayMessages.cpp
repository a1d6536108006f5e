#include "menus/TrayMessages.h"

#include "about/AboutDialog.h"
#include "companion/FailurePolicy.h"
#include "menus/CommandMenus.h"
#include "menus/MenuContext.h"
#include "playback/JumpToTimeDialog.h"
#include "playback/PlaybackContext.h"
#include "settings/SettingsContext.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditorDialog.h"
#include "windows/LockingDialog.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The dialogs' own tray menus, in the order they are asked: the tag editor, About, jump to
// time, the skin browser (those that exist).
QMenu* visibleDialogsTrayMenu(MenuContext& mc) {
    if (const TagEditorDialog* tagEditor = mc.tagEditor; tagEditor && tagEditor->isVisible())
        return tagEditor->trayMenu();
    const AboutDialog* about = mc.about;
    if (about && about->isVisible())
        return about->trayMenu();
    const JumpToTimeDialog* jumpToTime = mc.settings.playback.state.jumpToTime;
    if (jumpToTime && jumpToTime->isVisible())
        return jumpToTime->trayMenu();
    const SkinBrowserDialog* skinBrowser = mc.skinBrowser;
    if (skinBrowser && skinBrowser->isVisible())
        return skinBrowser->trayMenu();
    return nullptr;
}

} // namespace

void HandleTrayMessage(TrayClick click, CommandMenus& menus, MenuContext& mc, QPoint pointer) {
    PlaybackContext& pb = mc.settings.playback;
    const bool playerOn = pb.window.isEnabled();
    const bool playlistOn = pb.playlistWindow.isEnabled();
    const bool held = !playerOn && !playlistOn;
    if (click == TrayClick::LeftButtonUp) {
        if (held)
            RecallMinimisedDialogs();
        else
            ShowWindows(pb.window, pb.playlistWindow, pb.options.showPlaylist, true);
    } else if (click == TrayClick::RightButtonUp) {
        if (playerOn && playlistOn) {
            menus.mainTray().popup(pointer);
            return;
        }
        RecallMinimisedDialogs();
        if (QMenu* tray = visibleDialogsTrayMenu(mc))
            tray->popup(pointer);
    }
}

namespace {

// Every mouse move that reaches the player window, asked for a message. A filter sees them
// while a dialog holds the window too, when the window itself drops them: the icon's clicks
// must get through then, to reach the dialogs' own tray menus.
class TrayMessageFilter : public QObject {
public:
    // It watches `window`, the player window; `parent` owns it.
    TrayMessageFilter(CommandMenus& menus, MenuContext& mc, QWidget& window, QObject* parent)
        : QObject(parent), menus_(menus), mc_(mc) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        PlaybackContext& pb = mc_.settings.playback;
        if (watched != &pb.window || event->type() != QEvent::MouseMove)
            return false;
        const QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        stopOnFailure([&] {
            const TrayClick click = TrayAdapter(need(pb.companion.oTray)).clickAt(position.x());
            HandleTrayMessage(click, menus_, mc_, QCursor::pos());
        });
        return false;
    }

private:
    CommandMenus& menus_;
    MenuContext& mc_;
};

} // namespace

void ConnectTrayMessages(CommandMenus& menus, MenuContext& mc) {
    QWidget& window = mc.settings.playback.window;
    new TrayMessageFilter(menus, mc, window, &window);
}
