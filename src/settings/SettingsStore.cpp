/*
 * Carries each setting between the stored settings, the live options and the options dialog by
 * walking the settings table. A full load reads a key into its live value, runs the row's
 * follow-up action and then updates the control; a save turns the live values back into stored
 * form and flushes once. Apply goes from the controls to the live values and writes nothing to the
 * file itself. A row's value and control are variants, so each step picks its behaviour by their
 * type. Saves are held back until a load with `apply` has cleared handOverPending.
 */
#include "settings/SettingsStore.h"

#include "companion/FailurePolicy.h"
#include "companion/SettingsReader.h"
#include "companion/ShellAdapter.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"
#include "windows/WindowDrag.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardPaths>

#include <cmath>
#include <vector>

namespace {
// Joins several lambdas into one callable, so that std::visit picks the one that fits the
// alternative held. An alternative that no lambda accepts is a compile error, which points to the
// visits that need extending when a variant grows.
template <class... F> struct Overloaded : F... { using F::operator()...; };
// Not every compiler deduces the aggregate's arguments by itself.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Reads the key into its live value; whether it held a value that was taken.
bool loadValue(SettingsContext& st, const SettingKey& row) {
    const SettingsReader reader(need(st.playback.companion.oIni));
    const QString section = QLatin1String(row.section);
    const QString key = QLatin1String(row.key);
    Options& o = st.playback.options;
    const auto take = [](auto& live, const auto& read) {
        if (read)
            live = *read;
        return read.has_value();
    };
    return std::visit(
        Overloaded{
            [&](bool Options::*v) { return take(o.*v, reader.boolean(section, key)); },
            [&](uint8_t Options::*v) {
                // Read as text, because opacityFromSetting has an answer for missing text too:
                // 255, which counts as taken. A negative number is what counts as not taken.
                return take(o.*v, opacityFromSetting(reader.text(section, key)));
            },
            [&](int16_t Options::*v) { return take(o.*v, reader.integer(section, key)); },
            [&](QString Options::*v) { return take(o.*v, reader.text(section, key)); },
            [&](const WindowValue& v) {
                const auto read = reader.number(section, key);
                if (read)
                    v.set(st, *read);
                return read.has_value();
            },
            [&](const TextValue& v) {
                const auto read = reader.text(section, key);
                return read && v.set(st, *read);
            },
        },
        row.value);
}

// A box shows only a value that was read: any other text leaves it as it is. A slider always
// shows the live value, read or kept.
void showInDialog(SettingsContext& st, const SettingKey& row, bool changed) {
    const Options& o = st.playback.options;
    std::visit(
        Overloaded{
            [](std::monostate) {},
            [&](QCheckBox* OptionsDialog::*box) {
                if (changed)
                    (OptionsDialogOf(st).*box)->setChecked(o.*std::get<bool Options::*>(row.value));
            },
            [&](const SliderControl& c) {
                QSlider* slider = OptionsDialogOf(st).*c.slider;
                // For opacity 255 and offset -5 the slider is set to 250.
                const int value =
                    std::visit(Overloaded{[&](uint8_t Options::*v) { return int(o.*v); },
                                          [&](int16_t Options::*v) { return int(o.*v); },
                                          [](const auto&) { return 0; }},
                               row.value);
                // Without the blocker, setValue would emit valueChanged and run whatever is
                // connected to the slider, as if the user had moved it.
                const QSignalBlocker quiet(slider);
                slider->setValue(value + c.offset);
            },
        },
        row.control);
}

// The action runs before the control is updated, so the dialog shows the value as the action left
// it. The action has a guard of its own: when it fails, the control is still updated, whereas a
// failure in loadValue skips both.
void loadKey(SettingsContext& st, const SettingKey& row, bool apply) {
    const bool changed = loadValue(st, row);
    if (row.after)
        skipOnFailure([&] { row.after(st, {apply, changed}); });
    showInDialog(st, row, changed);
}

void loadStartupShortcut(SettingsContext& st, QWidget* owner) {
    // The file name is appended without a separator, so the folder text has to end in one.
    const QString folder = ShellAdapter(need(st.playback.companion.oFiles)).startupFolder(owner);
    OptionsDialogOf(st).autostartBox->setChecked(
        QFile::exists(folder + QStringLiteral("zunovo.desktop")));
}

// Whether the control stands for its key when the dialog's settings are taken.
bool takeFromDialog(SettingsContext& st, const SettingKey& row) {
    Options& o = st.playback.options;
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [&](QCheckBox* OptionsDialog::*box) {
                              o.*std::get<bool Options::*>(row.value) =
                                  (OptionsDialogOf(st).*box)->isChecked();
                              return true;
                          },
                          [&](const SliderControl& c) {
                              if (!c.takenOnApply)
                                  return false;
                              // Undoes the offset that showInDialog added: slider 250 with offset
                              // -5 gives 255. A slider taken here has to stand for a uint8_t
                              // value, or std::get throws.
                              const int value = (OptionsDialogOf(st).*c.slider)->value() - c.offset;
                              o.*std::get<uint8_t Options::*>(row.value) =
                                  static_cast<uint8_t>(value);
                              return true;
                          },
                      },
                      row.control);
}

