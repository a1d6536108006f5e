#include "settings/SkinSettings.h"

#include "companion/FailurePolicy.h"
#include "settings/SettingsContext.h"
#include "windows/SkinEngine.h"

#include <cmath>
#include <limits>

std::optional<int16_t> storedSkinIndex(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<int16_t>::min() ||
        rounded > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(rounded);
}

void SetSkinsDirectory(SettingsContext& st, const QString& path, bool selectFirst) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString folder;
    if (path != QLatin1String("Error") && !path.isEmpty()) {
        QString given = path;
        skipOnFailure([&] { folder = need(companion.oIni).GetLongPath(given); });
    }
    const bool listed = skin.SetSkinsDirectory(folder, selectFirst);
    QString recorded = listed ? path : skin.shippedSkinsFolder();
    skipOnFailure(
        [&] { st.playback.options.OptSPath = need(companion.oIni).GetShortPath(recorded); });
}

void RestoreSkin(SettingsContext& st) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString path;
    skipOnFailure([&] { path = need(companion.oIni).LoadIni("Sets", "SPath"); });
    SetSkinsDirectory(st, path, false);
    QString stored;
    skipOnFailure([&] { stored = need(companion.oIni).LoadIni("Sets", "Skin"); });
    const std::optional<int16_t> n =
        stored == QLatin1String("Error") ? int16_t(0) : storedSkinIndex(stored);
    if (!n || !skin.SelectSkin(*n))
        skin.SelectSkin(0);
    skin.ApplySelectedSkin();
}
