/*
 * Composes the title text and sends it to the player's line and the tray's tool tip. ScrollTitle()
 * passes the cursor's title to ShowTitle(), which has BuildTitle() rotate a long one. The rotation
 * offset lives in pb.state, so each scrolling call moves the text on, whoever makes it.
 */
#include "playback/TitleLine.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "skin/SkinText.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

namespace {
const QString ProgramTitle = QStringLiteral("Zunovo by Ostrevin");
// From this width on a title no longer fits the line (154 pixels): 32 characters of the
// skin's font.
constexpr int ScrollFrom = 32 * skintext::glyphWidth;
} // namespace

bool AnyThumbHeld(const PlaybackContext& pb) {
    return pb.window.anySliderHeld() || pb.equalizerWindow.anySliderHeld();
}

void ScrollTitle(PlaybackContext& pb) {
    if (AnyThumbHeld(pb))
        return;
    // The duration is read inside the guard because the transport throws when the engine fails.
    stopOnFailure(
        [&] { ShowTitle(pb, pb.playlist.playlist.cursor().title, pb.transport.duration()); });
}

void ShowTitle(PlaybackContext& pb, const QString& title, long duration) {
    if (duration != 0) {
        showTitleTip(pb, title, duration);
        pb.skin.DrawSkinText(*pb.window.titleText(),
                             BuildTitle(pb, title, duration, pb.options.scrollTitle));
    } else {
        pb.skin.DrawSkinText(*pb.window.titleText(), ProgramTitle);
        need(pb.companion.oTray).ToolTip(ProgramTitle);
    }
}

namespace {
QString withLength(PlaybackContext& pb, const QString& title, long duration) {
    return title + QStringLiteral(" (") +
           need(pb.companion.oFiles).gettime(QString::number(duration)) + QStringLiteral(")");
}
} // namespace

void showTitleTip(PlaybackContext& pb, const QString& title, long duration) {
    need(pb.companion.oTray).ToolTip(withLength(pb, title, duration));
}

QString BuildTitle(PlaybackContext& pb, const QString& title, long duration, bool scroll) {
    // Rotated as drawn, so that each step moves the line by one character the user sees.
    QString s = skintext::lineText(withLength(pb, title, duration));
    if (scroll && skintext::lineWidth(s) >= ScrollFrom) {
        s += QStringLiteral("  ***  ");
        // The offset counts the characters drawn before the text wraps. For 47 characters,
        // separator included, 47 shows the text unrotated, 46 starts at its second character, and
        // after 1 it returns to 47.
        long& pos = pb.state.scrollOffset;
        const long length = s.size();
        pos -= 1;
        if (pos < 1)
            pos = length;
        // An offset left by a longer title can exceed the length; the difference would then be
        // negative, and left() returns the whole text for a negative count.
        const long n = pos <= length ? length - pos : 1;
        s = s.right(pos) + s.left(n);
    }
    return s;
}
