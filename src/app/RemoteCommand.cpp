#include "app/RemoteCommand.h"

#include "playback/Transport.h"

namespace {
struct Named {
    RemoteCommand command;
    const char* name;
};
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
        if (name == QLatin1String(named.name))
            return named.command;
    }
    return std::nullopt;
}

void CarryOut(Transport& transport, RemoteCommand command) {
    const PlayState state = transport.state();
    switch (command) {
    case RemoteCommand::Play:
        // The play button starts the track again; a remote Play leaves what plays alone.
        if (state != PlayState::Playing)
            transport.PlaySelected(true);
        break;
    case RemoteCommand::Pause:
        if (state == PlayState::Playing)
            transport.PauseResume();
        break;
    case RemoteCommand::PlayPause:
        if (state == PlayState::Stopped)
            transport.PlaySelected(true);
        else
            transport.PauseResume();
        break;
    case RemoteCommand::Stop:
        transport.StopPlayback();
        break;
    case RemoteCommand::Next:
        transport.PlayNext();
        break;
    case RemoteCommand::Previous:
        transport.PlayPrevious();
        break;
    }
}
