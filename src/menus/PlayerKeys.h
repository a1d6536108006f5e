// The keys of the player and playlist windows beside the arrows: the transport's commands
// (Z previous, X play, C and Space pause or resume, V stop, B next), Up and Down for the
// volume, and three dialogs as their menu items open them (Ctrl+J jump to time, L add a file,
// Ctrl+L text search), and Ctrl+D double size. The playlist window takes the same keys, except
// those its list uses itself: Up and Down stay the list's.
#pragma once

class CommandMenus;
class PlayerControls;
struct PlaybackContext;

// The volume step of one key press, in percent.
inline constexpr int volumeKeyStep = 5;

void ConnectPlayerKeys(const CommandMenus& menus, PlaybackContext& pb, PlayerControls& controls);
