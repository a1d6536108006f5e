#include "playlist/PlaylistDialogs.h"

#include "companion/FailurePolicy.h"
#include "companion/FileDialogAdapter.h"
#include "companion/FileTypes.h"
#include "companion/ShellAdapter.h"
#include "playlist/FileAdding.h"
#include "playlist/FolderScan.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "windows/PlaylistWindow.h"

namespace {

// Readies the open or save dialog on the filter of 1-based `firstFilter`; once shown, a
// cancel throws (CancelError is on).
enum class Mode { Open, Save };
clsCDex& prepareDialog(PlaylistContext& pl, QWidget* owner, const QString& title,
                       const QString& filter, Mode mode, long firstFilter) {
    clsCDex& dialog = need(pl.companion.oCDex);
    dialog.setCancelError(true);
    dialog.sethOwner(owner);
    dialog.setDialogTitle(title);
    dialog.setFileName(QString());
    if (mode == Mode::Save)
        dialog.setFileTitle(QString());
    dialog.setFilter(filter);
    dialog.setFilterIndex(firstFilter);
    return dialog;
}

clsCDex& showDialog(PlaylistContext& pl, QWidget* owner, const QString& title,
                    const QString& filter, Mode mode, long firstFilter = 1) {
    clsCDex& dialog = prepareDialog(pl, owner, title, filter, mode, firstFilter);
    const FileDialogAdapter shown(dialog);
    if (mode == Mode::Open)
        shown.showOpen(pl.options.alwaysOnTop);
    else
        shown.showSave(pl.options.alwaysOnTop);
    return dialog;
}

// The player windows are off while the dialog is up, and on again however it ends.
template <class Steps> void withDialog(PlaylistContext& pl, Steps&& steps) {
    const bool done = stopOnFailure([&] {
        pl.enablePlayerWindows(false);
        steps();
    });
    if (!done)
        pl.enablePlayerWindows(true);
}

// The add dialog's filter: MP3 files, every audio type the player plays, or any file. It opens
// on every audio type, so that no playable file is hidden at first.
constexpr long allMediaFilter = 2;
QString addFileFilter() {
    QString labels;
    QString patterns;
    for (const QString& pattern : audioNamePatterns()) {
        labels += QLatin1Char('(') + pattern + QLatin1Char(')');
        patterns += pattern + QLatin1Char(';');
    }
    return QStringLiteral("MP3 Files (*.mp3)|*.mp3|All Media Files %1|%2|All Files (*.*)|*.*")
        .arg(labels, patterns);
}

} // namespace

void AddFileDialog(PlaylistContext& pl, QWidget* owner) {
    withDialog(pl, [&] {
        clsCDex& dialog = prepareDialog(pl, owner, QStringLiteral("Add file..."), addFileFilter(),
                                        Mode::Open, allMediaFilter);
        const QStringList files = FileDialogAdapter(dialog).showOpenMany(pl.options.alwaysOnTop);
        pl.enablePlayerWindows(true);
        if (files.size() == 1) {
            AddFile(pl, dialog.FileName(), dialog.FileTitle(), true, true);
            return;
        }
        // Several: all in the order chosen, the first of them selected and played.
        const int first = AddFiles(pl, files);
        if (first == 0)
            return;
        SelectTrack(pl, first);
        pl.playSelected(true);
    });
}

void AddDirDialog(PlaylistContext& pl, QWidget* owner) {
    withDialog(pl, [&] {
        const QString folder = ShellAdapter(need(pl.companion.oFiles))
                                   .browseDir(owner, QStringLiteral("Select a path for search."),
                                              pl.options.alwaysOnTop);
        pl.enablePlayerWindows(true);
        if (folder.isEmpty())
            return;
        AddFolder(pl, folder);
        SaveAutomaticPlaylist(pl);
    });
}

void LoadPlaylistDialog(PlaylistContext& pl, QWidget* owner) {
    withDialog(pl, [&] {
        clsCDex& dialog = showDialog(
            pl, owner, QStringLiteral("Load playlist..."),
            // UTF-8 M3U lists are often named .m3u8: they load as M3U files do.
            QStringLiteral(
                "M3U File (*.m3u)|*.m3u;*.m3u8|PLS File (*.pls)|*.pls|All Files (*.*)|*.*"),
            Mode::Open);
        pl.enablePlayerWindows(true);
        LoadPlaylist(pl, dialog.FileName(), false);
    });
}

void SavePlaylistDialog(PlaylistContext& pl, QWidget* owner) {
    withDialog(pl, [&] {
        clsCDex& dialog =
            showDialog(pl, owner, QStringLiteral("Save playlist..."),
                       QStringLiteral("M3U File (*.m3u)|*.m3u|PLS File (*.pls)|*.pls"), Mode::Save);
        pl.enablePlayerWindows(true);
        SavePlaylist(pl, dialog.FileName(), dialog.FilterIndex(), owner);
    });
}