// The form the file stores: booleans as "true"/"false", numbers as decimal text, places in
// twips as single-precision numbers.
QVariant storedForm(const SettingsContext& st, const SettingKey& row) {
    const Options& o = st.playback.options;
    return std::visit(Overloaded{
                          [&](bool Options::*v) {
                              return QVariant(o.*v ? QStringLiteral("true")
                                                   : QStringLiteral("false"));
                          },
                          [&](uint8_t Options::*v) { return QVariant(QString::number(o.*v)); },
                          [&](int16_t Options::*v) { return QVariant(QString::number(o.*v)); },
                          [&](QString Options::*v) { return QVariant(o.*v); },
                          [&](const WindowValue& v) { return QVariant(v.get(st)); },
                          [&](const TextValue& v) { return QVariant(v.get(st)); },
                      },
                      row.value);
}
} // namespace

std::optional<uint8_t> opacityFromSetting(const std::optional<QString>& text) {
    bool ok = false;
    const double value = text ? text->trimmed().toDouble(&ok) : 0.0;
    // "127.6" gives 128, "0.4" and "300" give 255, and "-3" gives nothing. Infinity and NaN parse
    // as numbers but have no defined result in std::lround, so they become 0 here and end at 255.
    const long rounded = ok && std::isfinite(value) ? std::lround(value) : 0;
    if (rounded == 0 || rounded > 255)
        return uint8_t{255};
    if (rounded < 0)
        return std::nullopt;
    return static_cast<uint8_t>(rounded);
}

void LoadSettings(SettingsContext& st, bool apply, QWidget* owner) {
    if (apply)
        skipOnFailure([&] { DockPlaylist(st.playback.window, st.playback.playlistWindow); });
    for (const SettingKey& row : settingsTable()) {
        // Rows marked BySkinLoad match neither case; RestoreSkin reads them.
        const bool read =
            row.load == SettingLoad::Always || (row.load == SettingLoad::WhenApplying && apply);
        // Each key has its own guard, so one that fails does not keep the later ones from loading.
        if (read)
            skipOnFailure([&] { loadKey(st, row, apply); });
    }
    // There is no key for this one: the desktop entry in the autostart folder is the setting.
    skipOnFailure([&] { loadStartupShortcut(st, owner); });
    // Reached even when some keys failed to load; from here on SaveSettings writes.
    if (apply)
        st.handOverPending = false;
}

// The row's `load` plays no part here: Vol is marked WhenApplying and is still read for
// StartRead::Sound.
void LoadStartSettings(SettingsContext& st, StartRead moment) {
    for (const SettingKey& row : settingsTable()) {
        if (row.atStart != moment)
            continue;
        skipOnFailure([&] {
            const bool changed = loadValue(st, row);
            if (row.after)
                row.after(st, {false, changed});
        });
    }
}

void LoadSoundSettings(SettingsContext& st) {
    LoadStartSettings(st, StartRead::Sound);
}

QString settingsFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("zunovo/zunovo.ini"));
}

void SaveSettings(SettingsContext& st, bool withSkin) {
    // A save this early would replace stored values with live ones that the applying load has not
    // filled in yet.
    if (st.handOverPending) {
        qCDebug(lcFailure) << "no save before the hand-over: the stored settings are kept";
        return;
    }
    warnOnFailure("save the settings", settingsFilePath(), [&] {
        clsIni& ini = need(st.playback.companion.oIni);
        // The skin index is the catalogue's selection, which the skin browser's list shows.
        st.playback.options.skinIndex = st.playback.skin.catalogue().selected();
        // Without `withSkin` the Skin row is passed over, so the stored index stays as it was even
        // though the live skinIndex has just been updated.
        for (const SettingKey& row : settingsTable())
            if (withSkin || !row.onlyWithSkin)
                ini.saveini(QLatin1String(row.section), QLatin1String(row.key),
                            storedForm(st, row));
        // Everything above reaches the file together, or not at all.
        ini.flush();
    });
}

void TakeDialogSettings(SettingsContext& st) {
    // All controls are read before the first action runs, so an action that looks at several
    // options sees their new values. Each taken row reports `changed`, whether or not its value
    // differs from before.
    std::vector<const SettingKey*> taken;
    for (const SettingKey& row : settingsTable())
        if (takeFromDialog(st, row))
            taken.push_back(&row);
    for (const SettingKey* row : taken)
        if (row->after)
            row->after(st, {false, true});
}
