// The splash window while the program starts: made first, gone once the player window is up.
#pragma once

#include "app/SplashWindow.h"
#include "windows/OwnedWindow.h"

class Splash {
public:
    Splash() = default;
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    // Made, hidden, on first use.
    SplashWindow& window();
    bool exists() const { return !window_.isNull(); }
    // Stops its timer, hides it and lets it go.
    void unload();

private:
    OwnedWindow<SplashWindow> window_;
};
