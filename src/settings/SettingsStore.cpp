#include "settings/SettingsStore.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playback/VolumeAtStart.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCheckBox>
#include <QFile>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {
const QString Sets = QStringLiteral("Sets");
const QString List = QStringLiteral("List");
constexpr int TwipsPerPixel = 15;

// Reads one boolean into its global and its check box; any other text changes neither.
std::optional<bool> loadBool(PlayerApp& app, const QString& section, const QString& key,
                             bool& global, QCheckBox* box) {
    const auto value = readBoolSetting(*app.companion.oIni, section, key);
    if (value) {
        global = *value;
        if (box)
            box->setChecked(*value);
    }
    return value;
}

void loadTop(PlayerApp& app) {
    const auto top =
        loadBool(app, Sets, QStringLiteral("Top"), app.options.OptTop, app.frmSet().chkTop);
    if (top)
        *top ? TopMostOn(app) : TopMostOff(app);
}

void loadShow(PlayerApp& app) {
    if (const auto show = loadBool(app, List, QStringLiteral("Show"), app.options.OptShow, nullptr))
        app.frmPl().setVisible(*show);
}

void loadMute(PlayerApp& app) {
    if (const auto mute =
            loadBool(app, List, QStringLiteral("Mute"), app.options.OptMute, app.frmSet().chkMute))
        app.companion.oMCI->setMute(*mute);
}

void loadStartupShortcut(PlayerApp& app, QWidget* owner) {
    const QString folder = app.companion.oFiles->SpecialFolder(7, owner);
    app.frmSet().chkStart->setChecked(QFile::exists(folder + QStringLiteral("zunovo.desktop")));
}

void loadPlaces(PlayerApp& app) {
    clsIni& ini = *app.companion.oIni;
    skipOnFailure([&] {
        if (const auto vol = readNumberSetting(ini, Sets, QStringLiteral("Vol")))
            RestoreVolume(app.playbackContext(), *vol);
    });
    PlayerWindow& player = app.frmMn();
    if (const auto x = readNumberSetting(ini, Sets, QStringLiteral("X")))
        player.move(qRound(*x / TwipsPerPixel), player.y());
    if (const auto y = readNumberSetting(ini, Sets, QStringLiteral("Y")))
        player.move(player.x(), qRound(*y / TwipsPerPixel));
}

void loadTransparency(PlayerApp& app, bool apply) {
    const QString text = app.companion.oIni->LoadIni(Sets, QStringLiteral("Trans"));
    if (const auto opacity = opacityFromSetting(text))
        app.options.OptTrans = *opacity;
    if (apply)
        skipOnFailure([&] { SetTransparency(app, app.options.OptTrans); });
    QSlider* slider = app.frmSet().sliT;
    const QSignalBlocker quiet(slider);
    slider->setValue(app.options.OptTrans - 5);
}

void loadIcon(PlayerApp& app) {
    bool ok = false;
    const int icon = app.companion.oIni->LoadIni(Sets, QStringLiteral("Icon")).trimmed().toInt(&ok);
    if (ok && icon >= INT16_MIN && icon <= INT16_MAX)
        app.options.OptIcon = static_cast<int16_t>(icon);
    QSlider* slider = app.frmSet().sliI;
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(app.options.OptIcon);
    }
    SetTrayIcon(app);
}

void loadTray(PlayerApp& app, bool apply) {
    const auto tray =
        loadBool(app, Sets, QStringLiteral("Tray"), app.options.OptTray, app.frmSet().chkMin);
    if (tray && apply)
        ShowWindows(app.frmMn(), app.frmPl(), app.options.OptShow, !*tray);
}

void loadRemainingBooleans(PlayerApp& app) {
    Options& o = app.options;
    OptionsDialog& d = app.frmSet();
    loadBool(app, Sets, QStringLiteral("Inst"), o.OptInst, d.chkInst);
    loadBool(app, List, QStringLiteral("Sort"), o.OptSort, d.chkSort);
    loadBool(app, List, QStringLiteral("Single"), o.OptSingle, d.chkSingl);
    loadBool(app, Sets, QStringLiteral("Splash"), o.OptSplash, d.chkSplash);
    loadBool(app, Sets, QStringLiteral("Graph"), o.OptGraph, d.chkGraph);
    loadBool(app, Sets, QStringLiteral("Snap"), o.OptSnap, d.chkSnap);
    loadBool(app, Sets, QStringLiteral("Assoc"), o.OptAssoc, d.chkAss);
    loadBool(app, Sets, QStringLiteral("Scroll"), o.OptScroll, d.chkScroll);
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

void LoadSettings(PlayerApp& app, bool apply, QWidget* owner) {
    Options& o = app.options;
    OptionsDialog& d = app.frmSet();
    skipOnFailure([&] { loadTop(app); });
    if (apply) {
        skipOnFailure([&] {
            const PlayerWindow& player = app.frmMn();
            app.frmPl().move(player.x() + player.width(), player.y());
        });
    }
    skipOnFailure([&] { loadShow(app); });
    skipOnFailure([&] {
        loadBool(app, List, QStringLiteral("Loop"), o.OptLoop, d.chkLoop);
        loadBool(app, List, QStringLiteral("Rand"), o.OptRand, d.chkRand);
    });
    skipOnFailure([&] { loadMute(app); });
    skipOnFailure([&] { loadBool(app, List, QStringLiteral("Dubs"), o.OptDubs, d.chkDubs); });
    skipOnFailure([&] { loadStartupShortcut(app, owner); });
    if (apply)
        skipOnFailure([&] { loadPlaces(app); });
    skipOnFailure([&] { loadTransparency(app, apply); });
    skipOnFailure([&] { loadIcon(app); });
    skipOnFailure([&] { loadTray(app, apply); });
    skipOnFailure([&] { loadRemainingBooleans(app); });
}

void SaveSettings(PlayerApp& app, bool withSkin) {
    const Options& o = app.options;
    clsIni& ini = *app.companion.oIni;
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
        put(Sets, "Vol", VolumeThumbLeft(app.playbackContext()));
        put(Sets, "X", static_cast<float>(app.frmMn().x() * TwipsPerPixel));
        put(Sets, "Y", static_cast<float>(app.frmMn().y() * TwipsPerPixel));
        put(Sets, "Trans", QString::number(o.OptTrans));
        put(Sets, "Icon", QString::number(o.OptIcon));
        if (withSkin)
            put(Sets, "Skin", QString::number(o.OptSkin));
        put(Sets, "SPath", o.OptSPath);
        // Everything above reaches the file together, or not at all.
        ini.flush();
    });
}
