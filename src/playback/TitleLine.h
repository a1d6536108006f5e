// The player window's text line: the title of the current entry with its length, scrolled
// when it is too long, and the same title in the tray icon's tool tip.
#pragma once

#include <QString>

struct PlaybackContext;

// Timer step: the title, unless a slider's value text holds the line.
// Whether the user holds a thumb of the player or equalizer window: the title line then shows
// the slider's value.
bool AnyThumbHeld(const PlaybackContext& pb);
void ScrollTitle(PlaybackContext& pb);
// Draws the title with its length, or the program's name while nothing is loaded, and puts
// the same (unrotated) text into the tray icon's tool tip.
void ShowTitle(PlaybackContext& pb, const QString& title, long duration);
// The text of the line: title and length as the line draws it (see skintext::lineText),
// rotated one character further on each call when it is too wide for the line and scrolls.
QString BuildTitle(PlaybackContext& pb, const QString& title, long duration, bool scroll);
// Sets the tray icon's tool tip to the title with its length.
void showTitleTip(PlaybackContext& pb, const QString& title, long duration);
