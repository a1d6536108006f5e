#include "settings/SettingsStore.h"

#include "companion/FailurePolicy.h"
#include "playback/VolumeAtStart.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "skin/Twips.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"
#include "windows/SkinEngine.h"
#include "windows/WindowDrag.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {
const QString Sets = QStringLiteral("Sets");
const QString List = QStringLiteral("List");

// Reads one boolean into its global and its check box; any other text changes neither.
std::optional<bool> loadBool(SettingsContext& st, const QString& section, const QString& key,
                             bool& global, QCheckBox* box) {
    const auto value = readBoolSetting(*st.playback.companion.oIni, section, key);
    if (value) {
        global = *value;
        if (box)
            box->setChecked(*value);
    }
    return value;
}

void loadTop(SettingsContext& st) {
    const auto top = loadBool(st, Sets, QStringLiteral("Top"), st.playback.options.OptTop,
                              OptionsDialogOf(st).onTopBox);
    if (top)
        *top ? TopMostOn(st) : TopMostOff(st);
}

void loadShow(SettingsContext& st) {
    if (const auto show =
            loadBool(st, List, QStringLiteral("Show"), st.playback.options.OptShow, nullptr))
        st.playback.playlistWindow.setVisible(*show);
}

// Sets `box` too when there is one: the options dialog's, which only a full load needs.
void loadMute(SettingsContext& st, QCheckBox* box) {
    if (const auto mute =
            loadBool(st, List, QStringLiteral("Mute"), st.playback.options.OptMute, box)) {
        st.playback.transport.setMuted(*mute); // the Mute item's mark follows
    }
}

void loadVolume(SettingsContext& st) {
    if (const auto vol =
            readNumberSetting(*st.playback.companion.oIni, Sets, QStringLiteral("Vol")))
        RestoreVolume(st.playback, *vol);
}

void loadStartupShortcut(SettingsContext& st, QWidget* owner) {
    const QString folder = st.playback.companion.oFiles->SpecialFolder(7, owner);
    OptionsDialogOf(st).autostartBox->setChecked(
        QFile::exists(folder + QStringLiteral("zunovo.desktop")));
}

void loadPlaces(SettingsContext& st) {
    clsIni& ini = *st.playback.companion.oIni;
    skipOnFailure([&] { loadVolume(st); });
    PlayerWindow& player = st.playback.window;
    if (const auto x = readNumberSetting(ini, Sets, QStringLiteral("X")))
        player.move(qRound(*x / TwipsPerPixel), player.y());
    if (const auto y = readNumberSetting(ini, Sets, QStringLiteral("Y")))
        player.move(player.x(), qRound(*y / TwipsPerPixel));
}

void loadTransparency(SettingsContext& st, bool apply) {
    const QString text = st.playback.companion.oIni->LoadIni(Sets, QStringLiteral("Trans"));
    if (const auto opacity = opacityFromSetting(text))
        st.playback.options.OptTrans = *opacity;
    if (apply)
        skipOnFailure([&] { SetTransparency(st, st.playback.options.OptTrans); });
    QSlider* slider = OptionsDialogOf(st).transparencySlider;
    const QSignalBlocker quiet(slider);
    slider->setValue(st.playback.options.OptTrans - 5);
}

void loadIcon(SettingsContext& st) {
    bool ok = false;
    const int icon =
        st.playback.companion.oIni->LoadIni(Sets, QStringLiteral("Icon")).trimmed().toInt(&ok);
    if (ok && icon >= INT16_MIN && icon <= INT16_MAX)
        st.playback.options.OptIcon = static_cast<int16_t>(icon);
    QSlider* slider = OptionsDialogOf(st).trayIconSlider;
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(st.playback.options.OptIcon);
    }
    SetTrayIcon(st);
}

void loadTray(SettingsContext& st, bool apply) {
    const auto tray = loadBool(st, Sets, QStringLiteral("Tray"), st.playback.options.OptTray,
                               OptionsDialogOf(st).startMinimizedBox);
    if (tray && apply)
        ShowWindows(st.playback.window, st.playback.playlistWindow, st.playback.options.OptShow,
                    !*tray);
}

