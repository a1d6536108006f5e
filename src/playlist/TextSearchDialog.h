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

    QLineEdit* searchEdit() const { return searchEdit_; }
    QPushButton* searchButton() const { return searchButton_; }
    QPushButton* closeButton() const { return closeButton_; }

    // Closing by any way unloads the dialog.
    void done(int result) override;

private:
    void search();

    PlaylistContext& pl_;
    QPointer<TextSearchDialog>& open_;
    QLineEdit* searchEdit_;
    QPushButton* searchButton_;
    QPushButton* closeButton_;
};

// Opens the dialog over disabled player windows, with the focus in its text box.
TextSearchDialog& ShowTextSearch(PlaylistContext& pl, QPointer<TextSearchDialog>& open);
