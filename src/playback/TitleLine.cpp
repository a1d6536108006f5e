#include "playback/TitleLine.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "windows/PlayerWindow.h"

namespace {
const QString ProgramTitle = QStringLiteral("Zunovo by Ostrevin");
// From this length on a title no longer fits the line (five pixels a character, 154 pixels).
constexpr long ScrollFrom = 32;
} // namespace

void ScrollTitle(PlayerApp& app) {
    const PlaybackState& s = app.playback;
    if (s.VolDragging || s.BalDragging || s.SeekDragging)
        return;
    stopOnFailure(
        [&] { ShowTitle(app, app.playlist().cursor().title, app.companion.oMCI->duration()); });
}

void ShowTitle(PlayerApp& app, const QString& title, long duration) {
    stopOnFailure([&] {
        if (duration != 0) {
            app.skin.DrawSkinText(*app.frmMn().pSc(),
                                  BuildTitle(app, title, duration, app.options.OptScroll));
        } else {
            app.skin.DrawSkinText(*app.frmMn().pSc(), ProgramTitle);
            app.companion.oTray->ToolTip(ProgramTitle);
        }
    });
}

QString BuildTitle(PlayerApp& app, const QString& title, long duration, bool scroll) {
    QString s = title + QStringLiteral(" (") +
                app.companion.oFiles->gettime(QString::number(duration)) + QStringLiteral(")");
    app.companion.oTray->ToolTip(s);
    if (s.size() >= ScrollFrom && scroll) {
        s += QStringLiteral("  ***  ");
        long& pos = app.playback.ScrollPos;
        const long length = s.size();
        pos -= 1;
        if (pos < 1)
            pos = length;
        const long n = pos <= length ? length - pos : 1;
        s = s.right(pos) + s.left(n);
    }
    return s;
}
