#include "settings/SkinSettings.h"

#include "companion/FailurePolicy.h"
#include "companion/SettingsReader.h"
#include "settings/SettingsContext.h"
#include "windows/SkinEngine.h"

void SetSkinsDirectory(SettingsContext& st, const QString& path, bool selectFirst) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString folder;
    if (!path.isEmpty()) {
        QString given = path;
        skipOnFailure([&] { folder = need(companion.oIni).GetLongPath(given); });
    }
    const bool listed = skin.SetSkinsDirectory(folder, selectFirst);
    QString recorded = listed ? path : skin.shippedSkinsFolder();
    skipOnFailure(
        [&] { st.playback.options.skinsFolder = need(companion.oIni).GetShortPath(recorded); });
}

void RestoreSkin(SettingsContext& st) {
    Companion& companion = st.playback.companion;
    SkinEngine& skin = st.playback.skin;
    QString path;
    skipOnFailure([&] {
        path = SettingsReader(need(companion.oIni)).text("Sets", "SPath").value_or(QString());
    });
    SetSkinsDirectory(st, path, false);
    // A missing index, or one that is no number in range, selects the first skin.
    std::optional<int16_t> n;
    skipOnFailure([&] { n = SettingsReader(need(companion.oIni)).roundedInteger("Sets", "Skin"); });
    if (!n || !skin.SelectSkin(*n))
        skin.SelectSkin(0);
    skin.ApplySelectedSkin();
}