void loadRemainingBooleans(SettingsContext& st) {
    Options& o = st.playback.options;
    OptionsDialog& d = OptionsDialogOf(st);
    loadBool(st, Sets, QStringLiteral("Inst"), o.OptInst, d.instancesBox);
    loadBool(st, List, QStringLiteral("Sort"), o.OptSort, d.sortBox);
    loadBool(st, List, QStringLiteral("Single"), o.OptSingle, d.singleClickBox);
    loadBool(st, Sets, QStringLiteral("Splash"), o.OptSplash, d.splashBox);
    loadBool(st, Sets, QStringLiteral("Graph"), o.OptGraph, d.exitEffectBox);
    loadBool(st, Sets, QStringLiteral("Snap"), o.OptSnap, d.snapBox);
    loadBool(st, Sets, QStringLiteral("Assoc"), o.OptAssoc, d.associateBox);
    loadBool(st, Sets, QStringLiteral("Scroll"), o.OptScroll, d.scrollTitleBox);
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

std::optional<bool> readBoolSetting(clsIni& ini, const QString& section, const QString& key) {
    const QString text = ini.LoadIni(section, key);
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<float> readNumberSetting(clsIni& ini, const QString& section, const QString& key) {
    bool ok = false;
    const float value = ini.LoadIni(section, key).trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

std::optional<uint8_t> opacityFromSetting(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    const long rounded = ok && std::isfinite(value) ? std::lround(value) : 0;
    if (rounded == 0 || rounded > 255)
        return uint8_t{255};
    if (rounded < 0)
        return std::nullopt;
    return static_cast<uint8_t>(rounded);
}

void LoadSettings(SettingsContext& st, bool apply, QWidget* owner) {
    Options& o = st.playback.options;
    OptionsDialog& d = OptionsDialogOf(st);
    skipOnFailure([&] { loadTop(st); });
    if (apply) {
        skipOnFailure([&] { DockPlaylist(st.playback.window, st.playback.playlistWindow); });
    }
    skipOnFailure([&] { loadShow(st); });
    skipOnFailure([&] {
        loadBool(st, List, QStringLiteral("Loop"), o.OptLoop, d.repeatBox);
        loadBool(st, List, QStringLiteral("Rand"), o.OptRand, d.shuffleBox);
    });
    skipOnFailure([&] { loadMute(st, OptionsDialogOf(st).muteBox); });
    skipOnFailure([&] { loadBool(st, List, QStringLiteral("Dubs"), o.OptDubs, d.doublesBox); });
    skipOnFailure([&] { loadStartupShortcut(st, owner); });
    if (apply)
        skipOnFailure([&] { loadPlaces(st); });
    skipOnFailure([&] { loadTransparency(st, apply); });
    skipOnFailure([&] { loadIcon(st); });
    skipOnFailure([&] { loadTray(st, apply); });
    skipOnFailure([&] { loadRemainingBooleans(st); });
}

void LoadSoundSettings(SettingsContext& st) {
    skipOnFailure([&] { loadVolume(st); });
    skipOnFailure([&] { loadMute(st, nullptr); });
}

void SaveSettings(SettingsContext& st, bool withSkin) {
    const Options& o = st.playback.options;
    clsIni& ini = *st.playback.companion.oIni;
    stopOnFailure([&] {
        const auto put = [&](const QString& section, const char* key, const QVariant& value) {
            ini.saveini(section, QLatin1String(key), value);
        };
        put(Sets, "Top", boolText(o.OptTop));
        put(Sets, "Inst", boolText(o.OptInst));
        put(Sets, "Snap", boolText(o.OptSnap));
        put(Sets, "Graph", boolText(o.OptGraph));
        put(List, "Sort", boolText(o.OptSort));
        put(List, "Single", boolText(o.OptSingle));
        put(Sets, "Splash", boolText(o.OptSplash));
        put(Sets, "Assoc", boolText(o.OptAssoc));
        put(List, "Show", boolText(o.OptShow));
        put(List, "Loop", boolText(o.OptLoop));
        put(List, "Rand", boolText(o.OptRand));
        put(List, "Mute", boolText(o.OptMute));
        put(List, "Dubs", boolText(o.OptDubs));
        put(Sets, "Tray", boolText(o.OptTray));
        put(Sets, "Scroll", boolText(o.OptScroll));
        put(Sets, "Vol", VolumeThumbLeft(st.playback));
        put(Sets, "X", static_cast<float>(st.playback.window.x() * TwipsPerPixel));
        put(Sets, "Y", static_cast<float>(st.playback.window.y() * TwipsPerPixel));
        put(Sets, "Trans", QString::number(o.OptTrans));
        put(Sets, "Icon", QString::number(o.OptIcon));
        // The skin index is the catalogue's selection, which the skin browser's list shows.
        st.playback.options.OptSkin = st.playback.skin.catalogue().selected();
        if (withSkin)
            put(Sets, "Skin", QString::number(o.OptSkin));
        put(Sets, "SPath", o.OptSPath);
        // Everything above reaches the file together, or not at all.
        ini.flush();
    });
}
