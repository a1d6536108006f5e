// What the tag editor does: open it, load a file's tag and MPEG header into it, save, remove,
// open another file, and close it. The dialog's buttons call these; tests drive them directly.
#pragma once

#include <QPointer>
#include <QString>

struct PlaybackContext;
class QComboBox;
class TagEditorDialog;

// Opens the editor (or brings back the open one) with a fresh genre list. The playback
// cursor's file becomes the selected entry's path; with `loadSelected` that file's tag and header
// are shown.
TagEditorDialog& ShowTagEditor(PlaybackContext& pb, QPointer<TagEditorDialog>& open,
                               bool loadSelected);
// Clears the tag object, shows the file's MPEG header, then its tag; stops at the first
// failing step, with a warning that names the file.
void LoadTagFile(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path);
// Reads the tag of `path` and shows the answer, the file and the fields.
void ShowTagFields(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path);
// Shows the MPEG header facts of `path` in the two labels.
void ShowMpegInfo(TagEditorDialog& dialog, PlaybackContext& pb, const QString& path);
// The position of the entry whose genre number is `genre`; -1 when no entry has it.
int GenreIndex(const QComboBox& genres, long genre);
// Writes the fields into the tag of the file the tag object last read. A failure the tag
// object raises instead of answering is a warning that names the file.
void SaveTag(TagEditorDialog& dialog, PlaybackContext& pb);
// Removes that file's tag and shows what the tag object holds afterwards.
void RemoveTag(TagEditorDialog& dialog, PlaybackContext& pb);
// Asks for another MP3 file and loads it; Cancel leaves the editor as it was.
void OpenTagFile(TagEditorDialog& dialog, PlaybackContext& pb);
// What closing the editor leaves behind: no file in the playback cursor, and a tag object without a
// file.
void CloseTagEditor(PlaybackContext& pb);
