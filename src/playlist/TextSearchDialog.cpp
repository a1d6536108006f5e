/*
 * Builds and runs the small search window of the playlist. Each change of the text goes to
 * JumpToTitle, while Enter and the search button hand the whole text to oList.findString and then
 * bring the scroller into line. ShowTextSearch creates the dialog or reuses the open one, and
 * done() clears the shared pointer and has the dialog delete itself. That pointer is held by
 * reference, so it must outlive the dialog.
 */
#include "playlist/TextSearchDialog.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "windows/DialogFrame.h"
#include "windows/PlaylistWindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// The lambda captures the parameter `pl`, since the base class is built before the member pl_
// exists.
TextSearchDialog::TextSearchDialog(PlaylistContext& pl, QPointer<TextSearchDialog>& open)
    : LockingDialog([&pl](bool enabled) { pl.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pl_(pl), open_(open) {
    setObjectName(QStringLiteral("frmTxt"));
    setWindowTitle(QStringLiteral("Text search"));
    setFixedSize(329, 81);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto* frame = new QGroupBox(QStringLiteral("Search..."), this);
    frame->setObjectName(QStringLiteral("fraSearch"));
    frame->setToolTip(QStringLiteral("Your word"));
    frame->setGeometry(8, 4, 225, 69);
    auto* label = new QLabel(QStringLiteral("Enter a phrase or a word:"), frame);
    label->setObjectName(QStringLiteral("lblSearch"));
    label->setToolTip(QStringLiteral("Enter a phrase or a word"));
    label->setGeometry(10, 18, 205, 16);
    searchEdit_ = new QLineEdit(frame);
    searchEdit_->setObjectName(QStringLiteral("txtSearch"));
    searchEdit_->setGeometry(10, 38, 205, 21);

    searchButton_ =
        dialogButton(this, "cmdFing", "&Search", QRect(241, 10, 81, 25), "Search for it");
    closeButton_ =
        dialogButton(this, "cmdClose", "&Close", QRect(241, 44, 81, 25), "Close the dialog");

    // textChanged also fires when code sets the text, not just on typing. Each change searches
    // again from the first entry.
    connect(searchEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { JumpToTitle(pl_, text); });
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TextSearchDialog::search);
    connect(searchButton_, &QPushButton::clicked, this, &TextSearchDialog::search);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void TextSearchDialog::search() {
    stopOnFailure([&] {
        // When this throws, the scroller is not synced.
        need(pl_.companion.oList).findString(searchEdit_->text(), pl_.playlist.entries());
        SyncScroller(pl_);
    });
}

void TextSearchDialog::done(int result) {
    QDialog::done(result);
    // Unloaded: the next ShowTextSearch makes a new one, never this one on its way out.
    if (open_ == this)
        open_.clear();
    // Deletion waits for the event loop, because done() can run inside a click handler of the
    // dialog's own button.
    deleteLater();
}

// The dialog has no owner but itself: done() disposes of it. A call while it is open centres it
// again and returns the focus to the text box.
TextSearchDialog& ShowTextSearch(PlaylistContext& pl, QPointer<TextSearchDialog>& open) {
    if (!open)
        open = new TextSearchDialog(pl, open);
    TextSearchDialog& dialog = *open;
    skipOnFailure([&] { need(pl.companion.oGraph).Ontop(&dialog, pl.options.alwaysOnTop); });
    // move() sets the top left corner, so half the dialog is subtracted: on a free area of 1920 by
    // 1040 the centre (959, 519) less (164, 40) gives (795, 479).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    dialog.show();
    dialog.searchEdit()->setFocus();
    return dialog;
}
