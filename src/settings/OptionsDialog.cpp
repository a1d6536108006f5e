/*
 * Builds the options dialog at fixed pixel places: a tab bar, five frames that serve as its pages,
 * the controls on them and two pop-up menus, then ties the controls' signals to the functions that
 * act. The constructor makes the frames first, buildPages fills them, and connectEvents comes last
 * because it uses the widgets and menus made before it. The dialog keeps no settings of its own:
 * its handlers pass on the shared SettingsContext, or the dialog itself for selecting file types.
 * ApplyOptions is the common path by which the controls reach the settings, from Apply, from Save
 * and from letting go of a slider. OptionsDialogOf builds the dialog on first need and hands out
 * the same one while the context still holds it.
 */
#include "settings/OptionsDialog.h"

#include "companion/FileTypes.h"
#include "companion/Options.h"
#include "settings/CompanionRegistration.h"
#include "settings/OptionsActions.h"
#include "settings/SettingsContext.h"
#include "windows/CaptionFrame.h"
#include "windows/DialogFrame.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include <algorithm>

namespace {
// Gives a fresh widget its object name, place and optional tooltip, and returns it with its own
// type, so that creation and assignment to a typed member fit in one expression. The geometry
// counts from the widget's parent, which also owns the widget.
template <class W> W* place(W* widget, const char* name, QRect geometry, const QString& tip = {}) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    if (!tip.isEmpty())
        widget->setToolTip(tip);
    return widget;
}

// A check box at its place, never narrower than its text needs: the places were measured for
// another face and check mark than this system may have, and a cut caption reads wrongly.
// Every box has room to its right.
QCheckBox* check(QWidget* page, const char* name, QRect geometry, const QString& text) {
    QCheckBox* box = place(new QCheckBox(text, page), name, geometry);
    // Only the width may grow; the height stays as given. The hint is asked for after the text is
    // set, since it depends on the caption.
    box->resize(std::max(geometry.width(), box->sizeHint().width()), geometry.height());
    return box;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& text,
                    const QString& tip = {}) {
    return place(new QPushButton(text, parent), name, geometry, tip);
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    return place(new QLabel(text, parent), name, geometry);
}

// Twips, as the menu places are stated, to dialog pixels.
struct MenuItem {
    const char* name;
    QString text;
};

// A "Registry" pop-up: the item for the existing library, a separator, the one for a new one.
QMenu* registryMenu(QWidget* parent, const char* name, const MenuItem& existing,
                    const MenuItem& fresh) {
    // The menu belongs to the parent and goes with it. The order of the items matters:
    // connectEvents finds the one for the existing library as the menu's first action, so an item
    // put before it would take over its handler.
    auto* menu = new QMenu(QStringLiteral("Registry"), parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->addAction(existing.text)->setObjectName(QString::fromLatin1(existing.name));
    menu->addSeparator();
    menu->addAction(fresh.text)->setObjectName(QString::fromLatin1(fresh.name));
    return menu;
}

// Fifteen twips make one pixel at 96 dots per inch, rounded to the nearest: (2080, 1470) gives
// 138.67 and 98, so (139, 98).
QPoint fromTwips(int x, int y) {
    return {qRound(x / 15.0), qRound(y / 15.0)};
}
} // namespace

