/*
 * Keeps the user's presets in memory and in an INI file, beside a fixed table of built-in ones.
 * The constructor reads the file once, and lookups then work on memory alone. Both save and remove
 * edit a copy of the list and pass it to replaceWith, which writes the file before it takes the
 * copy over, so memory never runs ahead of the disk. Names are compared without letter case
 * throughout.
 */
#include "playback/EqualizerPresets.h"

#include "companion/FailurePolicy.h"
#include "playback/EqualizerText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {
// Our own curves, bands from 60 Hz to 16 kHz. The genre names match ID3v1 genres, for AUTO.
const EqualizerPreset BuiltIn[] = {
    {QStringLiteral("Flat"), 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {QStringLiteral("Rock"), 0, {5, 3.5, -1, -2.5, -1, 2, 4, 5, 5, 5}},
    {QStringLiteral("Pop"), 0, {-1, 1.5, 3.5, 4.5, 3, 0, -1, -1, -1, -1}},
    {QStringLiteral("Jazz"), 0, {3, 2, 0, 1.5, -1, -1, 0, 2, 3, 3.5}},
    {QStringLiteral("Classical"), 0, {0, 0, 0, 0, 0, 0, -2.5, -3.5, -3.5, -4.5}},
    {QStringLiteral("Dance"), -2, {7, 5.5, 2, 0, 0, -2.5, -3, -3, 0, 0}},
    {QStringLiteral("Techno"), -2, {5, 4, 0, -3, -2.5, 0, 5, 6, 6, 5.5}},
    {QStringLiteral("Metal"), 0, {4.5, 3, 0, -2, 0, 2, 4, 4.5, 4.5, 4}},
    {QStringLiteral("Reggae"), 0, {0, 0, -0.5, -3, 0, 3.5, 3.5, 0, 0, 0}},
    {QStringLiteral("Bass boost"), -3, {7, 6, 4.5, 2, 0, 0, 0, 0, 0, 0}},
    {QStringLiteral("Treble boost"), -3, {0, 0, 0, 0, 0, 2, 5, 7, 7.5, 8}},
    // Low volume: the ear loses the lows and highs first.
    {QStringLiteral("Loudness"), -2, {6, 4.5, 1.5, 0, -1, 0, 1.5, 4, 5, 5}},
};

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Serves the built-in array and the user's vector alike; on a list that is not const the iterator
// can be written through, which save needs.
template <class Presets> auto findIn(Presets& presets, const QString& name) {
    return std::find_if(std::begin(presets), std::end(presets),
                        [&](const EqualizerPreset& p) { return sameName(p.name, name); });
}

// A value the file keeps unquoted with commas in it reads back as a list.
QString textOf(const QVariant& value) {
    // Ten gains such as "5,3.5,-1" come back from QSettings as a list of strings; joining them
    // with commas restores the text bandsFromText expects.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Each preset is a group of its own, its name a value, so that any name is kept as typed.
const QString NameKey = QStringLiteral("Name");
const QString PreampKey = QStringLiteral("Preamp");
const QString BandsKey = QStringLiteral("Bands");

std::optional<EqualizerPreset> readPreset(QSettings& file, const QString& group) {
    file.beginGroup(group);
    const QString name = textOf(file.value(NameKey)).trimmed();
    const auto preamp = gainFromText(textOf(file.value(PreampKey)));
    const auto bands = bandsFromText(textOf(file.value(BandsKey)));
    // The group is closed before any return, or the next preset's group would be opened inside
    // this one.
    file.endGroup();
    // One missing or unreadable part rejects the whole preset; no default is filled in.
    if (name.isEmpty() || !preamp || !bands)
        return std::nullopt;
    return EqualizerPreset{name, *preamp, *bands};
}

void sortByName(std::vector<EqualizerPreset>& presets) {
    std::sort(presets.begin(), presets.end(), [](const auto& a, const auto& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}
} // namespace

EqualizerPresets::EqualizerPresets(QString file) : file_(std::move(file)) {
    if (!QFileInfo::exists(file_))
        return;
    QSettings stored(file_, QSettings::IniFormat);
    // The group's own name plays no part in the preset; it serves to reach the values and to name
    // the group in the log.
    for (const QString& group : stored.childGroups()) {
        auto preset = readPreset(stored, group);
        if (!preset) {
            qCDebug(lcFailure) << "preset" << group << "of" << file_ << "passed over: unreadable";
            continue;
        }
        // Names stay unique: of two groups named "Rock" and "rock", the one read first is kept.
        if (findIn(user_, preset->name) == user_.end())
            user_.push_back(std::move(*preset));
    }
    sortByName(user_);
}

std::span<const EqualizerPreset> EqualizerPresets::builtIn() {
    return BuiltIn;
}

// The pointer leads into user_, so it holds only until the next save or remove replaces that list.
const EqualizerPreset* EqualizerPresets::findUser(const QString& name) const {
    const auto found = findIn(user_, name);
    return found == user_.end() ? nullptr : &*found;
}

const EqualizerPreset* EqualizerPresets::find(const QString& name) const {
    // Looking here first lets a user's "Rock" stand in for the built-in one, for AUTO as well.
    if (const EqualizerPreset* own = findUser(name))
        return own;
    const auto found = findIn(BuiltIn, name);
    return found == std::end(BuiltIn) ? nullptr : &*found;
}

void EqualizerPresets::save(EqualizerPreset preset) {
    std::vector<EqualizerPreset> presets = user_;
    // The whole entry is replaced, name included, so saving "ROCK" over "Rock" also changes the
    // spelling.
    if (const auto same = findIn(presets, preset.name); same != presets.end())
        *same = std::move(preset);
    else
        presets.push_back(std::move(preset));
    replaceWith(std::move(presets));
}

void EqualizerPresets::remove(const QString& name) {
    std::vector<EqualizerPreset> presets = user_;
    // When no name matches, nothing is erased and the file is rewritten with the same presets.
    std::erase_if(presets, [&](const EqualizerPreset& p) { return sameName(p.name, name); });
    replaceWith(std::move(presets));
}

void EqualizerPresets::replaceWith(std::vector<EqualizerPreset> presets) {
    sortByName(presets);
    {
        // QSettings writes the whole file to a temporary one and renames it over the old.
        QSettings stored(file_, QSettings::IniFormat);
        // Without this, going from three presets to two would leave the old Preset3 group in the
        // file, to be read again at the next start.
        stored.clear();
        for (std::size_t i = 0; i < presets.size(); ++i) {
            // Groups are numbered from 1 in sorted order, so a preset's group can change from one
            // write to the next.
            stored.beginGroup(QStringLiteral("Preset%1").arg(i + 1));
            stored.setValue(NameKey, presets[i].name);
            stored.setValue(PreampKey, gainText(presets[i].preamp));
            stored.setValue(BandsKey, bandsText(presets[i].bands));
            stored.endGroup();
        }
        // Writes now rather than at destruction, so that status() can still report a failure to
        // the caller.
        stored.sync();
        if (stored.status() != QSettings::NoError)
            throw std::runtime_error("the file could not be written");
    }
    // Reached only after a good write; the throw above leaves user_ untouched.
    user_ = std::move(presets);
}

EqualizerPreset presetFrom(const Equalizer& equalizer, const QString& name) {
    return {name, equalizer.preamp(), equalizer.bands()};
}

void applyPreset(Equalizer& equalizer, const EqualizerPreset& preset) {
    // Two setters, so listeners hear up to two changes, and none when the equalizer already holds
    // these values.
    equalizer.setPreamp(preset.preamp);
    equalizer.setBands(preset.bands);
}

QString presetsFileBeside(const QString& settingsFile) {
    // For settings in "conf/main.ini" this gives "conf/presets.ini".
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("presets.ini"));
}
