/*
 * Compiles the dialog owner's constructor and destructor where the full JumpToTimeDialog type is
 * known.
 */
#include "playback/PlaybackState.h"

#include "playback/JumpToTimeDialog.h"

PlaybackState::PlaybackState() = default;

PlaybackState::~PlaybackState() = default;
