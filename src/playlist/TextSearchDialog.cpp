#include "playlist/TextSearchDialog.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "windows/PlaylistWindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption, const char* tip,
                    QRect place) {
    auto* push = new QPushButton(QString::fromLatin1(caption), parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setToolTip(QString::fromLatin1(tip));
    push->setGeometry(place);
    // Enter in the text box searches once; it must not also press a default button.
    push->setAutoDefault(false);
    return push;
}

} // namespace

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

    searchButton_ = button(this, "cmdFing", "&Search", "Search for it", QRect(241, 10, 81, 25));
    closeButton_ = button(this, "cmdClose", "&Close", "Close the dialog", QRect(241, 44, 81, 25));

    connect(searchEdit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { JumpToTitle(pl_, text); });
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TextSearchDialog::search);
    connect(searchButton_, &QPushButton::clicked, this, &TextSearchDialog::search);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void TextSearchDialog::search() {
    stopOnFailure([&] {
        if (!pl_.companion.oList)
            throw StepFailed();
        pl_.companion.oList->findString(searchEdit_->text(), pl_.playlist.entries());
        SyncScroller(pl_);
    });
}

void TextSearchDialog::done(int result) {
    QDialog::done(result);
    // Unloaded: the next ShowTextSearch makes a new one, never this one on its way out.
    if (open_ == this)
        open_.clear();
    deleteLater();
}

TextSearchDialog& ShowTextSearch(PlaylistContext& pl, QPointer<TextSearchDialog>& open) {
    if (!open)
        open = new TextSearchDialog(pl, open);
    TextSearchDialog& dialog = *open;
    skipOnFailure([&] {
        if (!pl.companion.oGraph)
            throw StepFailed();
        pl.companion.oGraph->Ontop(&dialog, pl.options.OptTop);
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    dialog.show();
    dialog.searchEdit()->setFocus();
    return dialog;
}
