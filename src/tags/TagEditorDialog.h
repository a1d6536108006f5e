// frmID3, "MPEG File Info & ID3 Tag Editor.": edits the ID3 version 1 tag of one MPEG file
// and shows the facts of its first frame header. It is shown modeless over the disabled
// player windows; the tag object keeps the file it works on.
#pragma once

#include "windows/LockingDialog.h"

#include <QPointer>

struct PlaybackContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TagEditorDialog : public LockingDialog {
    Q_OBJECT
public:
    // `open` names the dialog while it is open; it lets go when the dialog closes.
    TagEditorDialog(PlaybackContext& pb, QPointer<TagEditorDialog>& open);

    QLineEdit* titleEdit() const { return titleEdit_; }
    QLineEdit* artistEdit() const { return artistEdit_; }
    QLineEdit* albumEdit() const { return albumEdit_; }
    QLineEdit* yearEdit() const { return yearEdit_; }
    QLineEdit* commentsEdit() const { return commentsEdit_; }
    QComboBox* genreList() const { return genreList_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QPushButton* openButton() const { return openButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QLabel* infoLabel() const { return infoLabel_; }
    QLabel* infoSideLabel() const { return infoSideLabel_; }
    // The status bar's two panels: the tag object's last answer, and the file.
    QLabel* statusPanel() const { return statusPanel_; }
    QLabel* filePanel() const { return filePanel_; }
    // The menu the tray icon pops up while the dialog is open.
    QMenu* trayMenu() const { return trayMenu_; }

    // Closing by any way is CloseTagEditor, and unloads the dialog.
    void done(int result) override;

private:
    void buildTagFrame();
    void buildButtons();
    void buildInfoFrame();
    void buildStatusBar();
    void buildTrayMenu();

    PlaybackContext& pb_;
    QPointer<TagEditorDialog>& open_;
    QLineEdit* titleEdit_ = nullptr;
    QLineEdit* artistEdit_ = nullptr;
    QLineEdit* albumEdit_ = nullptr;
    QLineEdit* yearEdit_ = nullptr;
    QLineEdit* commentsEdit_ = nullptr;
    QComboBox* genreList_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QLabel* infoSideLabel_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLabel* filePanel_ = nullptr;
    QMenu* trayMenu_ = nullptr;
};
