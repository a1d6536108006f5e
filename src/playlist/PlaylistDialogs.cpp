#include "playlist/PlaylistDialogs.h"

#include "app/PlayerApp.h"
#include "companion/FailurePolicy.h"
#include "playlist/FolderScan.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"

namespace {

// Shows the open or save dialog; a cancel throws (CancelError is on).
enum class Mode { Open, Save };
clsCDex& showDialog(PlayerApp& app, QWidget* owner, const QString& title, const QString& filter,
                    Mode mode) {
    clsCDex& dialog = need(app.companion.oCDex);
    dialog.setCancelError(true);
    dialog.sethOwner(owner);
    dialog.setDialogTitle(title);
    dialog.setFileName(QString());
    if (mode == Mode::Save)
        dialog.setFileTitle(QString());
    dialog.setFilter(filter);
    bool top = app.options.OptTop;
    if (mode == Mode::Open)
        dialog.ShowOpen(top);
    else
        dialog.ShowSave(top);
    return dialog;
}

// The player windows are off while the dialog is up, and on again however it ends.
template <class Steps> void withDialog(PlayerApp& app, Steps&& steps) {
    const bool done = stopOnFailure([&] {
        app.EnablePlayerWindows(false);
        steps();
    });
    if (!done)
        app.EnablePlayerWindows(true);
}

} // namespace

void AddFileDialog(PlayerApp& app, QWidget* owner) {
    withDialog(app, [&] {
        clsCDex& dialog = showDialog(
            app, owner, QStringLiteral("Add file..."),
            QStringLiteral("MP3 Files (*.mp3)|*.mp3|All Media Files "
                           "(*.mp3)(*.wav)(*.wma)(*.mid)(*.midi)|*.mp3;*.wav;*.wma;*.mid;*.midi;|"
                           "All Files (*.*)|*.*"),
            Mode::Open);
        app.EnablePlayerWindows(true);
        AddFile(app, dialog.FileName(), dialog.FileTitle(), true, true);
    });
}

void AddDirDialog(PlayerApp& app, QWidget* owner) {
    withDialog(app, [&] {
        bool top = app.options.OptTop;
        const QString folder =
            need(app.companion.oFiles)
                .BrowseDir(owner, QStringLiteral("Select a path for search."), top);
        app.EnablePlayerWindows(true);
        if (folder.isEmpty())
            return;
        AddFolder(app, folder);
        SaveAutomaticPlaylist(app);
    });
}

void LoadPlaylistDialog(PlayerApp& app, QWidget* owner) {
    withDialog(app, [&] {
        clsCDex& dialog = showDialog(
            app, owner, QStringLiteral("Load playlist..."),
            QStringLiteral("M3U File (*.m3u)|*.m3u|PLS File (*.pls)|*.pls|All Files (*.*)|*.*"),
            Mode::Open);
        app.EnablePlayerWindows(true);
        LoadPlaylist(app, dialog.FileName(), false);
    });
}

void SavePlaylistDialog(PlayerApp& app, QWidget* owner) {
    withDialog(app, [&] {
        clsCDex& dialog =
            showDialog(app, owner, QStringLiteral("Save playlist..."),
                       QStringLiteral("M3U File (*.m3u)|*.m3u|PLS File (*.pls)|*.pls"), Mode::Save);
        app.EnablePlayerWindows(true);
        need(app.companion.oList)
            .saveList(dialog.FileName(), dialog.FilterIndex(), app.playlist().entries());
    });
}
