/*
 * Goes down a fixed list of programs, takes the first one found on the PATH and starts it
 * detached, so that it can outlive this process. Finding and starting are separate steps, and a
 * failure of either is logged and returned as false.
 */
#include "menus/SoundSettings.h"

#include "companion/FailurePolicy.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

struct Candidate {
    const char* program;
    const char* argument;
};

// PulseAudio's and PipeWire's own mixer first, then the two big desktops' settings pages.
constexpr Candidate candidates[] = {
    {"pavucontrol", nullptr},
    {"gnome-control-center", "sound"},
    {"systemsettings", "kcm_pulseaudio"},
    {"systemsettings5", "kcm_pulseaudio"},
    {"pavucontrol-qt", nullptr},
};

} // namespace

std::optional<SoundSettingsCommand> findSoundSettings() {
    for (const Candidate& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        if (path.isEmpty())
            continue;
        QStringList arguments;
        // A null argument leaves the list empty, so the program starts with no arguments.
        if (candidate.argument)
            arguments << QString::fromLatin1(candidate.argument);
        return SoundSettingsCommand{path, arguments};
    }
    return std::nullopt;
}

bool OpenSoundSettings() {
    const std::optional<SoundSettingsCommand> command = findSoundSettings();
    if (!command) {
        qCDebug(lcFailure) << "no sound settings program found";
        return false;
    }
    // Only the first program found is tried; if it fails to start, the later candidates are not.
    if (!QProcess::startDetached(command->program, command->arguments)) {
        qCDebug(lcFailure) << "cannot start" << command->program;
        return false;
    }
    return true;
}
