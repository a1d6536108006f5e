/*
 * These functions carry out what the options dialog's controls ask for, working on the live
 * options, the player windows and the companion objects in the context. Opening fills the dialog
 * before showing it; applying goes the other way, from controls to options to the settings file.
 * Work that can fail runs inside skipOnFailure or stopOnFailure where the rest must go on. The
 * dialog is fetched through OptionsDialogOf, which makes one if none exists.
 */
#include "settings/OptionsActions.h"

#include "companion/AssociationAdapter.h"
#include "companion/FailurePolicy.h"
#include "companion/FileTypes.h"
#include "companion/ShellAdapter.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "settings/TrayIconImages.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

void OpenOptions(SettingsContext& st) {
    OptionsDialog& dialog = OptionsDialogOf(st);
    // The row number is the count before adding plus one, so the first row reads "1. " and the
    // version.
    dialog.pluginsList->addItem(QStringLiteral("%1. %2")
                                    .arg(dialog.pluginsList->count() + 1)
                                    .arg(need(st.playback.companion.oFiles).version()));
    dialog.trayIconPicture->setPixmap(st.playback.window.windowIcon().pixmap(32, 32));
    // The dialog disables the player windows while it is shown.
    ShowWindows(st.playback.window, st.playback.playlistWindow, st.playback.options.showPlaylist,
                true);
    LoadSettings(st, false, &dialog);
    skipOnFailure([&] {
        need(st.playback.companion.oGraph).Ontop(&dialog, st.playback.options.alwaysOnTop);
    });
    dialog.show();
}

void ApplyOptions(SettingsContext& st) {
    OptionsDialog& dialog = OptionsDialogOf(st);
    Companion& c = st.playback.companion;
    // The steps depend on their order: the controls are taken first, so that a failure at the
    // shortcut finds the new settings already in the options for the save below.
    const bool applied = stopOnFailure([&] {
        TakeDialogSettings(st);
        if (dialog.autostartBox->isChecked())
            need(c.oFiles).CreateShortcut(st.appFolder, st.exeName, &st.playback.window);
        else
            need(c.oFiles).CheckCut(&st.playback.window);
        SaveSettings(st, false);
        SetTransparency(st, st.playback.options.opacity);
    });
    // Whatever was set before a failure is still stored.
    if (!applied)
        SaveSettings(st, false);
}

// Level 0 sets both windows to 255 and stores 255 as the option; level 200 is used as it is and
// nothing is stored. ApplyOptions passes the option itself by reference, so there `level` changes
// along with it.
void SetTransparency(SettingsContext& st, uint8_t& level) {
    clsGraph& graph = need(st.playback.companion.oGraph);
    const uint8_t opacity = level == 0 ? 255 : level;
    // Not the equalizer window: an opacity set while it is hidden makes its native window,
    // and the window manager then maps it where it was at that moment, not docked.
    for (QWidget* window : {static_cast<QWidget*>(&st.playback.window),
                            static_cast<QWidget*>(&st.playback.playlistWindow)})
        graph.SetLayered(window, opacity);
    if (level == 0)
        st.playback.options.opacity = 255;
}

namespace {
// Unlike the opacity, this takes in the equalizer window, and the options dialog too, which would
// otherwise fall behind player windows kept on top.
void setTopMost(SettingsContext& st, bool onTop) {
    clsGraph& graph = need(st.playback.companion.oGraph);
    for (QWidget* window : {static_cast<QWidget*>(&st.playback.window),
                            static_cast<QWidget*>(&st.playback.playlistWindow),
                            static_cast<QWidget*>(&st.playback.equalizerWindow)})
        graph.Ontop(window, onTop);
    graph.Ontop(&OptionsDialogOf(st), onTop);
}
} // namespace

void TopMostOn(SettingsContext& st) {
    setTopMost(st, true);
}

void TopMostOff(SettingsContext& st) {
    setTopMost(st, false);
}

void SetTrayIcon(SettingsContext& st) {
    const QIcon icon = trayIconPicture(st.playback.options.trayIcon);
    // OpenOptions draws its preview from this window icon, so the two agree when the dialog is
    // next opened.
    st.playback.window.setWindowIcon(icon);
    need(st.playback.companion.oTray).changetrayicon(icon);
    OptionsDialogOf(st).trayIconPicture->setPixmap(icon.pixmap(32, 32));
}

void SelectAllTypes(OptionsDialog& dialog, bool flag) {
    for (int i = 0; i < dialog.typesList->count(); ++i)
        dialog.typesList->item(i)->setSelected(flag);
    // Clears the current row as well; NoUpdate keeps that from touching the selection.
    if (!flag)
        dialog.typesList->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void AssociateSelectedTypes(SettingsContext& st) {
    const QListWidget* types = OptionsDialogOf(st).typesList;
    const std::span<const FileType> table = fileTypes();
    // The row number serves as the index into the table, so the loop ends with the shorter of the
    // two. Types associated before a failure stay associated.
    stopOnFailure([&] {
        // The list's rows are the file types, in table order.
        for (int i = 0; i < types->count() && std::size_t(i) < table.size(); ++i) {
            if (types->item(i)->isSelected())
                AssociationAdapter(need(st.playback.companion.oReg), st.appFolder, st.exeName)
                    .associate(table[std::size_t(i)]);
        }
    });
}

void ShowPluginAbout(SettingsContext& st) {
    skipOnFailure([&] {
        ShellAdapter(need(st.playback.companion.oFiles))
            .aboutPlugin(st.playback.options.alwaysOnTop);
    });
}
