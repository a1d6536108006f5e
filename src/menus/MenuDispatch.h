// What each command menu item does.
#pragma once

class CommandMenus;
struct MenuContext;

void ConnectCommandMenus(CommandMenus& menus, MenuContext& mc);
