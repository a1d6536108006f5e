// The program as `cmake --install` lays it out (executable, Plugins, Skins), in a folder of
// the test's.
#pragma once

#include <QString>

// Copies the built executable, plugin and skins into `folder`; false when a copy fails.
bool installPlayer(const QString& folder);
