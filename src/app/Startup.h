// From process start to the player window: binding the companion, the splash window's load
// and its hand-over tick, the command line; and the registration commands.
#pragma once

#include <QString>

class InstanceGuard;
class PlayerApp;
class QWidget;

// Creates the eleven companion objects (registering the library first when `Loaded` is empty)
// and restores the stored skin. On failure: unregisters, shows "Runtime Error 1" and returns
// false; the program must then end without saving anything.
bool BindCompanion(PlayerApp& app);
void RegisterCompanion(PlayerApp& app);
void UnregisterCompanion(PlayerApp& app);
// Loads the library, calls its DllRegisterServer (or DllUnregisterServer), unloads it.
void CallRegServer(QWidget* owner, const QString& libraryPath, bool registerIt);

// The splash window's load. Returns false when this is a second instance that must end now
// (its argument has then been handed to the running one).
bool LoadSplash(PlayerApp& app, InstanceGuard& guard, QString& argument);
// Reads Splash, Inst, Dubs and Sort, refuses a second instance, shows or hides the splash.
// Returns false when the program must end.
bool ReadStartupSettings(PlayerApp& app, InstanceGuard& guard, const QString& argument);
// Loads Default.m3u, or the playlist or file given, and starts playing.
void HandleCommandLine(PlayerApp& app, QString& text);

// One tick of the splash timer: the third hands over to the player window.
void SplashTick(PlayerApp& app);
void StartMainWindow(PlayerApp& app);
