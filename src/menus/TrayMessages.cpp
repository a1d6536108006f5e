#include "menus/TrayMessages.h"

#include "about/AboutDialog.h"
#include "companion/FailurePolicy.h"
#include "menus/CommandMenus.h"
#include "menus/MenuContext.h"
#include "playback/JumpToTimeDialog.h"
#include "playback/PlaybackContext.h"
#include "settings/SettingsContext.h"
#include "skin/Twips.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditorDialog.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCursor>
#include <QMenu>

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

void HandleTrayMessage(long code, CommandMenus& menus, MenuContext& mc, QPoint pointer) {
    PlaybackContext& pb = mc.settings.playback;
    const bool playerOn = pb.window.isEnabled();
    const bool playlistOn = pb.playlistWindow.isEnabled();
    if (code == TrayMessage::LeftButtonUp) {
        if (playerOn || playlistOn)
            ShowWindows(pb.window, pb.playlistWindow, pb.options.OptShow, true);
    } else if (code == TrayMessage::RightButtonUp) {
        if (playerOn && playlistOn)
            menus.mainTray().popup(pointer);
        else if (QMenu* tray = visibleDialogsTrayMenu(mc))
            tray->popup(pointer);
    }
}

void ConnectTrayMessages(CommandMenus& menus, MenuContext& mc) {
    PlaybackContext& pb = mc.settings.playback;
    QObject::connect(&pb.window, &SkinWindow::mouseMoved, &menus.holder(),
                     [&menus, &mc, &pb](Qt::MouseButtons, QPoint position, QPoint) {
                         stopOnFailure([&] {
                             float x = float(position.x() * TwipsPerPixel);
                             const long code = need(pb.companion.oTray).TrayEvent(x);
                             HandleTrayMessage(code, menus, mc, QCursor::pos());
                         });
                     });
}
