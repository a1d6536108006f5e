// Every key of the settings file, once: its section and key, the live value it holds, when a
// load reads it, the options dialog's control that shows it, and what a new value sets going.
// Load, save, start-up and the options dialog's Apply all walk this table.
#pragma once

#include "companion/Options.h"

#include <QString>

#include <cstdint>
#include <span>
#include <variant>

class OptionsDialog;
class QCheckBox;
class QSlider;
struct SettingsContext;

// A value that lives in a window rather than in the options (the volume thumb, the player
// window's place), kept in the file in twips.
struct WindowValue {
    float (*get)(const SettingsContext&);
    void (*set)(SettingsContext&, float);
};

// A value that lives in an object of its own (the equalizer's), kept in the file as text.
// `set` takes a stored text and answers whether it could read it; one it cannot read leaves
// the value as it was.
struct TextValue {
    QString (*get)(const SettingsContext&);
    bool (*set)(SettingsContext&, const QString&);
};

// The live value of a key; its type decides how the stored text reads and is written.
using SettingValue = std::variant<bool Options::*, uint8_t Options::*, int16_t Options::*,
                                  QString Options::*, WindowValue, TextValue>;

// A slider shows the value plus `offset`; one the user moves to change the value live
// (`takenOnApply` false) is not read back by Apply.
struct SliderControl {
    QSlider* OptionsDialog::*slider;
    int offset = 0;
    bool takenOnApply = true;
};

using SettingControl = std::variant<std::monostate, QCheckBox * OptionsDialog::*, SliderControl>;

// Which load reads a key.
enum class SettingLoad {
    Always,       // every LoadSettings
    WhenApplying, // only the load that also restores the windows
    BySkinLoad,   // the skin load, which lists the skins folder and selects the index
};

// Read at start, before the windows are loaded: for the instance check, for the playlist of
// the command line, for the sound of its first file.
enum class StartRead { No, BeforeInstanceCheck, AfterInstanceCheck, Sound };

struct SettingChange {
    bool applying; // the load restores windows and places
    bool changed;  // the key held a value that was taken
};

struct SettingKey {
    const char* section;
    const char* key;
    SettingValue value;
    SettingControl control = {};
    SettingLoad load = SettingLoad::Always;
    StartRead atStart = StartRead::No;
    // Written only by the saves that store the skin choice.
    bool onlyWithSkin = false;
    // What the value sets going once it is loaded or taken from the dialog.
    void (*after)(SettingsContext&, SettingChange) = nullptr;
};

// In the order LoadSettings reads them: the playlist's visibility before Tray restores the
// windows with it.
std::span<const SettingKey> settingsTable();
// The row of the key that holds `value`; a value no key holds fails as a step.
const SettingKey& settingOf(QString Options::*value);
const SettingKey& settingOf(int16_t Options::*value);
