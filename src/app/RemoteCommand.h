// The commands another program may give the player: a later start's command line, or the
// desktop's media controls. Each gives the transport's command, as the player's own button
// does.
#pragma once

#include <QString>

#include <array>
#include <optional>

class TransportActions;

enum class RemoteCommand { Play, Pause, PlayPause, Stop, Next, Previous };

// Every command, in the order the help text lists them.
inline constexpr std::array<RemoteCommand, 6> AllRemoteCommands{
    RemoteCommand::Play, RemoteCommand::Pause, RemoteCommand::PlayPause,
    RemoteCommand::Stop, RemoteCommand::Next,  RemoteCommand::Previous};

// The name a command goes by on the command line and in a hand-over ("play-pause").
QString remoteCommandName(RemoteCommand command);
std::optional<RemoteCommand> remoteCommandNamed(const QString& name);

// Play starts the selected entry (a paused one resumes) and does nothing while playing; Pause
// pauses only what plays; PlayPause pauses, resumes or starts; Stop, Next and Previous are
// their buttons.
void CarryOut(TransportActions& actions, RemoteCommand command);
