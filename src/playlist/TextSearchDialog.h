// frmTxt, "Text search": selects the first title that begins with what is typed, and on Enter
// or "&Search" finds the typed text anywhere in the titles through oList.findString.
#pragma once

#include "windows/LockingDialog.h"

#include <QPointer>

struct PlaylistContext;
class QLineEdit;
class QPushButton;

class TextSearchDialog : public LockingDialog {
    Q_OBJECT
public:
    // `open` names the dialog while it is open; it lets go when the dialog closes.
    TextSearchDialog(PlaylistContext& pl, QPointer<TextSearchDialog>& open);

    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* cmdFing() const { return cmdFing_; }
    QPushButton* cmdClose() const { return cmdClose_; }

    // Closing by any way unloads the dialog.
    void done(int result) override;

private:
    void search();

    PlaylistContext& pl_;
    QPointer<TextSearchDialog>& open_;
    QLineEdit* txtSearch_;
    QPushButton* cmdFing_;
    QPushButton* cmdClose_;
};

// Opens the dialog over disabled player windows, with the focus in its text box.
TextSearchDialog& ShowTextSearch(PlaylistContext& pl, QPointer<TextSearchDialog>& open);
