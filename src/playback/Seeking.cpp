#include "playback/Seeking.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "companion/PlayState.h"
#include "playback/WholeNumber.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <algorithm>

using namespace sliders;

void PlaceThumb(PictureArea& thumb, long& thumbLeft, long left) {
    thumbLeft = left;
    thumb.move(int(wholeNumber(double(left) / TwipsPerPixel)), thumb.y());
}

namespace {
long thumbTravel(const PictureArea& thumb, long trackWidth, long endGap) {
    return trackWidth - endGap - thumb.width() * TwipsPerPixel;
}
} // namespace

float SliderFraction(const PictureArea& thumb, long thumbLeft, long trackLeft, long trackWidth,
                     long endGap) {
    return float(thumbLeft - trackLeft) / float(thumbTravel(thumb, trackWidth, endGap));
}

float DragSlider(PlayerApp& app, float x, PictureArea& thumb, long& thumbLeft, long trackLeft,
                 long trackWidth, long endGap) {
    const long travel = thumbTravel(thumb, trackWidth, endGap);
    const long newLeft =
        std::clamp(wholeNumber(double(x) + double(thumbLeft) - double(app.playback.SliderGrabX)),
                   trackLeft, trackLeft + travel);
    PlaceThumb(thumb, thumbLeft, newLeft);
    return SliderFraction(thumb, thumbLeft, trackLeft, trackWidth, endGap);
}

void UpdatePosbar(PlayerApp& app) {
    stopOnFailure([&] {
        const clsMCI& mci = *app.companion.oMCI;
        const long p = mci.CurrentPosition();
        const long d = mci.duration();
        if (d == 0)
            return; // nothing loaded: the thumb is hidden and stays where it is
        const long travel = PosTrackWidth - app.frmMn().picMSli()->width() * TwipsPerPixel;
        const long offset = wholeNumber(double(p) / double(d) * double(travel));
        if (!app.playback.SeekDragging) {
            PlaceThumb(*app.frmMn().picMSli(), app.playback.MSliLeft, PosTrackLeft + offset);
            app.skin.player().PaintPosThumb();
        }
    });
}

void UpdateTimeDisplay(PlayerApp& app) {
    stopOnFailure([&] {
        app.skin.FormatTime(QString::number(app.companion.oMCI->CurrentPosition()), true);
        app.skin.DrawSkinText(*app.frmPl().Cn(), QString::number(app.playlist().entries().count()));
    });
}

long SeekDrag(PlayerApp& app, float x, long duration) {
    if (duration == 0)
        return 0;
    long target = 0;
    const bool done = stopOnFailure([&] {
        PlaybackState& s = app.playback;
        PlayerWindow& main = app.frmMn();
        const double fraction =
            DragSlider(app, x, *main.picMSli(), s.MSliLeft, PosTrackLeft, PosTrackWidth, 0);
        target = wholeNumber(fraction * double(duration));
        const QString text =
            QStringLiteral("Seek to:  ") + app.skin.FormatTime(QString::number(target), false) +
            QStringLiteral("/") + app.companion.oFiles->gettime(QString::number(duration)) +
            QStringLiteral("  (") + QString::number(wholeNumber(fraction * 100)) +
            QStringLiteral("%) ");
        app.skin.DrawSkinText(*main.pSc(), text);
        app.skin.player().PaintPosThumbDown();
    });
    return done ? target : 0;
}

void SeekTo(PlayerApp& app, long second) {
    stopOnFailure([&] {
        clsMCI& mci = *app.companion.oMCI;
        const long d = mci.duration();
        if (playStateOf(mci) == PlayState::Paused || second >= d)
            return;
        mci.setCurrentPosition(second);
    });
}

void SkipSeconds(PlayerApp& app, long seconds) {
    // A failing test is skipped and the next one decides.
    clsMCI* mci = app.companion.oMCI.get();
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
