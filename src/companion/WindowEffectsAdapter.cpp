/*
 * Forwards the exit effect to the companion's graph object, its reference parameters binding to
 * local copies.
 */
#include "companion/WindowEffectsAdapter.h"

#include "companion/Companion.h"

void WindowEffectsAdapter::exitEffect(bool effect, uint8_t opacity, QWidget* player,
                                      QWidget* playlist) const {
    graph_.GraphExit(effect, opacity, player, playlist);
}
