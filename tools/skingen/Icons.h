// The symbols on the buttons, as pixel patterns ('#' is ink).
#pragma once

#include <QStringList>

namespace skingen::icons {

// Transport symbols for the 23 x 18 buttons.
QStringList previous();
QStringList play();
QStringList pause();
QStringList stop();
QStringList next();
QStringList eject();
QStringList repeat();

// Five-pixel symbols for the 9 x 9 buttons and the playlist's mini transport.
QStringList menu();
QStringList minimize();
QStringList shade();
QStringList expand();
QStringList close();
QStringList smallPrevious();
QStringList smallPlay();
QStringList smallPause();
QStringList smallStop();
QStringList smallNext();
QStringList smallEject();

} // namespace skingen::icons
