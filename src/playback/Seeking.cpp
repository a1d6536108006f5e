#include "playback/Seeking.h"

#include "companion/FailurePolicy.h"
#include "companion/PlayState.h"
#include "playback/PlaybackContext.h"
#include "playback/WholeNumber.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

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

float DragSlider(PlaybackContext& pb, float x, PictureArea& thumb, long& thumbLeft, long trackLeft,
                 long trackWidth, long endGap) {
    const long travel = thumbTravel(thumb, trackWidth, endGap);
    const long newLeft =
        std::clamp(wholeNumber(double(x) + double(thumbLeft) - double(pb.state.sliderGrabX)),
                   trackLeft, trackLeft + travel);
    PlaceThumb(thumb, thumbLeft, newLeft);
    return SliderFraction(thumb, thumbLeft, trackLeft, trackWidth, endGap);
}

void UpdatePosbar(PlaybackContext& pb) {
    stopOnFailure([&] {
        const clsMCI& mci = *pb.companion.oMCI;
        const long p = mci.CurrentPosition();
        const long d = mci.duration();
        if (d == 0)
            return; // nothing loaded: the thumb is hidden and stays where it is
        const long travel = PosTrackWidth - pb.window.positionThumb()->width() * TwipsPerPixel;
        const long offset = wholeNumber(double(p) / double(d) * double(travel));
        if (!pb.state.seekDragging) {
            PlaceThumb(*pb.window.positionThumb(), pb.state.positionThumbLeft,
                       PosTrackLeft + offset);
            pb.skin.player().PaintPosThumb();
        }
    });
}

void UpdateTimeDisplay(PlaybackContext& pb) {
    stopOnFailure([&] {
        pb.skin.FormatTime(QString::number(pb.companion.oMCI->CurrentPosition()), true);
        pb.skin.DrawSkinText(*pb.playlist.window.entryCountText(),
                             QString::number(pb.playlist.playlist.entries().count()));
    });
}

long SeekDrag(PlaybackContext& pb, float x, long duration) {
    if (duration == 0)
        return 0;
    long target = 0;
    const bool done = stopOnFailure([&] {
        PlaybackState& s = pb.state;
        PlayerWindow& main = pb.window;
        const double fraction = DragSlider(pb, x, *main.positionThumb(), s.positionThumbLeft,
                                           PosTrackLeft, PosTrackWidth, 0);
        target = wholeNumber(fraction * double(duration));
        const QString text =
            QStringLiteral("Seek to:  ") + pb.skin.FormatTime(QString::number(target), false) +
            QStringLiteral("/") + pb.companion.oFiles->gettime(QString::number(duration)) +
            QStringLiteral("  (") + QString::number(wholeNumber(fraction * 100)) +
            QStringLiteral("%) ");
        pb.skin.DrawSkinText(*main.titleText(), text);
        pb.skin.player().PaintPosThumbDown();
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
