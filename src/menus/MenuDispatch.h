// What each command menu item does. Items whose dialogs the program does not have yet are
// there but disabled.
#pragma once

class CommandMenus;
struct MenuContext;

void ConnectCommandMenus(CommandMenus& menus, MenuContext& mc);
