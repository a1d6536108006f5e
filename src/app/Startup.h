// From process start to the player window: binding the companion, the splash window's load
// and its hand-over tick, the command line; and the registration commands.
#pragma once

#include "app/StartRequest.h"

#include <QStringList>

class InstanceGuard;
class Splash;
struct PlaybackContext;
struct SettingsContext;
class QWidget;

// Creates the eleven companion objects (registering the library first when `Loaded` is empty)
// and restores the stored skin. On failure: unregisters, shows "Runtime Error 1" and returns
// false; the program must then end without saving anything.
bool BindCompanion(SettingsContext& st);

// The splash window's load. Returns false when this is a second instance that must end now
// (its files and command have then been handed to the running one).
bool LoadSplash(SettingsContext& st, Splash& splash, InstanceGuard& guard, StartRequest& request);
// Reads Splash, Inst, Dubs and Sort, refuses a second instance, gives the engine the stored
// volume and mute, shows or hides the splash.
// Returns false when the program must end. A second instance hands its files over in their
// long form, which only it can make of a relative path.
bool ReadStartupSettings(SettingsContext& st, Splash& splash, InstanceGuard& guard,
                         StartRequest& request);
// Without arguments loads Default.m3u and plays. Otherwise handles each argument in order (a
// playlist replaces the list, a media file is added; each is replaced by its long form) and
// plays the first entry added after the last playlist, or the playlist's selected entry;
// when that entry cannot be played, the first one after it that can.
void HandleCommandLine(PlaybackContext& pb, QStringList& arguments);
// The same without playing: the entry to play is selected. Returns whether it is to be
// played (false when a step failed).
bool LoadCommandLine(PlaybackContext& pb, QStringList& arguments);
// The start's own request: its files as HandleCommandLine has them. Stop and Pause start
// without playing; Next and Previous are carried out after the start has begun to play.
void StartWith(PlaybackContext& pb, StartRequest& request);
// A request handed over by a later start: its files as HandleCommandLine has them, then its
// command.
void HandleHandOver(PlaybackContext& pb, StartRequest request);

// One tick of the splash timer: the third hands over to the player window.
void SplashTick(SettingsContext& st, Splash& splash);
void StartMainWindow(SettingsContext& st);
