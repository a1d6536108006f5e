// What a start of the program asks for: files and playlists to open, and at most one command
// for the player. A second start hands it to the running player.
#pragma once

#include "app/RemoteCommand.h"

#include <QMetaType>
#include <QStringList>

#include <optional>

struct StartRequest {
    QStringList files = {};
    std::optional<RemoteCommand> command = std::nullopt;

    bool isEmpty() const { return files.isEmpty() && !command; }
    friend bool operator==(const StartRequest&, const StartRequest&) = default;
};

Q_DECLARE_METATYPE(StartRequest)
