/*
 * Moves tag data between a shared tag object and the editor dialog. Loading clears the object,
 * shows the MPEG header, reads the tag and fills the fields from the object; saving copies the
 * fields back and writes. Save and remove take no path: they act on the file name the tag object
 * holds, so a load has to come first. Companion objects are fetched with need(), and the wrapper
 * around the call settles whether a failure is skipped, warned about or ends the step.
 */
#include "tags/TagEditor.h"

#include "companion/FailurePolicy.h"
#include "companion/FileDialogAdapter.h"
#include "companion/PathAdapter.h"
#include "playback/PlaybackContext.h"
#include "playlist/PlaylistCursor.h"
#include "tags/MpegInfoText.h"
#include "tags/TagEditorDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The genre number saved when no entry is selected: ID3v1's "no genre".
constexpr long NoGenre = 255;

// The text fields and the genre selection from what the tag object holds.
void ShowTagObject(TagEditorDialog& dialog, const clsID3& id3) {
    dialog.titleEdit()->setText(id3.Title());
    dialog.artistEdit()->setText(id3.Artist());
    dialog.albumEdit()->setText(id3.Album());
    dialog.yearEdit()->setText(id3.Year());
    dialog.commentsEdit()->setText(id3.Comments());
    dialog.genreList()->setCurrentIndex(GenreIndex(*dialog.genreList(), id3.Genre()));
}

// Reverse of GenreIndex: position -1, no selection, becomes 255. Otherwise the number comes from
// the entry's data, since a position in the sorted list says nothing about it.
long SelectedGenre(const QComboBox& genres) {
    const int position = genres.currentIndex();
    return position < 0 ? NoGenre : genres.itemData(position).toInt();
}

// The file the tag editor has open, for a warning; empty when it cannot say.
QString tagFileOf(const PlaybackContext& pb) {
    QString path;
    // A failure skipped here leaves the path empty, and the action that follows still runs and
    // reports its own.
    skipOnFailure([&] { path = need(pb.companion.oID3).FileName(); });
    return path;
}

} // namespace

TagEditorDialog& ShowTagEditor(PlaybackContext& pb, QPointer<TagEditorDialog>& open,
                               bool loadSelected) {
    // The pointer is null before the first opening and after a close, as done() clears it; an open
    // dialog is reused.
    if (!open)
        open = new TagEditorDialog(pb, open);
    TagEditorDialog& dialog = *open;
    skipOnFailure([&] { need(pb.companion.oID3).SplitGenres(dialog.genreList()); });
    // A fresh list shows no genre until a tag chooses one.
    dialog.genreList()->setCurrentIndex(-1);
    // Has to precede the load, which takes its path from the cursor.
    TakeSelectedTrack(pb.playlist, false);
    if (loadSelected)
        LoadTagFile(dialog, pb, pb.playlist.playlist.cursor().file);
    skipOnFailure([&] { need(pb.companion.oGraph).Ontop(&dialog, pb.options.alwaysOnTop); });
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.titleEdit()->setFocus();
    return dialog;
}

void LoadTagFile(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path) {
    // An invalid MPEG header is no failure, so the tag is still read after it; only a raised
    // failure ends the sequence.
    warnOnFailure("read the tag of", path, [&] {
        need(pb.companion.oID3).ClearData();
        ShowMpegInfo(dialog, pb, path);
        ShowTagFields(dialog, pb, path);
    });
}

void ShowTagFields(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path) {
    clsID3& id3 = need(pb.companion.oID3);
    // ReadTag works on this copy, so nothing it does to its argument reaches the caller's path,
    // which may be the cursor's own file.
    QString file = path;
    dialog.statusPanel()->setText(id3.ReadTag(file));
    const QString shortPath = PathAdapter(need(pb.companion.oIni)).shortPath(id3.FileName());
    dialog.filePanel()->setText(need(pb.companion.oFiles).MakeShort(shortPath));
    ShowTagObject(dialog, id3);
}

void ShowMpegInfo(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path) {
    const MpegInfoText text = ReadMpegInfo(need(pb.companion.oMP3Info), path);
    dialog.infoLabel()->setText(text.left);
    dialog.infoSideLabel()->setText(text.right);
}

int GenreIndex(const QComboBox& genres, long genre) {
    // Every entry is looked through: sorted by name, any genre may sit at any position.
    for (int i = 0; i < genres.count(); ++i) {
        // toInt() gives 0 for data that is no number, so without isNumber such an entry would pass
        // for genre 0.
        bool isNumber = false;
        if (genres.itemData(i).toInt(&isNumber) == genre && isNumber)
            return i;
    }
    return -1;
}

void SaveTag(TagEditorDialog& dialog, PlaybackContext& pb) {
    // True means only that nothing was raised: a refusal that writetag answers with goes to the
    // status panel as it is.
    const bool saved = warnOnFailure("save the tag of", tagFileOf(pb), [&] {
        clsID3& id3 = need(pb.companion.oID3);
        id3.setTitle(dialog.titleEdit()->text());
        id3.setAlbum(dialog.albumEdit()->text());
        id3.setArtist(dialog.artistEdit()->text());
        id3.setYear(dialog.yearEdit()->text());
        id3.setComments(dialog.commentsEdit()->text());
        id3.setGenre(SelectedGenre(*dialog.genreList()));
        dialog.statusPanel()->setText(id3.writetag(id3.FileName()));
    });
    // A failure the companion raised instead of answering must not look like the last answer.
    if (!saved)
        dialog.statusPanel()->setText(QStringLiteral("Tag not saved."));
}

void RemoveTag(TagEditorDialog& dialog, PlaybackContext& pb) {
    const bool removed = warnOnFailure("remove the tag of", tagFileOf(pb), [&] {
        clsID3& id3 = need(pb.companion.oID3);
        dialog.statusPanel()->setText(id3.RemoveTag(id3.FileName()));
        ShowTagObject(dialog, id3);
    });
    if (!removed)
        dialog.statusPanel()->setText(QStringLiteral("Tag not removed."));
}

void OpenTagFile(TagEditorDialog& dialog, PlaybackContext& pb) {
    QString path;
    // Cancel comes back as a failure because of setCancelError(true); chosen is then false and
    // nothing is loaded.
    const bool chosen = stopOnFailure([&] {
        clsCDex& files = need(pb.companion.oCDex);
        files.setCancelError(true);
        files.sethOwner(&dialog);
        files.setDialogTitle(QStringLiteral("Open a MP3 file for ID3 Tag reading..."));
        files.setFilter(QStringLiteral("MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*"));
        files.setFilterIndex(1);
        files.setFileName(QString());
        FileDialogAdapter(files).showOpen(pb.options.alwaysOnTop);
        path = files.FileName();
    });
    if (chosen)
        LoadTagFile(dialog, pb, path);
}

void CloseTagEditor(PlaybackContext& pb) {
    pb.playlist.playlist.cursor().file.clear();
    skipOnFailure([&] { need(pb.companion.oID3).ClearName(); });
}
