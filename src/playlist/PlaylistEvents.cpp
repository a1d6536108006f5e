/*
 * Ties the signals of the list view and its window to playback, seeking and list editing. The
 * handlers hold the app by reference, so it must outlive the window; the window is the context of
 * each connection, which ends with it. Most steps that can fail are wrapped, so that a failure
 * ends that one reaction and not the event handling.
 */
#include "playlist/PlaylistEvents.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistDrop.h"
#include "skin/Scroller.h"
#include "windows/PlaylistWindow.h"

namespace {

void skipOnArrowKey(PlayerApp& app, int key) {
    if (key == Qt::Key_Left)
        skipOnFailure([&] { SkipSeconds(app, -5); });
    else if (key == Qt::Key_Right)
        skipOnFailure([&] { SkipSeconds(app, 5); });
}

} // namespace

// Call this once per window: a second call would connect the handlers again, and one double click
// would start playback twice.
void ConnectPlaylistEvents(PlayerApp& app, PlaylistWindow& window) {
    PlaylistListView* list = window.l();
    QObject::connect(list, &PlaylistListView::itemClicked, &window, [&app](int position) {
        skipOnFailure([&] { app.frmPl().Scroller()->setValue(position); });
    });
    // The scroller is brought to the selection on each key press; for Delete, RemoveSelected syncs
    // it again after the list has shrunk.
    QObject::connect(list, &PlaylistListView::keyDown, &window, [&app](int key) {
        SyncScroller(app.playlistContext());
        if (key == Qt::Key_Delete)
            RemoveSelected(app.playlistContext());
    });
    QObject::connect(list, &PlaylistListView::keyUp, &window,
                     [&app](int key) { skipOnArrowKey(app, key); });
    QObject::connect(&window, &PlaylistWindow::keyUp, &window,
                     [&app](int key) { skipOnArrowKey(app, key); });
    // These are character codes, not Qt keys: 13 is carriage return (Enter) and 27 is escape.
    QObject::connect(list, &PlaylistListView::keyCharacter, &window, [&app](int code) {
        skipOnFailure([&] {
            if (code == 13)
                PlaySelected(app, true);
            else if (code == 27)
                StopPlayback(app);
        });
    });
    // The right button's "Playlist popup" menu belongs to the command menus, which connect
    // to mouseUp themselves; the left button plays on release when single click is on.
    QObject::connect(list, &PlaylistListView::mouseUp, &window,
                     [&app, list](Qt::MouseButton button, int x, int y) {
                         // Qt sends the release to the widget that took the press, even when the
                         // pointer has left it, so a press dragged out of the list must not play.
                         const bool inside =
                             x >= 0 && x <= list->width() && y >= 0 && y <= list->height();
                         if (button == Qt::LeftButton && inside && app.options.OptSingle)
                             skipOnFailure([&] { PlaySelected(app, true); });
                     });
    QObject::connect(list, &PlaylistListView::doubleClicked, &window,
                     [&app] { skipOnFailure([&] { PlaySelected(app, true); }); });
    QObject::connect(list, &PlaylistListView::filesDropped, &window,
                     [&app](const QStringList& paths) { DropFiles(app.playlistContext(), paths); });
}
