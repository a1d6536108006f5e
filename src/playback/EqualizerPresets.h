// The equalizer's presets: our built-in curves and the user's own, which are kept in
// presets.ini beside the settings file. A preset holds a preamp and ten band gains; loading
// one leaves ON and AUTO as they are.
#pragma once

#include "playback/Equalizer.h"

#include <QString>

#include <span>
#include <vector>

struct EqualizerPreset {
    QString name;
    double preamp = 0.0;
    Equalizer::Gains bands{};
};

class EqualizerPresets {
public:
    // Reads the user's presets from `file`: every preset it can read, passing over the
    // others. A missing file holds none.
    explicit EqualizerPresets(QString file);

    static std::span<const EqualizerPreset> builtIn();
    // The user's presets, by name with letter case ignored.
    const std::vector<EqualizerPreset>& user() const { return user_; }
    const QString& file() const { return file_; }

    // The preset of that name, letter case ignored: the user's before a built-in one of the
    // same name. Null when there is none.
    const EqualizerPreset* find(const QString& name) const;
    const EqualizerPreset* findUser(const QString& name) const;

    // Adds the preset, or replaces the user's preset of that name, and writes the file. When
    // the file cannot be written the presets stay as they were and this throws.
    void save(EqualizerPreset preset);
    // Removes the user's preset of that name and writes the file; same failure as save.
    void remove(const QString& name);

private:
    // Writes `presets` in place of the file, whole or not at all, then holds them.
    void replaceWith(std::vector<EqualizerPreset> presets);

    QString file_;
    std::vector<EqualizerPreset> user_;
};

// The equalizer's present values under a name.
EqualizerPreset presetFrom(const Equalizer& equalizer, const QString& name);
void applyPreset(Equalizer& equalizer, const EqualizerPreset& preset);
// The file of the user's presets beside the settings file at `settingsFile`.
QString presetsFileBeside(const QString& settingsFile);
