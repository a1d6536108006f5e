// The notification-area icon's clicks, which reach the player window as mouse moves: a left
// click brings the windows back unless a dialog holds them; a right click opens "Main tray", or,
// while a dialog holds the windows, the "Tray" menu of the first visible of the dialogs that
// have one. An ordinary move does nothing. While a dialog holds the windows, either click first
// brings back a dialog that was minimised.
#pragma once

#include "companion/TrayAdapter.h"

#include <QPoint>

class CommandMenus;
struct MenuContext;

// `pointer`: where a menu opens, on the screen.
void HandleTrayMessage(TrayClick click, CommandMenus& menus, MenuContext& mc, QPoint pointer);
// Every mouse move on the player window, enabled or not, is asked what it carries from the
// icon.
void ConnectTrayMessages(CommandMenus& menus, MenuContext& mc);
