// Where the command menus open: the player window's options button, the playlist window's five
// menu buttons (each at its own offset above the bottom bar), a right click on either window's
// free area or on the list, and the volume thumb's right click.
#pragma once

#include <QPoint>

class CommandMenus;
class PlayerControls;
class QMenu;
class QWidget;
struct PlaybackContext;

void ConnectMenuPopups(CommandMenus& menus, PlaybackContext& pb, PlayerControls& controls);

// A release of the right button inside `window` (0 to its width and height, edges included)
// pops up `menu` at the pointer; any other release does nothing. Returns whether it did.
bool PopupIfInside(Qt::MouseButton button, QPoint position, const QWidget& window, QMenu& menu,
                   QPoint globalPosition);
