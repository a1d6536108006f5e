// The equalizer strip's small volume and balance sliders: controls and views of the
// transport's volume and balance, as the player window's thumbs are. A drag sets the value and
// shows it on the player's title line while held; a value set from anywhere else (the player's
// thumbs, keys, the bus) moves the strip's thumb.
#pragma once

#include <QString>

struct PlaybackContext;
class MainTimer;
class QObject;

// `context` ends the connections; `timer` is woken when a thumb is let go, so that the title
// line shows the title again.
void ConnectStripVolumeBalance(PlaybackContext& pb, MainTimer& timer, QObject* context);

// The strip's balance thumb `left` pixels along a travel of `travel` pixels: the middle pixel
// (both middle pixels of an odd travel, which has no single one) is the centre, so that the
// centre can be reached; the ends are full left (-100) and full right (+100).
long stripBalanceAt(int left, int travel);
// Where the balance thumb shows `balance`.
int stripBalanceLeft(long balance, int travel);
// "Balance: Center", "Balance: 20% left", "Balance: 5% right".
QString balanceText(long balance);
