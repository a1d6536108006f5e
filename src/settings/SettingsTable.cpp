/*
 * Ties each stored key to the live value it stands for, and gives some rows a follow-up that
 * carries a newly taken value into the windows, the sound or the tray. Plain options are reached
 * through pointers to members of Options; volume and window place go through getter and setter
 * pairs, the equalizer and visualizer through text accessors. Code that loads or saves gets the
 * rows from settingsTable() and walks them in order, while settingOf() finds one row by its
 * member. The follow-ups read the option from the context, so it must be assigned before they run.
 */
#include "settings/SettingsTable.h"

#include "companion/CompanionObjects.h"
#include "companion/FailurePolicy.h"
#include "playback/DoubleSize.h"
#include "playback/VolumeAtStart.h"
#include "settings/EqualizerSettings.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "settings/VisualizerSettings.h"
#include "skin/Twips.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <array>

namespace {
// Here `changed` means that a value was taken, not that it differs from the old one, so the flag
// may be set again to what it already is. With no value taken, the window is left alone.
void applyTopMost(SettingsContext& st, SettingChange change) {
    if (change.changed)
        st.playback.options.alwaysOnTop ? TopMostOn(st) : TopMostOff(st);
}

void applyDoubleSize(SettingsContext& st, SettingChange change) {
    if (change.changed)
        ApplyDoubleSize(st.playback);
}

void applyPlaylistShown(SettingsContext& st, SettingChange change) {
    if (change.changed)
        st.playback.playlistWindow.setVisible(st.playback.options.showPlaylist);
}

// Works from options.muted, which holds the new value by now; without a taken value the transport
// keeps its present state.
void applyMute(SettingsContext& st, SettingChange change) {
    if (!change.changed)
        return;
    st.playback.transport.setMuted(st.playback.options.muted); // the Mute item's mark follows
}

// Runs whether or not the key held a number: a kept opacity is applied too.
void applyOpacity(SettingsContext& st, SettingChange change) {
    // When `applying` is false, the option alone has been updated and the windows keep their
    // present opacity.
    if (change.applying)
        SetTransparency(st, st.playback.options.opacity);
}

// Ignores both flags, so the icon is set on every run, even when the key held no usable value.
void applyTrayIcon(SettingsContext& st, SettingChange) {
    SetTrayIcon(st);
}

// Needs both flags: a load that does not restore windows must not show or hide them. The last
// argument is the option inverted, so a stored startMinimized of true passes false. showPlaylist
// must already be loaded, hence the row's place after List/Show.
void applyStartMinimized(SettingsContext& st, SettingChange change) {
    if (change.changed && change.applying)
        ShowWindows(st.playback.window, st.playback.playlistWindow,
                    st.playback.options.showPlaylist, !st.playback.options.startMinimized);
}

float volumeThumb(const SettingsContext& st) {
    return VolumeThumbLeft(st.playback);
}

void restoreVolume(SettingsContext& st, float twips) {
    RestoreVolume(st.playback, twips);
}

// Qt's x() and move() both count any window frame, so a place that is saved and restored does not
// drift.
float playerLeft(const SettingsContext& st) {
    return static_cast<float>(st.playback.window.x() * TwipsPerPixel);
}

// Rounds to the nearest whole pixel and keeps the current y, so X and Y restore independently: if
// one key is missing, that axis stays where it is.
void movePlayerLeft(SettingsContext& st, float twips) {
    PlayerWindow& player = st.playback.window;
    player.move(qRound(twips / TwipsPerPixel), player.y());
}

float playerTop(const SettingsContext& st) {
    return static_cast<float>(st.playback.window.y() * TwipsPerPixel);
}

// The X row comes earlier, so player.x() is by now the restored one and both coordinates end up in
// place.
void movePlayerTop(SettingsContext& st, float twips) {
    PlayerWindow& player = st.playback.window;
    player.move(player.x(), qRound(twips / TwipsPerPixel));
}

using D = OptionsDialog;
using L = SettingLoad;
using S = StartRead;

// Keep the size equal to the number of rows: one row fewer would still compile and leave a last
// entry whose section and key are null. Designated fields must follow the order in which
// SettingKey declares them. A key is unique only with its section, as "Show" appears under both
// List and Equalizer. Some rows call functions, so the table may be filled during static
// initialization; static objects in other source files must not rely on it while they are
// constructed.
const std::array<SettingKey, 33> Table{{
    {.section = "Sets",
     .key = "Top",
     .value = &Options::alwaysOnTop,
     .control = &D::onTopBox,
     .after = applyTopMost},
    // Before Tray shows the windows, so that they appear at their size.
    {.section = "Sets", .key = "Double", .value = &Options::doubleSize, .after = applyDoubleSize},
    {.section = "List",
     .key = "Show",
     .value = &Options::showPlaylist,
     .after = applyPlaylistShown},
    // Read before a file of the command line plays, as the sound is: a first track that ends
    // before the hand-over goes on by the stored repeat and shuffle.
    {.section = "List",
     .key = "Loop",
     .value = &Options::repeat,
     .control = &D::repeatBox,
     .atStart = S::Sound},
    {.section = "List",
     .key = "Rand",
     .value = &Options::shuffle,
     .control = &D::shuffleBox,
     .atStart = S::Sound},
    {.section = "List",
     .key = "Mute",
     .value = &Options::muted,
     .control = &D::muteBox,
     .atStart = S::Sound,
     .after = applyMute},
    {.section = "List",
     .key = "Dubs",
     .value = &Options::removeDuplicates,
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
     .value = &Options::opacity,
     .control = SliderControl{&D::transparencySlider, -5},
     .after = applyOpacity},
    {.section = "Sets",
     .key = "Icon",
     .value = &Options::trayIcon,
     .control = SliderControl{&D::trayIconSlider, 0, false},
     .after = applyTrayIcon},
    {.section = "Sets",
     .key = "Tray",
     .value = &Options::startMinimized,
     .control = &D::startMinimizedBox,
     .after = applyStartMinimized},
    {.section = "Sets",
     .key = "Inst",
     .value = &Options::allowSecondInstance,
     .control = &D::instancesBox,
     .atStart = S::BeforeInstanceCheck},
    {.section = "List",
     .key = "Sort",
     .value = &Options::sortOnLoad,
     .control = &D::sortBox,
     .atStart = S::AfterInstanceCheck},
    // Read at start too: the command line's files are titled by it.
    {.section = "List",
     .key = "TagTitles",
     .value = &Options::tagTitles,
     .control = &D::tagTitlesBox,
     .atStart = S::AfterInstanceCheck},
    {.section = "List",
     .key = "Single",
     .value = &Options::singleClickPlays,
     .control = &D::singleClickBox},
    {.section = "Sets",
     .key = "Splash",
     .value = &Options::showSplash,
     .control = &D::splashBox,
     .atStart = S::BeforeInstanceCheck},
    {.section = "Sets",
     .key = "Graph",
     .value = &Options::exitEffect,
     .control = &D::exitEffectBox},
    {.section = "Sets", .key = "Snap", .value = &Options::snapToEdges, .control = &D::snapBox},
    {.section = "Sets",
     .key = "Assoc",
     .value = &Options::associateOnStart,
     .control = &D::associateBox},
    {.section = "Sets",
     .key = "Scroll",
     .value = &Options::scrollTitle,
     .control = &D::scrollTitleBox},
    {.section = "Sets",
     .key = "Skin",
     .value = &Options::skinIndex,
     .load = L::BySkinLoad,
     .onlyWithSkin = true},
    {.section = "Sets", .key = "SPath", .value = &Options::skinsFolder, .load = L::BySkinLoad},
    {.section = "Sets", .key = "TimeLeft", .value = &Options::timeLeft},
    // The equalizer window follows Show as it appears. The sound's keys are read before a
    // file of the command line plays, so that it is heard through the stored curve (and AUTO
    // can pick its preset) from its first sample.
    {.section = "Equalizer", .key = "Show", .value = &Options::equalizerShown},
    {.section = "Equalizer", .key = "On", .value = equalizerSettings::on(), .atStart = S::Sound},
    {.section = "Equalizer",
     .key = "Auto",
     .value = equalizerSettings::autoLoad(),
     .atStart = S::Sound},
    {.section = "Equalizer",
     .key = "Preamp",
     .value = equalizerSettings::preamp(),
     .atStart = S::Sound},
    {.section = "Equalizer",
     .key = "Bands",
     .value = equalizerSettings::bands(),
     .atStart = S::Sound},
    {.section = "Visualizer", .key = "Mode", .value = visualizerSettings::mode()},
    {.section = "Visualizer", .key = "Peaks", .value = visualizerSettings::peaks()},
    {.section = "Visualizer", .key = "Falloff", .value = visualizerSettings::falloff()},
}};
} // namespace

// The span views the static table without copying it, so it and references to its rows stay valid
// until the program ends.
std::span<const SettingKey> settingsTable() {
    return Table;
}

namespace {
// Finds the row by comparing member pointers, not key names. For &Options::skinsFolder, rows
// holding another type are passed over, other text members compare unequal, and the SPath row is
// returned.
template <class Member> const SettingKey& rowHolding(Member value) {
    for (const SettingKey& row : Table) {
        // Null when the row's variant holds another type, so it is tested before the comparison.
        const Member* held = std::get_if<Member>(&row.value);
        if (held && *held == value)
            return row;
    }
    // A reference cannot express "not found". Removing a row whose member is still asked for
    // compiles, and shows up here at run time.
    throw StepFailed();
}
} // namespace

// The member's type selects the overload; another type needs its own overload, and must be one of
// SettingValue's alternatives.
const SettingKey& settingOf(QString Options::*value) {
    return rowHolding(value);
}

const SettingKey& settingOf(int16_t Options::*value) {
    return rowHolding(value);
}
