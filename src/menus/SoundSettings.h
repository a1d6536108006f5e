// "&Sound Card options": Linux has no one sound panel, so the first of the desktops' sound
// settings programs found on the PATH is started, on its own, without a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct SoundSettingsCommand {
    // The program's full path and its arguments, each its own string.
    QString program;
    QStringList arguments;
};

// The first sound settings program that exists; none when the desktop has none.
std::optional<SoundSettingsCommand> findSoundSettings();
// Starts it detached; false (and nothing started) when there is none or it cannot start.
bool OpenSoundSettings();
