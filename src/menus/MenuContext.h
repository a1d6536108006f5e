// What the command menus' items reach: the settings and everything below them, and the
// dialogs the menus open that the composition root keeps.
#pragma once

#include <QPointer>

class AboutDialog;
struct SettingsContext;
class TextSearchDialog;

struct MenuContext {
    SettingsContext& settings;
    // The "Text search" dialog while it is open.
    QPointer<TextSearchDialog>& textSearch;
    // The About dialog while it is open.
    QPointer<AboutDialog>& about;
};
