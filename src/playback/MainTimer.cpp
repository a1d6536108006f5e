#include "playback/MainTimer.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/Seeking.h"
#include "playback/TitleLine.h"
#include "playback/Transport.h"

void MainTimerTick(PlayerApp& app) {
    // The player window, and with it this timer, exists before binding ends (registration
    // asks for its handle); until every companion object exists there is nothing to show.
    if (!app.companion.complete())
        return;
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