// The lambda captures the parameter, not st_, because the base class is constructed before the
// members. It holds a reference, so the context must outlive the dialog.
OptionsDialog::OptionsDialog(SettingsContext& st)
    : LockingDialog([&st](bool enabled) { st.playback.playlist.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint),
      st_(st) {
    setUpDialog(*this, QStringLiteral("frmSet"), QStringLiteral("Options and preferences..."),
                {434, 191});

    // A bare tab bar has no pages, so the dialog shows and hides the frames itself. The bar's
    // rectangle covers the area of the frames too; they are created after it and therefore lie
    // above it.
    tabs = place(new QTabBar(this), "Tab", {8, 8, 417, 153});
    for (const char* caption : {"&General", "&Playlist", "Gr&aphics", "&Registry", "P&lugins"})
        tabs->addTab(QString::fromLatin1(caption));
    // Tabs, captions, tooltips and frames go together by index, and buildPages fills the frames by
    // fixed numbers from 0 to 4. A tab added or moved has to change in all of these places, and in
    // the loops that count to five.
    const char* captions[] = {"General", "Playlist", "Graphics", "Registry", "Plugins"};
    const char* tips[] = {"General setings", "Playlist", "Graphics", "Registry", "Plugins"};
    for (int i = 0; i < 5; ++i) {
        fraGen[i] = place(new CaptionFrame(QString::fromLatin1(captions[i]), this), "fraGen",
                          {16, 32, 401, 121}, QString::fromLatin1(tips[i]));
        // All five frames share one object name; this property tells them apart.
        fraGen[i]->setProperty("index", i);
        // Shows the first page directly: the tab bar's change signal is not connected yet when its
        // first tab becomes current.
        fraGen[i]->setVisible(i == 0);
    }
    cancelButton = button(this, "cmdCancel", {8, 168, 65, 17}, QStringLiteral("&Cancel"),
                          QStringLiteral("Close the settings dialog without saving options"));
    saveButton = button(this, "cmdSave", {184, 168, 65, 17}, QStringLiteral("Sa&ve"),
                        QStringLiteral("Close the settings dialog and save options"));
    applyButton = button(this, "cmdApply", {360, 168, 65, 17}, QStringLiteral("A&pply"),
                         QStringLiteral("Just save options"));
    buildPages();
    connectEvents();
}

// Every place below counts from the page's own corner, not from the dialog's. Both menus have the
// dialog as parent instead of a page.
void OptionsDialog::buildPages() {
    QWidget* general = fraGen[0];
    autostartBox = check(general, "chkStart", {8, 16, 105, 13}, QStringLiteral("Start on StartUp"));
    splashBox = check(general, "chkSplash", {8, 56, 121, 13}, QStringLiteral("Show splash screen"));
    startMinimizedBox =
        check(general, "chkMin", {8, 96, 97, 13}, QStringLiteral("Start minimized"));
    muteBox = check(general, "chkMute", {152, 16, 49, 13}, QStringLiteral("Mute"));
    instancesBox =
        check(general, "chkInst", {152, 56, 129, 13}, QStringLiteral("Allow double instances"));
    trayIconSlider = place(new QSlider(Qt::Vertical, general), "sliI", {296, 16, 17, 97});
    // The slider starts at 0, so this range lifts it to 1 and sends valueChanged. With the handler
    // already connected, that would overwrite the stored trayIcon with 1, which is one reason
    // connectEvents runs after this method.
    trayIconSlider->setRange(1, 10);
    trayIconSlider->setTickInterval(1);
    trayIconSlider->setTickPosition(QSlider::TicksRight);
    trayIconLabel = label(general, "lblTray", {328, 24, 57, 17}, QStringLiteral("Tray icon:"));
    trayIconPicture = label(general, "TrayI", {336, 48, 33, 33}, {});

    QWidget* playlist = fraGen[1];
    repeatBox = check(playlist, "chkLoop", {8, 16, 105, 13}, QStringLiteral("Loop the playlist"));
    shuffleBox = check(playlist, "chkRand", {8, 56, 89, 13}, QStringLiteral("Random play"));
    singleClickBox =
        check(playlist, "chkSingl", {8, 96, 121, 13}, QStringLiteral("Single click on playlist"));
    doublesBox =
        check(playlist, "chkDubs", {224, 16, 137, 13}, QStringLiteral("Remove double entries"));
    sortBox =
        check(playlist, "chkSort", {224, 56, 129, 13}, QStringLiteral("Sort playlist on load"));
    tagTitlesBox =
        check(playlist, "chkTags", {224, 96, 137, 13}, QStringLiteral("Read titles from tags"));
    // A box shows only a value the file holds: before this key is first saved the box must
    // already show the option's own default, or Apply would turn it off.
    tagTitlesBox->setChecked(Options{}.tagTitles);

    QWidget* graphics = fraGen[2];
    levelLabel = label(graphics, "lblLev", {8, 16, 73, 17}, QStringLiteral("Transparency :"));
    transparencySlider = place(new QSlider(Qt::Horizontal, graphics), "sliT", {104, 16, 105, 17});
    // The top value of 250 still fits the uint8_t level that SetTransparency takes, where 0 means
    // opaque.
    transparencySlider->setRange(0, 250);
    transparencySlider->setTickInterval(25);
    transparencySlider->setTickPosition(QSlider::TicksBelow);
    transparencyInfo =
        label(graphics, "lblTInfo", {240, 16, 120, 17}, QStringLiteral("(For Win2K/WinXP only.)"));
    scrollTitleBox =
        check(graphics, "chkScroll", {8, 56, 105, 13}, QStringLiteral("Scroll track name"));
    exitEffectBox =
        check(graphics, "chkGraph", {208, 56, 121, 13}, QStringLiteral("Graph effect on exit"));
    onTopBox = check(graphics, "chkTop", {8, 96, 89, 13}, QStringLiteral("Always on top"));
    snapBox = check(graphics, "chkSnap", {208, 96, 169, 13},
                    QStringLiteral("Snap windows to screen edges"));

    QWidget* registry = fraGen[3];
    typesList = place(new QListWidget(registry), "lstTypes", {8, 16, 89, 69});
    // Each click toggles one row and leaves the others selected, so several types can be chosen
    // without a modifier key.
    typesList->setSelectionMode(QAbstractItemView::MultiSelection);
    // The rows follow the order of fileTypes(), so a row number is also the type's place there.
    // Each item adds itself to the list, which then owns it.
    for (const FileType& type : fileTypes())
        new QListWidgetItem(type.extension, typesList);
    associateBox = check(registry, "chkAss", {104, 16, 145, 13},
                         QStringLiteral("Associate all files on start"));
    advancedLabel = label(registry, "lblAdv", {104, 72, 280, 17},
                          QStringLiteral("Note: Associate the selected file types with Zunovo."));
    noneButton = button(registry, "cmdNone", {8, 96, 41, 17}, QStringLiteral("&None"));
    allButton = button(registry, "cmdAll", {56, 96, 41, 17}, QStringLiteral("&All"),
                       QStringLiteral("Select all items"));
    registerButton = button(registry, "cmdReg", {328, 96, 65, 17}, QStringLiteral("A&ssociate"),
                            QStringLiteral("Click to associate the selected types with Zunovo"));

    QWidget* plugins = fraGen[4];
    pluginsList = place(new QListWidget(plugins), "lstPlugs", {8, 16, 129, 69});
    registerPluginButton =
        button(plugins, "cmdRegPlug", {152, 16, 73, 17}, QStringLiteral("&Reg plugin"),
               QStringLiteral("Click to register the Olvex_v1.dll"));
    unregisterPluginButton =
        button(plugins, "cmdUnregPlug", {304, 16, 73, 17}, QStringLiteral("&Unreg plugin"),
               QStringLiteral("Click to unregister the Olvex_v1.dll"));
    aboutPluginButton = button(plugins, "cmdAbout", {152, 64, 73, 17}, QStringLiteral("&About"));
    noteLabel =
        label(plugins, "lblNote", {8, 88, 385, 28},
              QStringLiteral("Note: If you unregister the plugin, the program will register "
                             "it on startup, if find it. Else the program will terminate."));
    noteLabel->setWordWrap(true);
    registerMenu = registryMenu(this, "mnuReg", {"mnuRegE", QStringLiteral("Register existing")},
                                {"mnuRegN", QStringLiteral("Register &new")});
    unregisterMenu =
        registryMenu(this, "mnuUnreg", {"mnuUnregE", QStringLiteral("Unregister &existing")},
                     {"mnuUnregN", QStringLiteral("Unregister &new")});
}

void OptionsDialog::connectEvents() {
    // Tab indexes start at 0, page numbers at 1.
    connect(tabs, &QTabBar::currentChanged, this, [this](int i) { ShowOptionsPage(i + 1); });
    // A click only normalises a box; nothing takes effect until Apply or Save.
    connect(applyButton, &QPushButton::clicked, this, [this] { ApplyOptions(st_); });
    // Applies first, then closes, so the controls are read while the dialog is still open.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        ApplyOptions(st_);
        close();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    // Runs at every step of a drag, so the icon follows the slider at once. The new number is
    // already in the options by then, and Cancel, which merely closes, does not put the old one
    // back. The slider's range of 1 to 10 keeps the cast from losing anything.
    connect(trayIconSlider, &QSlider::valueChanged, this, [this](int value) {
        st_.playback.options.trayIcon = static_cast<int16_t>(value);
        SetTrayIcon(st_);
    });
    // Letting go of either slider applies and saves every control of the dialog, not just the
    // slider moved.
    connect(trayIconSlider, &QSlider::sliderReleased, this, [this] { ApplyOptions(st_); });
    connect(transparencySlider, &QSlider::sliderReleased, this, [this] { ApplyOptions(st_); });
    connect(allButton, &QPushButton::clicked, this, [this] { SelectAllTypes(*this, true); });
    connect(noneButton, &QPushButton::clicked, this, [this] { SelectAllTypes(*this, false); });
    connect(registerButton, &QPushButton::clicked, this, [this] { AssociateSelectedTypes(st_); });
    connect(registerPluginButton, &QPushButton::clicked, this, [this] {
        // The button's position counts from its page, but the sum is mapped as a point of the
        // dialog, so the offset also has to cover the page's own place at (16, 32). Here (152, 16)
        // plus (139, 98) gives (291, 114).
        const QPoint at = registerPluginButton->pos() + fromTwips(2080, 1470);
        registerMenu->popup(mapToGlobal(at));
    });
    connect(unregisterPluginButton, &QPushButton::clicked, this, [this] {
        const QPoint at = unregisterPluginButton->pos() + fromTwips(2230, 1470);
        unregisterMenu->popup(mapToGlobal(at));
    });
    // The first action is the item for the existing library, as registryMenu adds it. The owner
    // passed on is the player window, not this dialog.
    connect(registerMenu->actions().constFirst(), &QAction::triggered, this,
            [this] { RegisterCompanion(&st_.playback.window, st_.companionLibraryPath); });
    connect(unregisterMenu->actions().constFirst(), &QAction::triggered, this,
            [this] { UnregisterCompanion(&st_.playback.window, st_.companionLibraryPath); });
    connect(aboutPluginButton, &QPushButton::clicked, this, [this] { ShowPluginAbout(st_); });
}

// Takes a page number from 1 to 5 and hides the other frames; a number outside that range hides
// all five. It leaves the tab bar's current tab as it is.
void OptionsDialog::ShowOptionsPage(int index) {
    for (int i = 0; i < 5; ++i)
        fraGen[i]->setVisible(i == index - 1);
}

// Creates the dialog without a parent widget and does not show it. A caller may use this just to
// reach the controls, but the first such call builds the whole dialog.
OptionsDialog& OptionsDialogOf(SettingsContext& st) {
    if (!st.optionsDialog)
        st.optionsDialog = new OptionsDialog(st);
    return *st.optionsDialog;
}
