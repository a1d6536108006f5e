// The equalizer's PRESETS menu: "&Load" (the built-in presets and the user's), "&Save
// preset...", "&Delete preset" (the user's), "&Reset" (every band and the preamp to 0 dB).
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;
struct PlaybackContext;

// What the menu's items ask the user. The pop-up asks with dialogs; a test answers itself.
struct PresetQuestions {
    // The name to save the present values under; nothing when the user cancels.
    std::function<std::optional<QString>()> askName;
    // Whether the user's preset of that name is to be replaced.
    std::function<bool(const QString& name)> confirmReplace;
};

// Fills `menu` with the items, built from the presets as they are now.
void FillPresetsMenu(QMenu& menu, PlaybackContext& pb, PresetQuestions questions);
// Pops the menu up at `at`, in `over`'s coordinates; the questions are dialogs over `over`.
void ShowPresetsMenu(PlaybackContext& pb, QWidget* over, QPoint at);
