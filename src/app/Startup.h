// From process start to the player window: binding the companion, the splash window's load
// and its hand-over tick, the command line; and the registration commands.
#pragma once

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
// (its arguments have then been handed to the running one).
bool LoadSplash(SettingsContext& st, Splash& splash, InstanceGuard& guard, QStringList& arguments);
// Reads Splash, Inst, Dubs and Sort, refuses a second instance, shows or hides the splash.
// Returns false when the program must end.
bool ReadStartupSettings(SettingsContext& st, Splash& splash, InstanceGuard& guard,
                         const QStringList& arguments);
// Without arguments loads Default.m3u and plays. Otherwise handles each argument in order (a
// playlist replaces the list, a media file is added; each is replaced by its long form) and
// plays the first entry added after the last playlist, or the playlist's selected entry.
void HandleCommandLine(PlaybackContext& pb, QStringList& arguments);

// One tick of the splash timer: the third hands over to the player window.
void SplashTick(SettingsContext& st, Splash& splash);
void StartMainWindow(SettingsContext& st);
