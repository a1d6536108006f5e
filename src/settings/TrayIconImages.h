// The ten tray icon pictures, numbered 1 to 10, drawn by the program itself.
#pragma once

#include <QIcon>

inline constexpr int TrayIconCount = 10;

// Throws StepFailed for a number outside 1 to 10.
QIcon trayIconPicture(int number);
