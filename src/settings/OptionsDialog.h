// The options dialog frmSet: five pages chosen by a tab strip, Cancel, Save and Apply.
// The dialog only holds controls; what they do is in OptionsActions.
#pragma once

#include "windows/LockingDialog.h"

#include <array>

struct SettingsContext;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QTabBar;

class OptionsDialog : public LockingDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(SettingsContext& st);

    QTabBar* Tab;
    std::array<QGroupBox*, 5> fraGen;
    QPushButton* cmdCancel;
    QPushButton* cmdSave;
    QPushButton* cmdApply;
    // General
    QCheckBox* chkStart;
    QCheckBox* chkSplash;
    QCheckBox* chkMin;
    QCheckBox* chkMute;
    QCheckBox* chkInst;
    QSlider* sliI;
    QLabel* lblTray;
    QLabel* TrayI;
    // Playlist
    QCheckBox* chkLoop;
    QCheckBox* chkRand;
    QCheckBox* chkSingl;
    QCheckBox* chkDubs;
    QCheckBox* chkSort;
    // Graphics
    QLabel* lblLev;
    QSlider* sliT;
    QLabel* lblTInfo;
    QCheckBox* chkScroll;
    QCheckBox* chkGraph;
    QCheckBox* chkTop;
    QCheckBox* chkSnap;
    // Registry
    QListWidget* lstTypes;
    QCheckBox* chkAss;
    QLabel* lblAdv;
    QPushButton* cmdNone;
    QPushButton* cmdAll;
    QPushButton* cmdReg;
    // Plugins
    QListWidget* lstPlugs;
    QPushButton* cmdRegPlugin;
    QPushButton* cmdUnregPlugin;
    QPushButton* cmdAbout;
    QLabel* lblNote;
    QMenu* mnuReg;
    QMenu* mnuUnreg;

    // Shows the page of the 1-based tab index and hides the others.
    void ShowOptionsPage(int index);

private:
    void buildPages();
    void connectEvents();

    SettingsContext& st_;
};

// The options dialog, made (hidden) when there is none.
OptionsDialog& OptionsDialogOf(SettingsContext& st);
