// The notification-area icon's mouse messages, which reach the player window as mouse moves:
// 514 (left button up over the icon) brings the windows back unless a dialog holds them; 517
// (right button up) opens "Main tray", or, while a dialog holds the windows, the "Tray" menu of
// the first visible of the dialogs that have one. Any other message does nothing. While a
// dialog holds the windows, either click first brings back a dialog that was minimised.
#pragma once

#include <QPoint>

class CommandMenus;
struct MenuContext;

namespace TrayMessage {
constexpr long LeftButtonUp = 514;
constexpr long RightButtonUp = 517;
} // namespace TrayMessage

// `pointer`: where a menu opens, on the screen.
void HandleTrayMessage(long code, CommandMenus& menus, MenuContext& mc, QPoint pointer);
// Every mouse move on the player window, enabled or not, is asked for a message through
// oTray.TrayEvent.
void ConnectTrayMessages(CommandMenus& menus, MenuContext& mc);
