// The transport's commands, one action each: play, pause or resume, stop, next, previous and
// the two five-second seek steps. Every way of giving a command (the skin buttons, the keys,
// the playlist window's mini transport and list, the menu items, the desktop's media
// controls and a later start's command line) triggers one of these, so that each command is
// wired to the transport in one place. It also owns the two menu items whose look follows the
// transport: the Track menu's Pause item and the Mute item.
#pragma once

#include "companion/PlayState.h"

#include <QAction>
#include <QObject>

class Transport;

class TransportActions : public QObject {
    Q_OBJECT
public:
    explicit TransportActions(Transport& transport, QObject* parent = nullptr);

    Transport& transport() const { return transport_; }

    // Plays the selected entry from its start; a paused file resumes.
    QAction& play() { return play_; }
    // Pauses what plays, else plays the file the engine holds (also when stopped).
    QAction& pauseResume() { return pauseResume_; }
    QAction& stop() { return stop_; }
    QAction& next() { return next_; }
    QAction& previous() { return previous_; }
    QAction& forward() { return forward_; }
    QAction& rewind() { return rewind_; }

    // The Track menu's Pause item: it gives the Pause command. Disabled until a track starts
    // and again once playback stops; captioned "&Resume" while paused.
    QAction& pauseItem() { return pauseItem_; }
    // The Mute item: its check mark shows the transport's mute and toggles on its own mark.
    QAction& muteItem() { return muteItem_; }

    // Makes `item` (a menu item with a name and caption of its own) give `command`, and keeps
    // it enabled as the command is.
    static void relay(QAction& item, QAction& command);

private:
    // Names `action` and makes it run `step` on the transport.
    template <class Step>
    void command(QAction& action, const char* name, const char* text, Step step);
    void showState(PlayState state);

    Transport& transport_;
    QAction play_;
    QAction pauseResume_;
    QAction stop_;
    QAction next_;
    QAction previous_;
    QAction forward_;
    QAction rewind_;
    QAction pauseItem_;
    QAction muteItem_;
};
