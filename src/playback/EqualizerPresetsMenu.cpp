/*
 * Builds the presets menu and carries out its items. The load and reset items change the equalizer
 * and then save the settings, while the save and delete items change the preset file. Questions to
 * the user go through the PresetQuestions functions, so the save steps do not depend on dialogs.
 * The connections are bound to their menu and end with it.
 */
#include "playback/EqualizerPresetsMenu.h"

#include "companion/FailurePolicy.h"
#include "playback/EqualizerPresets.h"
#include "playback/PlaybackContext.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

namespace {
// A preset's name as a menu item shows it: an "&" in the name is no shortcut.
QString itemText(const QString& name) {
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The action holds its own copy of the preset, as the user's list may be replaced while the menu
// still exists.
void addLoadItem(QMenu& menu, PlaybackContext& pb, const EqualizerPreset& preset) {
    QObject::connect(menu.addAction(itemText(preset.name)), &QAction::triggered, &menu,
                     [&pb, preset] {
                         applyPreset(pb.equalizer, preset);
                         pb.saveSettings();
                     });
}

void fillLoadMenu(QMenu& load, PlaybackContext& pb) {
    for (const EqualizerPreset& preset : EqualizerPresets::builtIn())
        addLoadItem(load, pb, preset);
    // The separator is added only when user presets follow it.
    if (!pb.equalizerPresets.user().empty())
        load.addSeparator();
    for (const EqualizerPreset& preset : pb.equalizerPresets.user())
        addLoadItem(load, pb, preset);
}

void fillDeleteMenu(QMenu& remove, PlaybackContext& pb) {
    for (const EqualizerPreset& preset : pb.equalizerPresets.user()) {
        // Copied for the action, since removing a preset replaces the list this reference points
        // into.
        const QString name = preset.name;
        QObject::connect(remove.addAction(itemText(name)), &QAction::triggered, &remove,
                         [&pb, name] {
                             warnOnFailure("delete the preset in", pb.equalizerPresets.file(),
                                           [&] { pb.equalizerPresets.remove(name); });
                         });
    }
    // With no preset of the user's there is nothing to delete, and the submenu is disabled.
    remove.setEnabled(!pb.equalizerPresets.user().empty());
}

void SavePreset(PlaybackContext& pb, const PresetQuestions& questions) {
    const std::optional<QString> asked = questions.askName();
    // Outer blanks go and inner runs shrink to one, so "  My   rock " is saved as "My rock".
    // Cancelling and a blank name both end as an empty name, which saves nothing.
    const QString name = asked ? asked->simplified() : QString();
    if (name.isEmpty())
        return;
    // Asks findUser, not find: saving as "Rock" over the built-in preset needs no confirmation,
    // since that one is not overwritten.
    if (pb.equalizerPresets.findUser(name) && !questions.confirmReplace(name))
        return;
    // The equalizer is read after the questions are answered, so the preset gets the values of
    // that moment.
    warnOnFailure("save the preset in", pb.equalizerPresets.file(),
                  [&] { pb.equalizerPresets.save(presetFrom(pb.equalizer, name)); });
}

void ResetEqualizer(Equalizer& equalizer) {
    equalizer.setPreamp(0.0);
    // The empty braces make an array of ten zeros. ON and AUTO are left alone.
    equalizer.setBands({});
}

// Both functions keep the bare pointer, so the widget has to outlive them.
PresetQuestions dialogsOver(QWidget* over) {
    return {
        .askName = [over]() -> std::optional<QString> {
            bool ok = false;
            const QString name = QInputDialog::getText(over, QStringLiteral("Save preset"),
                                                       QStringLiteral("Name of the preset:"),
                                                       QLineEdit::Normal, QString(), &ok);
            return ok ? std::optional<QString>(name) : std::nullopt;
        },
        .confirmReplace =
            [over](const QString& name) {
                return QMessageBox::question(
                           over, QStringLiteral("Save preset"),
                           QStringLiteral("A preset named \"%1\" exists. Replace it?").arg(name)) ==
                       QMessageBox::Yes;
            },
    };
}
} // namespace

// The save action keeps a copy of the questions, but pb is held by reference and has to outlive
// the menu.
void FillPresetsMenu(QMenu& menu, PlaybackContext& pb, PresetQuestions questions) {
    fillLoadMenu(*menu.addMenu(QStringLiteral("&Load")), pb);
    QObject::connect(menu.addAction(QStringLiteral("&Save preset...")), &QAction::triggered, &menu,
                     [&pb, questions] { SavePreset(pb, questions); });
    fillDeleteMenu(*menu.addMenu(QStringLiteral("&Delete preset")), pb);
    menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("&Reset")), &QAction::triggered, &menu, [&pb] {
        ResetEqualizer(pb.equalizer);
        pb.saveSettings();
    });
}

void ShowPresetsMenu(PlaybackContext& pb, QWidget* over, QPoint at) {
    // Built afresh each time: it shows the presets as they are now.
    auto* menu = new QMenu(over);
    // popup() returns at once, so the menu lives on the heap and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillPresetsMenu(*menu, pb, dialogsOver(over));
    // Without a widget to map from, the point is taken as a screen position.
    menu->popup(over ? over->mapToGlobal(at) : at);
}
