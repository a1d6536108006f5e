// What the player window shows of the transport: the time digits, bit rate, frequency and
// position thumb while a file is loaded, the stream information of a started file and the
// channel lamps. Painted from the transport's signals.
#pragma once

#include "companion/PlayState.h"

#include <QString>

struct PlaybackContext;
struct StreamInfo;

// Connects the painting below to the context's transport, for as long as the transport lives.
void ConnectPlayIndicators(PlaybackContext& pb);

// The time digits, bit rate, frequency and position thumb, shown and hidden together.
void ShowPlayIndicators(PlaybackContext& pb, bool visible);
// Bit rate, frequency and channel lamps of `path`; what cannot be known is left blank.
void ShowTrackInfo(PlaybackContext& pb, const QString& path);
// Bit rate, frequency and channel lamps; what is not known shows the skin's display.
void ShowStreamInfo(PlaybackContext& pb, const StreamInfo& info);
// The stream facts of the file playing or paused, after a skin change; both lamps off when
// nothing plays.
void RefreshStreamInformation(PlaybackContext& pb);
// Once stopped, the blank stream information.
void ShowPlayState(PlaybackContext& pb, PlayState state);
