#include "playback/TransportActions.h"

#include "companion/FailurePolicy.h"
#include "playback/Transport.h"

namespace {
// The seek steps of the arrow keys and the "To time" menu.
constexpr long StepSeconds = 5;
} // namespace

TransportActions::TransportActions(Transport& transport, QObject* parent)
    : QObject(parent), transport_(transport) {
    setObjectName(QStringLiteral("TransportActions"));
    command(play_, "play", "&Play", [](Transport& t) { t.PlaySelected(true); });
    command(pauseResume_, "pauseResume", "Pa&use", [](Transport& t) { t.PauseResume(); });
    command(stop_, "stop", "&Stop", [](Transport& t) { t.StopPlayback(); });
    command(next_, "next", "&Next", [](Transport& t) { t.PlayNext(); });
    command(previous_, "previous", "P&revious", [](Transport& t) { t.PlayPrevious(); });
    command(forward_, "forward", "&Forward 5 seconds", [](Transport& t) { t.skip(StepSeconds); });
    command(rewind_, "rewind", "&Rewind 5 seconds", [](Transport& t) { t.skip(-StepSeconds); });

    pauseItem_.setObjectName(QStringLiteral("mnuTPa"));
    pauseItem_.setText(QStringLiteral("Pa&use"));
    pauseItem_.setEnabled(false);
    connect(&pauseItem_, &QAction::triggered, &pauseResume_, &QAction::trigger);
    connect(&transport, &Transport::trackStarted, &pauseItem_,
            [this] { pauseItem_.setEnabled(true); });
    connect(&transport, &Transport::stateChanged, this, &TransportActions::showState);

    muteItem_.setObjectName(QStringLiteral("mnuMuteP"));
    muteItem_.setText(QStringLiteral("Mute"));
    muteItem_.setCheckable(true);
    connect(&transport, &Transport::mutedChanged, &muteItem_, &QAction::setChecked);
}

template <class Step>
void TransportActions::command(QAction& action, const char* name, const char* text, Step step) {
    action.setObjectName(QLatin1String(name));
    action.setText(QLatin1String(text));
    // Each command is an entry point: a failure inside it ends the command, not the program.
    connect(&action, &QAction::triggered, this,
            [this, step] { stopOnFailure([&] { step(transport_); }); });
}

// Where the Pause item follows the transport, with the start of a file that enables it: a
// pause shows "&Resume", playing again "Pa&use", a stop disables it. Playing without a start
// (Pause pressed while stopped plays what the engine holds) leaves it disabled.
void TransportActions::showState(PlayState state) {
    switch (state) {
    case PlayState::Playing:
        pauseItem_.setText(QStringLiteral("Pa&use"));
        break;
    case PlayState::Paused:
        pauseItem_.setText(QStringLiteral("&Resume"));
        break;
    case PlayState::Stopped:
        pauseItem_.setText(QStringLiteral("Pa&use"));
        pauseItem_.setEnabled(false);
        break;
    }
}

void TransportActions::relay(QAction& item, QAction& command) {
    connect(&item, &QAction::triggered, &command, &QAction::trigger);
    item.setEnabled(command.isEnabled());
    connect(&command, &QAction::enabledChanged, &item, &QAction::setEnabled);
}
