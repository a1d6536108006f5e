/*
 * Connects the mouse input of the player and playlist windows to the menus it opens. Skin buttons
 * open theirs at a fixed offset from the button, while right clicks pass through PopupIfInside and
 * open at the pointer. QMenu::popup returns at once, so no handler waits for a choice.
 */
#include "menus/MenuPopups.h"

#include "menus/CommandMenus.h"
#include "playback/PlaybackContext.h"
#include "playback/PlayerControls.h"
#include "skin/Twips.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QMenu>

namespace {

// A skin button that pops up `menu` at (left, top) twips from its own top left corner, in
// the skin pixels of the window it sits on.
void popUpFrom(SpriteButton& button, QMenu& menu, long left, long top) {
    QObject::connect(&button, &SpriteButton::clicked, &button, [&button, &menu, left, top] {
        // The button's place is in unscaled skin pixels and the offsets are in twips, so they are
        // added in twips and turned back into pixels.
        const QPoint corner = button.place().topLeft() * int(TwipsPerPixel);
        const QPoint at = pixelsOfTwips(corner.x() + left, corner.y() + top);
        // The scale comes last, so the offset grows with the window: at scale 2 the point (10, 20)
        // becomes (20, 40). The place is relative to the parent, so the parent maps it to the
        // screen.
        menu.popup(button.parentWidget()->mapToGlobal(at * button.scale()));
    });
}

void connectPlaylistButtons(CommandMenus& menus, PlaybackContext& pb) {
    struct Button {
        SpriteButton* button;
        QMenu& menu;
        long left, top;
    };
    PlaylistWindow& window = pb.playlistWindow;
    // Negative offsets move the menu left of and above the button's corner. The taller the menu,
    // the higher it starts: -800 for the three rows of File, -2080 for the nine of Track.
    const Button buttons[] = {
        {window.addButton(), menus.file(), -50, -800},
        {window.removeButton(), menus.misc(), -50, -800},
        {window.selectButton(), menus.track(), -50, -2080},
        {window.optionsButton(), menus.playlistOptions(), -50, -1440},
        {window.listButton(), menus.list(), -1230, -1310},
    };
    // popUpFrom keeps references to the buttons and menus themselves, not to this array, which
    // ends with the function.
    for (const Button& b : buttons)
        popUpFrom(*b.button, b.menu, b.left, b.top);
}

void connectRightClicks(CommandMenus& menus, PlaybackContext& pb) {
    PlayerWindow& player = pb.window;
    PlaylistWindow& playlist = pb.playlistWindow;
    QMenu& mainPopup = menus.mainPopup();
    QMenu& playlistPopup = menus.playlistPopup();
    QObject::connect(&player, &SkinWindow::mouseReleased, &player,
                     [&player, &mainPopup](Qt::MouseButton button, QPoint at, QPoint global) {
                         PopupIfInside(button, at, player, mainPopup, global);
                     });
    QObject::connect(&playlist, &SkinWindow::mouseReleased, &playlist,
                     [&playlist, &playlistPopup](Qt::MouseButton button, QPoint at, QPoint global) {
                         PopupIfInside(button, at, playlist, playlistPopup, global);
                     });
    // The list's own place is measured against the window's size, as the window's would be.
    PlaylistListView* list = playlist.listView();
    // Unlike mouseReleased, this signal brings no screen position, so it is worked out from the
    // list's coordinates.
    QObject::connect(list, &PlaylistListView::mouseUp, &playlist,
                     [&playlist, &playlistPopup, list](Qt::MouseButton button, int x, int y) {
                         const QPoint at(x, y);
                         PopupIfInside(button, at, playlist, playlistPopup, list->mapToGlobal(at));
                     });
}

} // namespace

void ConnectMenuPopups(CommandMenus& menus, PlaybackContext& pb, PlayerControls& controls) {
    popUpFrom(*pb.window.optionsButton(), menus.mainOptions(), 200, 0);
    connectPlaylistButtons(menus, pb);
    connectRightClicks(menus, pb);
    QMenu& mute = menus.mute();
    QObject::connect(&controls, &PlayerControls::muteMenuRequested, &mute,
                     [&mute](QPoint at) { mute.popup(at); });
}

bool PopupIfInside(Qt::MouseButton button, QPoint position, const QWidget& window, QMenu& menu,
                   QPoint globalPosition) {
    // Qt sends the release to the widget that was pressed even when the pointer has left it, hence
    // the test. In a window 100 wide, x = 0 and x = 100 pass, -1 and 101 do not.
    const bool inside = position.x() >= 0 && position.x() <= window.width() && position.y() >= 0 &&
                        position.y() <= window.height();
    if (button != Qt::RightButton || !inside)
        return false;
    menu.popup(globalPosition);
    return true;
}
