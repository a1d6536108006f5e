/*
 * Converts between playing time and the position thumb, and draws the time digits and entry count.
 * UpdatePosbar and UpdateTimeDisplay follow the transport on each full tick, while SeekDrag goes
 * the other way, from thumb to time, and leaves the seeking to its caller.
 */
#include "playback/Seeking.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playlist/PlaylistModel.h"
#include "skin/SkinSlider.h"
#include "skin/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

void UpdatePosbar(PlaybackContext& pb) {
    stopOnFailure([&] {
        const long p = pb.transport.position();
        const long d = pb.transport.duration();
        if (d == 0)
            return; // nothing loaded: the thumb is hidden and stays where it is
        SkinSlider& slider = pb.window.positionSlider();
        // At position 50 of 200 with a travel of 1000, the offset is 250 from the track's left
        // end.
        const long offset = wholeNumber(double(p) / double(d) * double(slider.travel()));
        // A thumb the user holds is left alone, or each tick would pull it back to the playing
        // position.
        if (!slider.dragging())
            slider.place(slider.track().left + offset);
    });
}

namespace {
TimeText shownTime(const PlaybackContext& pb) {
    const long position = pb.transport.position();
    // With no known length there is no time left to show, so the elapsed time is used instead.
    if (pb.options.timeLeft) {
        if (const long duration = pb.transport.duration(); duration > 0)
            return RemainingTime(position, duration);
    }
    return FormatTime(QString::number(position));
}
} // namespace

void UpdateTimeDisplay(PlaybackContext& pb) {
    stopOnFailure([&] {
        pb.skin.DrawTimeDigits(shownTime(pb));
        pb.skin.DrawSkinText(*pb.playlistWindow.entryCountText(),
                             QString::number(pb.playlist.playlist.entries().count()));
    });
}

long SeekDrag(PlaybackContext& pb, float x, long duration) {
    // Guards the percentage and target: without a length, neither thumb nor title changes.
    if (duration == 0)
        return 0;
    long target = 0;
    const bool done = stopOnFailure([&] {
        PlayerWindow& main = pb.window;
        const double fraction = main.positionSlider().dragTo(x);
        // A fraction of 0.25 over 200 gives 50, shown as 25%.
        target = wholeNumber(fraction * double(duration));
        const QString text = QStringLiteral("Seek to:  ") +
                             FormatTime(QString::number(target)).text + QStringLiteral("/") +
                             need(pb.companion.oFiles).gettime(QString::number(duration)) +
                             QStringLiteral("  (") + QString::number(wholeNumber(fraction * 100)) +
                             QStringLiteral("%) ");
        pb.skin.DrawSkinText(*main.titleText(), text);
    });
    // The target may be set before drawing fails, so `done` decides whether it counts.
    return done ? target : 0;
}
