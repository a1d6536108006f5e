#include "settings/SettingsTable.h"

#include "companion/CompanionObjects.h"
#include "playback/VolumeAtStart.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "skin/Twips.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <array>

namespace {
void applyTopMost(SettingsContext& st, SettingChange change) {
    if (change.changed)
        st.playback.options.OptTop ? TopMostOn(st) : TopMostOff(st);
}

void applyPlaylistShown(SettingsContext& st, SettingChange change) {
    if (change.changed)
        st.playback.playlistWindow.setVisible(st.playback.options.OptShow);
}

void applyMute(SettingsContext& st, SettingChange change) {
    if (!change.changed)
        return;
    st.playback.transport.setMuted(st.playback.options.OptMute); // the Mute item's mark follows
}

// Runs whether or not the key held a number: a kept opacity is applied too.
void applyOpacity(SettingsContext& st, SettingChange change) {
    if (change.applying)
        SetTransparency(st, st.playback.options.OptTrans);
}

void applyTrayIcon(SettingsContext& st, SettingChange) {
    SetTrayIcon(st);
}

void applyStartMinimized(SettingsContext& st, SettingChange change) {
    if (change.changed && change.applying)
        ShowWindows(st.playback.window, st.playback.playlistWindow, st.playback.options.OptShow,
                    !st.playback.options.OptTray);
}

float volumeThumb(const SettingsContext& st) {
    return VolumeThumbLeft(st.playback);
}

void restoreVolume(SettingsContext& st, float twips) {
    RestoreVolume(st.playback, twips);
}

float playerLeft(const SettingsContext& st) {
    return static_cast<float>(st.playback.window.x() * TwipsPerPixel);
}

void movePlayerLeft(SettingsContext& st, float twips) {
    PlayerWindow& player = st.playback.window;
    player.move(qRound(twips / TwipsPerPixel), player.y());
}

float playerTop(const SettingsContext& st) {
    return static_cast<float>(st.playback.window.y() * TwipsPerPixel);
}

void movePlayerTop(SettingsContext& st, float twips) {
    PlayerWindow& player = st.playback.window;
    player.move(player.x(), qRound(twips / TwipsPerPixel));
}

using D = OptionsDialog;
using L = SettingLoad;
using S = StartRead;

const std::array<SettingKey, 22> Table{{
    {.section = "Sets",
     .key = "Top",
     .value = &Options::OptTop,
     .control = &D::onTopBox,
     .after = applyTopMost},
    {.section = "List", .key = "Show", .value = &Options::OptShow, .after = applyPlaylistShown},
    {.section = "List", .key = "Loop", .value = &Options::OptLoop, .control = &D::repeatBox},
    {.section = "List", .key = "Rand", .value = &Options::OptRand, .control = &D::shuffleBox},
    {.section = "List",
     .key = "Mute",
     .value = &Options::OptMute,
     .control = &D::muteBox,
     .atStart = S::Sound,
     .after = applyMute},
    {.section = "List",
     .key = "Dubs",
     .value = &Options::OptDubs,
     .control = &D::doublesBox,
     .atStart = S::AfterInstanceCheck},
    {.section = "Sets",
     .key = "Vol",
     .value = WindowValue{volumeThumb, restoreVolume},
     .load = L::WhenApplying,
     .atStart = S::Sound},
    {.section = "Sets",
     .key = "X",
     .value = WindowValue{playerLeft, movePlayerLeft},
     .load = L::WhenApplying},
    {.section = "Sets",
     .key = "Y",
     .value = WindowValue{playerTop, movePlayerTop},
     .load = L::WhenApplying},
    // The slider runs 0 to 250 for opacities 5 to 255.
    {.section = "Sets",
     .key = "Trans",
     .value = &Options::OptTrans,
     .control = SliderControl{&D::transparencySlider, -5},
     .after = applyOpacity},
    {.section = "Sets",
     .key = "Icon",
     .value = &Options::OptIcon,
     .control = SliderControl{&D::trayIconSlider, 0, false},
     .after = applyTrayIcon},
    {.section = "Sets",
     .key = "Tray",
     .value = &Options::OptTray,
     .control = &D::startMinimizedBox,
     .after = applyStartMinimized},
    {.section = "Sets",
     .key = "Inst",
     .value = &Options::OptInst,
     .control = &D::instancesBox,
     .atStart = S::BeforeInstanceCheck},
    {.section = "List",
     .key = "Sort",
     .value = &Options::OptSort,
     .control = &D::sortBox,
     .atStart = S::AfterInstanceCheck},
    {.section = "List",
     .key = "Single",
     .value = &Options::OptSingle,
     .control = &D::singleClickBox},
    {.section = "Sets",
     .key = "Splash",
     .value = &Options::OptSplash,
     .control = &D::splashBox,
     .atStart = S::BeforeInstanceCheck},
    {.section = "Sets", .key = "Graph", .value = &Options::OptGraph, .control = &D::exitEffectBox},
    {.section = "Sets", .key = "Snap", .value = &Options::OptSnap, .control = &D::snapBox},
    {.section = "Sets", .key = "Assoc", .value = &Options::OptAssoc, .control = &D::associateBox},
    {.section = "Sets",
     .key = "Scroll",
     .value = &Options::OptScroll,
     .control = &D::scrollTitleBox},
    {.section = "Sets",
     .key = "Skin",
     .value = &Options::OptSkin,
     .load = L::BySkinLoad,
     .onlyWithSkin = true},
    {.section = "Sets", .key = "SPath", .value = &Options::OptSPath, .load = L::BySkinLoad},
}};
} // namespace

std::span<const SettingKey> settingsTable() {
    return Table;
}
