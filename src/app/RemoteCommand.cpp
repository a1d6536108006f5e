/*
 * Converts remote commands to and from their text names and carries them out on the transport's
 * actions. One table serves both directions, so a name that was written is read back as the same
 * command. CarryOut reads the play state once and uses it to decide whether, and which, action to
 * trigger.
 */
#include "app/RemoteCommand.h"

#include "playback/Transport.h"
#include "playback/TransportActions.h"

namespace {
struct Named {
    RemoteCommand command;
    const char* name;
};
// A new command needs a row here and a larger array size; without a row its name is empty and
// cannot be read back.
constexpr std::array<Named, 6> Names{{{RemoteCommand::Play, "play"},
                                      {RemoteCommand::Pause, "pause"},
                                      {RemoteCommand::PlayPause, "play-pause"},
                                      {RemoteCommand::Stop, "stop"},
                                      {RemoteCommand::Next, "next"},
                                      {RemoteCommand::Previous, "previous"}}};
} // namespace

QString remoteCommandName(RemoteCommand command) {
    for (const Named& named : Names) {
        if (named.command == command)
            return QLatin1String(named.name);
    }
    return {};
}

std::optional<RemoteCommand> remoteCommandNamed(const QString& name) {
    for (const Named& named : Names) {
        // The match is exact, including case: "play-pause" is found, "Play" is not.
        if (name == QLatin1String(named.name))
            return named.command;
    }
    return std::nullopt;
}

void CarryOut(TransportActions& actions, RemoteCommand command) {
    const PlayState state = actions.transport().state();
    switch (command) {
    case RemoteCommand::Play:
        // The play button starts the track again; a remote Play leaves what plays alone.
        if (state != PlayState::Playing)
            actions.play().trigger();
        break;
    case RemoteCommand::Pause:
        // The action toggles, so without this check a Pause sent to a paused player would resume
        // it.
        if (state == PlayState::Playing)
            actions.pauseResume().trigger();
        break;
    // From Stopped there is nothing to resume, so the track is started; otherwise the toggle
    // serves both ways.
    case RemoteCommand::PlayPause:
        (state == PlayState::Stopped ? actions.play() : actions.pauseResume()).trigger();
        break;
    case RemoteCommand::Stop:
        actions.stop().trigger();
        break;
    case RemoteCommand::Next:
        actions.next().trigger();
        break;
    case RemoteCommand::Previous:
        actions.previous().trigger();
        break;
    }
}
