#include "playback/MainTimer.h"

#include "app/FailurePolicy.h"
#include "app/PlayerApp.h"
#include "playback/Seeking.h"
#include "playback/TitleLine.h"
#include "playback/Transport.h"

void MainTimerTick(PlayerApp& app) {
    ScrollTitle(app);
    UpdateTimeDisplay(app);
    UpdatePosbar(app);
    // A failing read ends this tick; the next starts afresh.
    bool ended = false;
    if (!skipOnFailure([&] { ended = app.companion.oMCI->EndOfStream(); }))
        return;
    if (ended)
        TrackEnded(app);
}
