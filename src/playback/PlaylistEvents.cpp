#include "playback/PlaylistEvents.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistDrop.h"
#include "skin/Scroller.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

namespace {

void skipOnArrowKey(PlaybackContext& pb, int key) {
    if (key == Qt::Key_Left)
        skipOnFailure([&] { SkipSeconds(pb, -5); });
    else if (key == Qt::Key_Right)
        skipOnFailure([&] { SkipSeconds(pb, 5); });
}

} // namespace

void ConnectPlaylistEvents(PlaybackContext& pb, PlaylistWindow& window) {
    PlaylistListView* list = window.l();
    QObject::connect(list, &PlaylistListView::itemClicked, &window, [&pb](int position) {
        skipOnFailure([&] { pb.playlist.window.Scroller()->setValue(position); });
    });
    QObject::connect(list, &PlaylistListView::keyDown, &window, [&pb](int key) {
        SyncScroller(pb.playlist);
        if (key == Qt::Key_Delete)
            RemoveSelected(pb.playlist);
    });
    QObject::connect(list, &PlaylistListView::keyUp, &window,
                     [&pb](int key) { skipOnArrowKey(pb, key); });
    QObject::connect(&window, &PlaylistWindow::keyUp, &window,
                     [&pb](int key) { skipOnArrowKey(pb, key); });
    QObject::connect(list, &PlaylistListView::keyCharacter, &window, [&pb](int code) {
        skipOnFailure([&] {
            if (code == 13)
                pb.transport.PlaySelected(true);
            else if (code == 27)
                pb.transport.StopPlayback();
        });
    });
    // The right button's "Playlist popup" menu belongs to the command menus, which connect
    // to mouseUp themselves; the left button plays on release when single click is on.
    QObject::connect(list, &PlaylistListView::mouseUp, &window,
                     [&pb, list](Qt::MouseButton button, int x, int y) {
                         const bool inside =
                             x >= 0 && x <= list->width() && y >= 0 && y <= list->height();
                         if (button == Qt::LeftButton && inside && pb.options.OptSingle)
                             skipOnFailure([&] { pb.transport.PlaySelected(true); });
                     });
    QObject::connect(list, &PlaylistListView::doubleClicked, &window,
                     [&pb] { skipOnFailure([&] { pb.transport.PlaySelected(true); }); });
    QObject::connect(list, &PlaylistListView::filesDropped, &window,
                     [&pb](const QStringList& paths) { DropFiles(pb.playlist, paths); });
}
