// The splash window while the program starts: made first, gone once the player window is up.
#pragma once

#include "app/SplashWindow.h"

#include <QPointer>

class Splash {
public:
    Splash() = default;
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    ~Splash() { delete window_.data(); }

    // Made, hidden, on first use.
    SplashWindow& window();
    bool exists() const { return !window_.isNull(); }
    // Stops its timer, hides it and lets it go.
    void unload();

private:
    QPointer<SplashWindow> window_;
};
