/*
 * Makes the splash window on first request and defers its deletion to the event loop.
 */
#include "app/Splash.h"

SplashWindow& Splash::window() {
    if (!window_)
        window_ = new SplashWindow();
    return *window_;
}

void Splash::unload() {
    if (window_) {
        window_->handOverTimer()->stop();
        window_->hide();
        window_->deleteLater();
    }
    window_.clear();
}
