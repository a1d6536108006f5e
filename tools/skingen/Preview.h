// A picture of the player and playlist windows put together from a drawn skin's sheets, the
// way the player cuts them. For judging a skin by eye; the build does not make it.
#pragma once

#include "DrawnSkin.h"

#include <QImage>

namespace skingen {

// The two windows side by side, idle above and with pressed buttons and lit lamps below.
QImage composePreview(const DrawnSkin& skin);

} // namespace skingen
