// The notification-area icon as the program sees it: its clicks are a TrayClick, not the mouse
// message numbers the companion's icon carries to the player window.
#pragma once

class clsTray;

enum class TrayClick {
    None,          // an ordinary mouse move
    LeftButtonUp,  // a left click on the icon
    RightButtonUp, // a right click (or context request) on the icon
};

class TrayAdapter {
public:
    explicit TrayAdapter(clsTray& tray) : tray_(tray) {}

    // What a mouse move that reached the player window at `x` pixels carries from the icon.
    TrayClick clickAt(int x) const;

private:
    clsTray& tray_;
};
