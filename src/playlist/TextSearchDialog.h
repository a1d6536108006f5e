// frmTxt, "Text search": selects the first title that begins with what is typed, and on Enter
// or "&Search" finds the typed text anywhere in the titles through oList.findString.
#pragma once

#include "windows/LockingDialog.h"

class PlayerApp;
class QLineEdit;
class QPushButton;

class TextSearchDialog : public LockingDialog {
    Q_OBJECT
public:
    explicit TextSearchDialog(PlayerApp& app);

    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* cmdFing() const { return cmdFing_; }
    QPushButton* cmdClose() const { return cmdClose_; }

    // Closing by any way unloads the dialog.
    void done(int result) override;

private:
    void search();

    PlayerApp& app_;
    QLineEdit* txtSearch_;
    QPushButton* cmdFing_;
    QPushButton* cmdClose_;
};

// Opens the dialog over disabled player windows, with the focus in its text box.
TextSearchDialog& ShowTextSearch(PlayerApp& app);
