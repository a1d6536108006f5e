#include "settings/OptionsActions.h"

#include "companion/FailurePolicy.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "settings/TrayIconImages.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

namespace {
bool ticked(const QCheckBox* box) {
    return box->isChecked();
}
} // namespace

void OpenOptions(SettingsContext& st) {
    OptionsDialog& dialog = OptionsDialogOf(st);
    dialog.lstPlugs->addItem(QStringLiteral("%1. %2")
                                 .arg(dialog.lstPlugs->count() + 1)
                                 .arg(st.playback.companion.oFiles->version()));
    dialog.TrayI->setPixmap(st.playback.window.windowIcon().pixmap(32, 32));
    // The dialog disables the player windows while it is shown.
    ShowWindows(st.playback.window, st.playback.playlist.window, st.playback.options.OptShow, true);
    LoadSettings(st, false, &dialog);
    skipOnFailure(
        [&] { st.playback.companion.oGraph->Ontop(&dialog, st.playback.options.OptTop); });
    dialog.show();
}

void ApplyOptions(SettingsContext& st) {
    OptionsDialog& dialog = OptionsDialogOf(st);
    Options& o = st.playback.options;
    Companion& c = st.playback.companion;
    const bool applied = stopOnFailure([&] {
        o.OptLoop = ticked(dialog.chkLoop);
        o.OptRand = ticked(dialog.chkRand);
        o.OptGraph = ticked(dialog.chkGraph);
        o.OptSingle = ticked(dialog.chkSingl);
        o.OptSort = ticked(dialog.chkSort);
        o.OptSplash = ticked(dialog.chkSplash);
        o.OptSnap = ticked(dialog.chkSnap);
        o.OptInst = ticked(dialog.chkInst);
        o.OptAssoc = ticked(dialog.chkAss);
        o.OptDubs = ticked(dialog.chkDubs);
        o.OptTray = ticked(dialog.chkMin);

        o.OptMute = ticked(dialog.chkMute);
        c.oMCI->setMute(o.OptMute);

        if (ticked(dialog.chkStart))
            c.oFiles->CreateShortcut(st.appFolder, st.exeName, &st.playback.window);
        else
            c.oFiles->CheckCut(&st.playback.window);

        o.OptTop = ticked(dialog.chkTop);
        o.OptTop ? TopMostOn(st) : TopMostOff(st);
        o.OptScroll = ticked(dialog.chkScroll);
        o.OptTrans = static_cast<uint8_t>(dialog.sliT->value() + 5);
        SaveSettings(st, false);
        SetTransparency(st, o.OptTrans);
    });
    // Whatever was set before a failure is still stored.
    if (!applied)
        SaveSettings(st, false);
}

void SetTransparency(SettingsContext& st, uint8_t& level) {
    clsGraph& graph = *st.playback.companion.oGraph;
    if (level == 0) {
        graph.SetLayered(&st.playback.window, 255);
        graph.SetLayered(&st.playback.playlist.window, 255);
        st.playback.options.OptTrans = 255;
    } else {
        graph.SetLayered(&st.playback.window, level);
        graph.SetLayered(&st.playback.playlist.window, level);
    }
}

namespace {
void setTopMost(SettingsContext& st, bool onTop) {
    clsGraph& graph = *st.playback.companion.oGraph;
    graph.Ontop(&st.playback.window, onTop);
    graph.Ontop(&st.playback.playlist.window, onTop);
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
    const QIcon icon = trayIconPicture(st.playback.options.OptIcon);
    st.playback.window.setWindowIcon(icon);
    st.playback.companion.oTray->changetrayicon(icon);
    OptionsDialogOf(st).TrayI->setPixmap(icon.pixmap(32, 32));
}

void SelectAllTypes(OptionsDialog& dialog, bool flag) {
    for (int i = 0; i < dialog.lstTypes->count(); ++i)
        dialog.lstTypes->item(i)->setSelected(flag);
    if (!flag)
        dialog.lstTypes->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void AssociateSelectedTypes(SettingsContext& st) {
    const QListWidget* types = OptionsDialogOf(st).lstTypes;
    stopOnFailure([&] {
        for (int i = 0; i < types->count(); ++i) {
            if (types->item(i)->isSelected())
                st.playback.companion.oReg->PublicReg(static_cast<int16_t>(i + 1), st.appFolder,
                                                      st.exeName);
        }
    });
}

void ShowPluginAbout(SettingsContext& st) {
    skipOnFailure([&] { st.playback.companion.oFiles->AboutPlugin(st.playback.options.OptTop); });
}
