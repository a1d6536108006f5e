#include "settings/OptionsActions.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "settings/OptionsDialog.h"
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

void OpenOptions(PlayerApp& app) {
    OptionsDialog& dialog = app.frmSet();
    dialog.lstPlugs->addItem(QStringLiteral("%1. %2")
                                 .arg(dialog.lstPlugs->count() + 1)
                                 .arg(app.companion.oFiles->version()));
    dialog.TrayI->setPixmap(app.frmMn().windowIcon().pixmap(32, 32));
    // The dialog disables the player windows while it is shown.
    ShowWindows(app.frmMn(), app.frmPl(), app.options.OptShow, true);
    LoadSettings(app, false, &dialog);
    skipOnFailure([&] { app.companion.oGraph->Ontop(&dialog, app.options.OptTop); });
    dialog.show();
}

void ApplyOptions(PlayerApp& app) {
    OptionsDialog& dialog = app.frmSet();
    Options& o = app.options;
    Companion& c = app.companion;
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
            c.oFiles->CreateShortcut(app.appFolder(), app.exeName(), &app.frmMn());
        else
            c.oFiles->CheckCut(&app.frmMn());

        o.OptTop = ticked(dialog.chkTop);
        o.OptTop ? TopMostOn(app) : TopMostOff(app);
        o.OptScroll = ticked(dialog.chkScroll);
        o.OptTrans = static_cast<uint8_t>(dialog.sliT->value() + 5);
        SaveSettings(app, false);
        SetTransparency(app, o.OptTrans);
    });
    // Whatever was set before a failure is still stored.
    if (!applied)
        SaveSettings(app, false);
}

void SetTransparency(PlayerApp& app, uint8_t& level) {
    clsGraph& graph = *app.companion.oGraph;
    if (level == 0) {
        graph.SetLayered(&app.frmMn(), 255);
        graph.SetLayered(&app.frmPl(), 255);
        app.options.OptTrans = 255;
    } else {
        graph.SetLayered(&app.frmMn(), level);
        graph.SetLayered(&app.frmPl(), level);
    }
}

namespace {
void setTopMost(PlayerApp& app, bool onTop) {
    clsGraph& graph = *app.companion.oGraph;
    graph.Ontop(&app.frmMn(), onTop);
    graph.Ontop(&app.frmPl(), onTop);
    graph.Ontop(&app.frmSet(), onTop);
}
} // namespace

void TopMostOn(PlayerApp& app) {
    setTopMost(app, true);
}

void TopMostOff(PlayerApp& app) {
    setTopMost(app, false);
}

void SetTrayIcon(PlayerApp& app) {
    const QIcon icon = trayIconPicture(app.options.OptIcon);
    app.frmMn().setWindowIcon(icon);
    app.companion.oTray->changetrayicon(icon);
    app.frmSet().TrayI->setPixmap(icon.pixmap(32, 32));
}

void SelectAllTypes(OptionsDialog& dialog, bool flag) {
    for (int i = 0; i < dialog.lstTypes->count(); ++i)
        dialog.lstTypes->item(i)->setSelected(flag);
    if (!flag)
        dialog.lstTypes->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void AssociateSelectedTypes(PlayerApp& app) {
    const QListWidget* types = app.frmSet().lstTypes;
    stopOnFailure([&] {
        for (int i = 0; i < types->count(); ++i) {
            if (types->item(i)->isSelected())
                app.companion.oReg->PublicReg(static_cast<int16_t>(i + 1), app.appFolder(),
                                              app.exeName());
        }
    });
}

void ShowPluginAbout(PlayerApp& app) {
    skipOnFailure([&] { app.companion.oFiles->AboutPlugin(app.options.OptTop); });
}
