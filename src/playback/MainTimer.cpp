#include "playback/MainTimer.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/TitleLine.h"
#include "playback/Transport.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

void MainTimerTick(PlaybackContext& pb) {
    // The player window, and with it this timer, exists before binding ends (registration
    // asks for its handle); until every companion object exists there is nothing to show.
    if (!pb.companion.complete())
        return;
    ScrollTitle(pb);
    UpdateTimeDisplay(pb);
    UpdatePosbar(pb);
    // A failing read ends this tick; the next starts afresh.
    bool ended = false;
    if (!skipOnFailure([&] { ended = pb.companion.oMCI->EndOfStream(); }))
        return;
    if (ended)
        pb.transport.TrackEnded();
}
