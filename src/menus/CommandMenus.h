// The command menus: ten pop-up menus held by one hidden form, frmMnu ("Menus"), which is never
// shown. Each menu and item is named as the program names it (mnuT, mnuTPa, ...), so that the
// dispatch and the tests find them by name. The Pause and Mute items are the ones playback
// keeps current; the menus only show them.
#pragma once

#include <QMenu>
#include <QString>
#include <QWidget>

class QAction;

class CommandMenus {
public:
    // pause and mute outlive the menus.
    CommandMenus(QAction& pause, QAction& mute);
    CommandMenus(const CommandMenus&) = delete;
    CommandMenus& operator=(const CommandMenus&) = delete;

    QMenu& mainOptions() const { return menu("mnuO"); }
    QMenu& mainPopup() const { return menu("mnuPM"); }
    QMenu& mainTray() const { return menu("mnuMTray"); }
    QMenu& mute() const { return menu("mnuMute"); }
    QMenu& playlistOptions() const { return menu("mnuP"); }
    QMenu& playlistPopup() const { return menu("mnuPP"); }
    QMenu& file() const { return menu("mnuF"); }
    QMenu& track() const { return menu("mnuT"); }
    QMenu& list() const { return menu("mnuL"); }
    QMenu& misc() const { return menu("mnuMisc"); }

    // The ten top-level menus in the order they are defined.
    QList<QMenu*> menus() const;
    // An item (or separator, or sub-menu's action) by its name; null when there is none.
    QAction* item(const QString& name) const;
    QWidget& holder() { return holder_; }

private:
    QMenu& menu(const char* name) const;

    QWidget holder_;
};
