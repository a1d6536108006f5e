/*
 * Routes what the user does in the playlist window to the transport commands, the playlist and the
 * settings, and marks the playing entry from the transport's signals. ConnectPlaylistEvents makes
 * the connections; it is meant to run once per window, as a second run would make handlers act
 * twice. Commands go through the same actions as the player window's buttons. Handlers hold `pb`
 * by reference, so the context must outlive the connections. List and scroller positions count
 * from 1, model rows from 0.
 */
#include "playback/PlaylistEvents.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "playback/Seeking.h"
#include "playback/TransportActions.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistDialogs.h"
#include "playlist/PlaylistDrop.h"
#include "playlist/PlaylistModel.h"
#include "skin/Scroller.h"
#include "skin/SkinButton.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShadeMode.h"

namespace {

// An arrow key skips five seconds: -1 back, +1 forward.
void skipBy(PlaybackContext& pb, int direction) {
    (direction < 0 ? pb.actions.rewind() : pb.actions.forward()).trigger();
}

// The six invisible buttons over the bottom bar's transport symbols: a click, nothing else.
void connectMiniTransport(PlaybackContext& pb, PlaylistWindow& window) {
    const auto spot = [](QWidget* area) { return new SkinButton(*area, area); };
    // Capturing `spot` by reference is fine here, because `gives` is used only while this function
    // runs; the connections themselves hold just the button and the action.
    const auto gives = [&spot](QWidget* area, QAction& command) {
        QObject::connect(spot(area), &SkinButton::clicked, &command, &QAction::trigger);
    };
    TransportActions& actions = pb.actions;
    gives(window.previousSpot(), actions.previous());
    gives(window.playSpot(), actions.play());
    gives(window.pauseSpot(), actions.pauseResume());
    gives(window.stopSpot(), actions.stop());
    gives(window.nextSpot(), actions.next());
    // The file dialog belongs to the player window.
    QObject::connect(spot(window.openSpot()), &SkinButton::clicked, &window,
                     [&pb] { AddFileDialog(pb.playlist, &pb.window); });
}

void connectTitleButtons(PlaybackContext& pb, PlaylistWindow& window) {
    QObject::connect(window.shadeButton(), &SpriteButton::clicked, &window,
                     [&window] { ShadePlaylist(window); });
    QObject::connect(window.closeButton(), &SpriteButton::clicked, &window, [&pb, &window] {
        // The flag is shared with the player window's playlist button, which flips it. Clearing it
        // here along with hiding means the next click there turns false into true and shows the
        // window; left set, that click would only hide it again. The settings are stored whether
        // or not the flag was set.
        if (pb.options.showPlaylist) {
            window.hide();
            pb.options.showPlaylist = false;
        }
        pb.saveSettings();
    });
}

// The entry that is playing is marked until playback stops; paused, it stays marked.
void connectPlayingMark(PlaybackContext& pb, PlaylistWindow& window) {
    PlaylistModel& list = pb.playlist.playlist.entries();
    // The track number is passed as it comes, and a failure to mark it is skipped, so playback
    // itself is not disturbed.
    QObject::connect(&pb.transport, &Transport::trackStarted, &window,
                     [&list](long track) { skipOnFailure([&] { list.setPlaying(int(track)); }); });
    QObject::connect(&pb.transport, &Transport::stateChanged, &window, [&list](PlayState state) {
        // Entries count from 1, so 0 stands for none and takes the mark away. Other states are
        // ignored, which is what keeps a paused entry marked.
        if (state == PlayState::Stopped)
            list.setPlaying(0);
    });
}

} // namespace

void ConnectPlaylistEvents(PlaybackContext& pb, PlaylistWindow& window) {
    connectMiniTransport(pb, window);
    connectTitleButtons(pb, window);
    connectPlayingMark(pb, window);
    // A release on the free area stores the settings.
    QObject::connect(&window, &SkinWindow::mouseReleased, &window, [&pb] { pb.saveSettings(); });
    // Dragging the scroller's thumb shows the entry it points at; the selection stays.
    SkinScroller* scroller = window.scroller();
    QObject::connect(scroller, &SkinScroller::Scroll, &window, [&pb, scroller] {
        const PlaylistModel& list = pb.playlist.playlist.entries();
        const int position = scroller->Value();
        // With 10 entries, position 10 shows row 9, while 0 and 11 do nothing. An empty list has a
        // count of 0, so no position passes the test and no row is asked for.
        if (position >= 1 && position <= list.count())
            pb.playlistWindow.listView()->scrollTo(list.index(position - 1, 0));
    });

    PlaylistListView* list = window.listView();
    // The clicked position goes to the scroller unchanged, since both count from 1.
    QObject::connect(list, &PlaylistListView::itemClicked, &window, [&pb](int position) {
        skipOnFailure([&] { pb.playlistWindow.scroller()->setValue(position); });
    });
    // The signal brings no position, so SyncScroller has to work from the playlist itself.
    QObject::connect(list, &PlaylistListView::keyPressed, &window,
                     [&pb] { SyncScroller(pb.playlist); });
    QObject::connect(list, &PlaylistListView::removeRequested, &window,
                     [&pb] { RemoveSelected(pb.playlist); });
    // The list and the window each report skips with their own signal, hence the two connections.
    // A negative direction rewinds; any other value goes forward.
    QObject::connect(list, &PlaylistListView::skipRequested, &window,
                     [&pb](int direction) { skipBy(pb, direction); });
    QObject::connect(&window, &PlaylistWindow::skipRequested, &window,
                     [&pb](int direction) { skipBy(pb, direction); });
    QObject::connect(list, &PlaylistListView::playRequested, &pb.actions.play(), &QAction::trigger);
    QObject::connect(list, &PlaylistListView::stopRequested, &pb.actions.stop(), &QAction::trigger);
    // The left button plays on release when single click is on.
    QObject::connect(list, &PlaylistListView::entryReleased, &window, [&pb] {
        // Read at each release, so changing the option takes effect without connecting anew.
        if (pb.options.singleClickPlays)
            pb.actions.play().trigger();
    });
    QObject::connect(list, &PlaylistListView::filesDropped, &window,
                     [&pb](const QStringList& paths) { DropFiles(pb.playlist, paths); });
    // Both positions are handed on as the list reports them; MoveEntry must therefore count the
    // way the list does.
    QObject::connect(list, &PlaylistListView::moveRequested, &window,
                     [&pb](int from, int to) { MoveEntry(pb.playlist, from, to); });
}
