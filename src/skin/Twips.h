// Twips, the unit the player's geometry arithmetic is stated in: 15 to a pixel. Keeping the
// arithmetic in twips keeps its rounding.
#pragma once

constexpr long TwipsPerPixel = 15;
