/*
 * Builds the pop-up menus from constant tables: the constructor makes one QMenu for each row of
 * menuTable, as a child of the hidden holder widget, and addItems fills it. From then on object
 * names are the only link: menu() finds a menu by name among the holder's direct children, and
 * item() searches the actions of the menus and their sub-menus. The two actions passed in are
 * recognised by name too, so they must already carry their object names when the constructor runs.
 */
#include "menus/CommandMenus.h"

#include <QAction>

#include <span>

namespace {

struct Item {
    const char* name;
    // "-" for a separator.
    const char* caption;
    // An item of the sub-menu opened by the item before it.
    bool inSubMenu = false;
};

struct Menu {
    const char* name;
    const char* caption;
    std::span<const Item> items;
};

// Captions exactly as shown, the blanks before the key names included.
constexpr Item mainOptionsItems[] = {
    {"mnuOOpt", "&Options..."},
    {"mnuOS", "-"},
    {"mnuOEq", "&Equalizer"},
    {"mnuODouble", "&Double size"},
    {"mnuOID3", "&ID3 Tag Editor..."},
    {"mnuOAb", "&About Zunovo..."},
    {"mnuOS1", "-"},
    {"mnuOEx", "&Exit"},
};
constexpr Item mainPopupItems[] = {
    {"mnuPMDir", "Add &dir"},
    {"mnuPMS", "-"},
    {"mnuPMFile", "Add &file"},
    {"mnuPMS1", "-"},
    {"mnuPMLo", "&Load playlist"},
    {"mnuPMSa", "&Save playlist"},
    {"mnuPMS2", "-"},
    {"mnuPMOp", "&Options..."},
    {"mnuPMSk", "S&kin browser..."},
    {"mnuPMAb", "&About Zunovo..."},
    {"mnuPMS3", "-"},
    {"mnuPMEx", "&Exit"},
};
constexpr Item mainTrayItems[] = {
    {"mnuMTrayRes", "Restore"},
    {"mnuMTrayS", "-"},
    {"mnuMTrayOpt", "&Options..."},
    {"mnuMTrayEq", "&Equalizer"},
    {"mnuMTrayAb", "About Zunovo..."},
    {"mnuMTrayS1", "-"},
    {"mnuMTrayEx", "Exit"},
};
constexpr Item muteItems[] = {
    {"mnuMuteP", "Mute"},
};
constexpr Item playlistOptionsItems[] = {
    {"mnuPOpt", "&Options..."},    {"mnuPS", "-"},  {"mnuPEd", "&ID3 Tag Editor..."},
    {"mnuPSe", "&Text search..."}, {"mnuPS1", "-"}, {"mnuPEx", "&Exit"},
};
constexpr Item playlistPopupItems[] = {
    {"mnuPPDir", "Add &dir"},
    {"mnuPPS", "-"},
    {"mnuPPFile", "&Add file"},
    {"mnuPPS1", "-"},
    {"mnuPPLo", "&Load playlist"},
    {"mnuPPSa", "&Save playlist"},
    {"mnuPPS2", "-"},
    {"mnuPPSe", "&Text search..."},
    {"mnuPPIn", "File &info..."},
    {"mnuPPS3", "-"},
    {"mnuPPPr", "&Options..."},
    {"mnuPPSk", "S&kin browser..."},
};
constexpr Item fileItems[] = {
    {"mnuFDir", "Add &dir..."},
    {"mnuFS", "-"},
    {"mnuFFile", "Add &file..."},
};
constexpr Item trackItems[] = {
    {"mnuTEr", "&Remove    Del"},
    {"mnuTS", "-"},
    {"mnuTPa", "Pa&use"},
    {"mnuTSt", "&Stop          Esc"},
    {"mnuTS1", "-"},
    {"mnuTPr", "P&revius"},
    {"mnuTNe", "&Next"},
    {"mnuTS2", "-"},
    {"mnuTPl", "&Play           Enter"},
};
// The three rows marked true come straight after mnuLSo, which is what makes addItems open it as a
// sub-menu. An unmarked row put between them would become the sub-menu's opener in its place.
constexpr Item listItems[] = {
    {"mnuLSo", "&Sorting"},          {"mnuLSoA", "&Sort", true},   {"mnuLSoZ", "&Reverse", true},
    {"mnuLSoR", "R&andomize", true}, {"mnuLNew", "&New"},          {"mnuLS1", "-"},
    {"mnuLLo", "Loa&d playlist"},    {"mnuLSa", "Sa&ve playlist"},
};
constexpr Item miscItems[] = {
    {"mnuMiscAb", "&About Zunovo..."},
    {"mnuMiscS", "-"},
    {"mnuMiscC", "&Sound Card options"},
};

// The order here is the order menus() returns. The names must match those the accessors in the
// header ask for, since menu() dereferences what it finds.
constexpr Menu menuTable[] = {
    {"mnuO", "Main options", mainOptionsItems},
    {"mnuPM", "Main popup", mainPopupItems},
    {"mnuMTray", "Main tray", mainTrayItems},
    {"mnuMute", "Mute", muteItems},
    {"mnuP", "Playlist options", playlistOptionsItems},
    {"mnuPP", "Playlist popup", playlistPopupItems},
    {"mnuF", "File", fileItems},
    {"mnuT", "Track", trackItems},
    {"mnuL", "List", listItems},
    {"mnuMisc", "Misc", miscItems},
};

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// Adds the items to `menu`; an item followed by sub-menu items opens a sub-menu of them.
void addItems(QMenu& menu, std::span<const Item> items, QAction& pause, QAction& mute) {
    QMenu* subMenu = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Sub-menu items go to the sub-menu opened last, so a table must not begin with one:
        // subMenu is still null then.
        QMenu& target = item.inSubMenu ? *subMenu : menu;
        // The look at the next row decides: mnuLSo at 0 opens a sub-menu because row 1 is marked,
        // while mnuLSoA at 1 is marked itself and does not. The size test comes first so that the
        // last row reads nothing past the end.
        const bool opensSubMenu = !item.inSubMenu && i + 1 < items.size() && items[i + 1].inSubMenu;
        QAction* action = nullptr;
        if (opensSubMenu) {
            subMenu = target.addMenu(text(item.caption));
            // The sub-menu is named mnuLSoMenu and its action, below, plain mnuLSo, so the two can
            // be told apart in searches by name.
            subMenu->setObjectName(text(item.name) + QStringLiteral("Menu"));
            action = subMenu->menuAction();
        } else if (text(item.caption) == QLatin1String("-")) {
            action = target.addSeparator();
        } else if (text(item.name) == pause.objectName()) {
            // The shared action itself goes into the menu, which does not take ownership of it.
            // Its text and state stay those its owner sets; the caption in the table is not
            // applied.
            action = &pause;
            target.addAction(action);
        } else if (text(item.name) == mute.objectName()) {
            action = &mute;
            target.addAction(action);
        } else {
            action = target.addAction(text(item.caption));
        }
        action->setObjectName(text(item.name));
    }
}

} // namespace

