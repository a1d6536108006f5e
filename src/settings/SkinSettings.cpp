/*
 * Restores the skin from the two keys marked BySkinLoad, and records the skins directory in the
 * options. RestoreSkin lists the stored directory first, since an index has a meaning only within
 * that list, and then selects and applies a skin. Each read has its own guard, so a failed one
 * falls back to the default directory or to the first skin.
 */
#include "settings/SkinSettings.h"

#include "companion/FailurePolicy.h"
#include "companion/PathAdapter.h"
#include "companion/SettingsReader.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsTable.h"
#include "windows/SkinEngine.h"

void SetSkinsDirectory(SettingsContext& st, const QString& path, bool selectFirst) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString folder;
    if (!path.isEmpty())
        skipOnFailure([&] { folder = PathAdapter(need(companion.oIni)).longPath(path); });
    const bool listed = skin.SetSkinsDirectory(folder, selectFirst);
    // When the directory could not be listed, the shipped folder is recorded instead of the
    // unusable path.
    const QString recorded = listed ? path : skin.shippedSkinsFolder();
    skipOnFailure([&] {
        st.playback.options.skinsFolder = PathAdapter(need(companion.oIni)).shortPath(recorded);
    });
}

namespace {
// The two keys the skin load reads itself, as the settings table lists them.
std::optional<QString> storedFolder(clsIni& ini) {
    const SettingKey& row = settingOf(&Options::skinsFolder);
    return SettingsReader(ini).text(QLatin1String(row.section), QLatin1String(row.key));
}

std::optional<int16_t> storedIndex(clsIni& ini) {
    const SettingKey& row = settingOf(&Options::skinIndex);
    return SettingsReader(ini).roundedInteger(QLatin1String(row.section), QLatin1String(row.key));
}
} // namespace

void RestoreSkin(SettingsContext& st) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString path;
    skipOnFailure([&] { path = storedFolder(need(companion.oIni)).value_or(QString()); });
    // Does not ask for the first skin, because the stored index is selected below.
    SetSkinsDirectory(st, path, false);
    // A missing index, or one that is no number in range, selects the first skin.
    std::optional<int16_t> n;
    skipOnFailure([&] { n = storedIndex(need(companion.oIni)); });
    if (!n || !skin.SelectSkin(*n))
        skin.SelectSkin(0);
    skin.ApplySelectedSkin();
}
