// What the command menus' items reach: the settings and everything below them, and the
// dialogs the menus open that the composition root keeps.
#pragma once

#include <QPointer>

class AboutDialog;
struct SettingsContext;
class SkinBrowserDialog;
class TextSearchDialog;
class TagEditorDialog;

struct MenuContext {
    SettingsContext& settings;
    // The "Text search" dialog while it is open.
    QPointer<TextSearchDialog>& textSearch;
    // The skin browser while it is loaded.
    QPointer<SkinBrowserDialog>& skinBrowser;
    // The tag editor while it is open.
    QPointer<TagEditorDialog>& tagEditor;
    // The About dialog while it is open.
    QPointer<AboutDialog>& about;
};
