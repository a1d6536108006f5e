// The options dialog frmSet: five pages chosen by a tab strip, Cancel, Save and Apply.
// The dialog only holds controls; what they do is in OptionsActions.
#pragma once

#include "windows/LockingDialog.h"

#include <array>

struct SettingsContext;
class CaptionFrame;
class QCheckBox;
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

    QTabBar* tabs;
    std::array<CaptionFrame*, 5> fraGen;
    QPushButton* cancelButton;
    QPushButton* saveButton;
    QPushButton* applyButton;
    // General
    QCheckBox* autostartBox;
    QCheckBox* splashBox;
    QCheckBox* startMinimizedBox;
    QCheckBox* muteBox;
    QCheckBox* instancesBox;
    QSlider* trayIconSlider;
    QLabel* trayIconLabel;
    QLabel* trayIconPicture;
    // Playlist
    QCheckBox* repeatBox;
    QCheckBox* shuffleBox;
    QCheckBox* singleClickBox;
    QCheckBox* doublesBox;
    QCheckBox* sortBox;
    QCheckBox* tagTitlesBox;
    // Graphics
    QLabel* levelLabel;
    QSlider* transparencySlider;
    QLabel* transparencyInfo;
    QCheckBox* scrollTitleBox;
    QCheckBox* exitEffectBox;
    QCheckBox* onTopBox;
    QCheckBox* snapBox;
    // Registry
    QListWidget* typesList; // one row per file type, in the order of fileTypes()
    QCheckBox* associateBox;
    QLabel* advancedLabel;
    QPushButton* noneButton;
    QPushButton* allButton;
    QPushButton* registerButton;
    // Plugins
    QListWidget* pluginsList;
    QPushButton* registerPluginButton;
    QPushButton* unregisterPluginButton;
    QPushButton* aboutPluginButton;
    QLabel* noteLabel;
    QMenu* registerMenu;
    QMenu* unregisterMenu;

    // Shows the page of the 1-based tab index and hides the others.
    void ShowOptionsPage(int index);

private:
    void buildPages();
    void connectEvents();

    SettingsContext& st_;
};

// The options dialog, made (hidden) when there is none.
OptionsDialog& OptionsDialogOf(SettingsContext& st);
