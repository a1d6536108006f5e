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

// An arrow key skips five seconds.
void skipBy(PlaybackContext& pb, int direction) {
    skipOnFailure([&] { SkipSeconds(pb, 5 * direction); });
}

} // namespace

void ConnectPlaylistEvents(PlaybackContext& pb, PlaylistWindow& window) {
    PlaylistListView* list = window.listView();
    QObject::connect(list, &PlaylistListView::itemClicked, &window, [&pb](int position) {
        skipOnFailure([&] { pb.playlistWindow.scroller()->setValue(position); });
    });
    QObject::connect(list, &PlaylistListView::keyPressed, &window,
                     [&pb] { SyncScroller(pb.playlist); });
    QObject::connect(list, &PlaylistListView::removeRequested, &window,
                     [&pb] { RemoveSelected(pb.playlist); });
    QObject::connect(list, &PlaylistListView::skipRequested, &window,
                     [&pb](int direction) { skipBy(pb, direction); });
    QObject::connect(&window, &PlaylistWindow::skipRequested, &window,
                     [&pb](int direction) { skipBy(pb, direction); });
    QObject::connect(list, &PlaylistListView::playRequested, &window,
                     [&pb] { skipOnFailure([&] { pb.transport.PlaySelected(true); }); });
    QObject::connect(list, &PlaylistListView::stopRequested, &window,
                     [&pb] { skipOnFailure([&] { pb.transport.StopPlayback(); }); });
    // The left button plays on release when single click is on.
    QObject::connect(list, &PlaylistListView::entryReleased, &window, [&pb] {
        if (pb.options.OptSingle)
            skipOnFailure([&] { pb.transport.PlaySelected(true); });
    });
    QObject::connect(list, &PlaylistListView::filesDropped, &window,
                     [&pb](const QStringList& paths) { DropFiles(pb.playlist, paths); });
}