CommandMenus::CommandMenus(QAction& pause, QAction& mute) {
    holder_.setObjectName(QStringLiteral("frmMnu"));
    holder_.setWindowTitle(QStringLiteral("Menus"));
    for (const Menu& definition : menuTable) {
        // The holder owns the menu and deletes it with itself.
        auto* menu = new QMenu(text(definition.caption), &holder_);
        menu->setObjectName(text(definition.name));
        addItems(*menu, definition.items, pause, mute);
    }
}

QList<QMenu*> CommandMenus::menus() const {
    QList<QMenu*> all;
    for (const Menu& definition : menuTable)
        all.append(&menu(definition.name));
    return all;
}

// findChildren goes down through all levels, so mnuLSoA is found although it is among the actions
// of mnuLSoMenu and not of mnuL. The first match is returned.
QAction* CommandMenus::item(const QString& name) const {
    // The shared items belong to playback, not to the holder: look through the menus.
    for (QMenu* top : holder_.findChildren<QMenu*>())
        for (QAction* action : top->actions())
            if (action->objectName() == name)
                return action;
    return nullptr;
}

// Precondition: `name` is in menuTable, as the result is not checked for null. Sub-menus are
// children of their own menu, so the direct search passes them by.
QMenu& CommandMenus::menu(const char* name) const {
    return *holder_.findChild<QMenu*>(text(name), Qt::FindDirectChildrenOnly);
}
