#include "playback/Seeking.h"

#include "companion/FailurePolicy.h"
#include "companion/PlayState.h"
#include "playback/PlaybackContext.h"
#include "playlist/PlaylistModel.h"
#include "skin/SkinSlider.h"
#include "skin/WholeNumber.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

void UpdatePosbar(PlaybackContext& pb) {
    stopOnFailure([&] {
        const clsMCI& mci = *pb.companion.oMCI;
        const long p = mci.CurrentPosition();
        const long d = mci.duration();
        if (d == 0)
            return; // nothing loaded: the thumb is hidden and stays where it is
        SkinSlider& slider = pb.window.positionSlider();
        const long offset = wholeNumber(double(p) / double(d) * double(slider.travel()));
        if (!slider.dragging())
            slider.place(slider.track().left + offset);
    });
}

void UpdateTimeDisplay(PlaybackContext& pb) {
    stopOnFailure([&] {
        pb.skin.DrawTimeDigits(FormatTime(QString::number(pb.companion.oMCI->CurrentPosition())));
        pb.skin.DrawSkinText(*pb.playlistWindow.entryCountText(),
                             QString::number(pb.playlist.playlist.entries().count()));
    });
}

long SeekDrag(PlaybackContext& pb, float x, long duration) {
    if (duration == 0)
        return 0;
    long target = 0;
    const bool done = stopOnFailure([&] {
        PlayerWindow& main = pb.window;
        const double fraction = main.positionSlider().dragTo(x);
        target = wholeNumber(fraction * double(duration));
        const QString text = QStringLiteral("Seek to:  ") +
                             FormatTime(QString::number(target)).text + QStringLiteral("/") +
                             pb.companion.oFiles->gettime(QString::number(duration)) +
                             QStringLiteral("  (") + QString::number(wholeNumber(fraction * 100)) +
                             QStringLiteral("%) ");
        pb.skin.DrawSkinText(*main.titleText(), text);
    });
    return done ? target : 0;
}

void SeekTo(PlaybackContext& pb, long second) {
    stopOnFailure([&] {
        clsMCI& mci = *pb.companion.oMCI;
        const long d = mci.duration();
        if (playStateOf(mci) == PlayState::Paused || second >= d)
            return;
        mci.setCurrentPosition(second);
    });
}

void SkipSeconds(PlaybackContext& pb, long seconds) {
    // A failing test is skipped and the next one decides.
    clsMCI* mci = pb.companion.oMCI.get();
    if (!mci)
        return;
    long target = 0;
    skipOnFailure([&] { target = mci->CurrentPosition() + seconds; });
    bool beyondEnd = false;
    skipOnFailure([&] { beyondEnd = target >= mci->duration(); });
    if (beyondEnd || target <= 0)
        return;
    skipOnFailure([&] { mci->setCurrentPosition(target); });
}
