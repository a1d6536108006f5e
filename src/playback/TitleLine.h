// The player window's text line: the title of the current entry with its length, scrolled
// when it is too long, and the same title in the tray icon's tool tip.
#pragma once

#include <QString>

struct PlaybackContext;

// Timer step: the title, unless a slider's value text holds the line.
void ScrollTitle(PlaybackContext& pb);
// Draws the title with its length, or the program's name while nothing is loaded.
void ShowTitle(PlaybackContext& pb, const QString& title, long duration);
// The text of the line: title and length, rotated one character further on each call when it
// scrolls. Sets the tool tip to the unrotated text.
QString BuildTitle(PlaybackContext& pb, const QString& title, long duration, bool scroll);
