// The transport: play, pause and resume, stop, next, previous, the end of a track, and what
// the player window shows of the playing state.
#pragma once

#include <QString>

class PlayerApp;

// Takes the selected entry (with its title when `withTitle`), then plays it. Returns whether
// it started.
bool PlaySelected(PlayerApp& app, bool withTitle);
// Starts CurrentFile; a paused file resumes instead. A missing or undecodable file does not
// start and leaves what plays alone; returns whether the file started.
bool PlayCurrent(PlayerApp& app);
void StopPlayback(PlayerApp& app);
void PauseResume(PlayerApp& app);
// Next and Previous look at the selection for their limits and step from CurrentTrack.
void PlayNext(PlayerApp& app);
void PlayPrevious(PlayerApp& app);
// The end of a track: the next entry, entry 1 with repeat, a random one with shuffle; stops
// after the last entry without repeat and on an empty playlist. Entries that do not start
// are passed over as if they had ended; when none starts, playback stops.
void TrackEnded(PlayerApp& app);
// Plays CurrentTrack again, or with `shuffle` the entry the list object draws. Returns
// whether it started.
bool PickAndPlay(PlayerApp& app, bool shuffle);

// The time digits, bit rate, frequency and position thumb, shown and hidden together.
void ShowPlayIndicators(PlayerApp& app, bool visible);
// "played", "stopped", "paused" or "resumed"; other words do nothing.
void ShowPlayState(PlayerApp& app, const QString& word);
// Bit rate, frequency and channel lamps from the file's MPEG header, or for other files from
// what the engine's decoder reports; what cannot be known is left blank.
void ShowTrackInfo(PlayerApp& app, const QString& path);
