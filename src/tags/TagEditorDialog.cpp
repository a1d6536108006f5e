/*
 * Builds the tag editor's window from fixed pixel places and hands the work of Save, Remove and
 * Open to the functions in tags/TagEditor. The constructor sets size and font first, then adds the
 * frames, buttons, status bar and menu, children that the dialog deletes with itself. The fields
 * start empty, and the load functions fill them through the accessors. Closing, by button or menu,
 * ends in done(), which resets the playback state, lets go of the shared pointer and schedules the
 * deletion.
 */
#include "tags/TagEditorDialog.h"

#include "playback/PlaybackContext.h"
#include "tags/TagEditor.h"
#include "windows/DialogFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace {

QLabel* fieldLabel(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

QLineEdit* fieldEdit(QWidget* parent, const char* name, const char* tip, int limit, QRect place) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(QString::fromLatin1(tip));
    // The limit also cuts text set by the program, so a longer text from a tag is shown shortened:
    // with limit 4, "19999" becomes "1999".
    edit->setMaxLength(limit);
    edit->setGeometry(place);
    return edit;
}

QLabel* infoText(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fact wider than the label goes on in the next line instead of being cut off at the edge.
    label->setWordWrap(true);
    return label;
}

// ID3v1 stores title, artist, album and comment in 30 bytes each and the year in 4, hence the two
// limits.
constexpr int TextLimit = 30;
constexpr int YearLimit = 4;

} // namespace

// Both references are kept for the dialog's life, so the context and the caller's pointer must
// outlive it. The callback lets the base class switch the player windows off and on.
// CustomizeWindowHint drops the default decorations, leaving the title and the close button asked
// for.
TagEditorDialog::TagEditorDialog(PlaybackContext& pb, QPointer<TagEditorDialog>& open)
    : LockingDialog([&pb](bool enabled) { pb.playlist.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint),
      pb_(pb), open_(open) {
    setUpDialog(*this, QStringLiteral("frmID3"), QStringLiteral("MPEG File Info & ID3 Tag Editor."),
                {345, 329});
    buildTagFrame();
    buildButtons();
    buildInfoFrame();
    buildStatusBar();
    buildTrayMenu();
}

void TagEditorDialog::buildTagFrame() {
    auto* frame = new QGroupBox(QStringLiteral("ID3 v1."), this);
    frame->setObjectName(QStringLiteral("fraID3"));
    frame->setToolTip(QStringLiteral("ID3 v1 Tag information"));
    frame->setGeometry(8, 4, 329, 157);
    fieldLabel(frame, "lblTitle", "Title:", {12, 20, 64, 16});
    titleEdit_ = fieldEdit(frame, "txtTitle", "Title", TextLimit, {80, 18, 237, 21});
    fieldLabel(frame, "lblArt", "Artist:", {12, 46, 64, 16});
    artistEdit_ = fieldEdit(frame, "txtArt", "Artist", TextLimit, {80, 44, 237, 21});
    fieldLabel(frame, "lblAlb", "Album:", {12, 72, 64, 16});
    albumEdit_ = fieldEdit(frame, "txtAlb", "Album", TextLimit, {80, 70, 237, 21});
    fieldLabel(frame, "lblYear", "Year:", {12, 98, 64, 16});
    yearEdit_ = fieldEdit(frame, "txtYear", "Year", YearLimit, {80, 96, 49, 21});
    fieldLabel(frame, "lblGen", "Genre:", {140, 98, 40, 16});
    genreList_ = new QComboBox(frame);
    genreList_->setObjectName(QStringLiteral("lstGen"));
    genreList_->setEditable(false);
    genreList_->setGeometry(184, 96, 133, 21);
    fieldLabel(frame, "lblCom", "Comments:", {12, 124, 64, 16});
    commentsEdit_ = fieldEdit(frame, "txtCom", "Comments", TextLimit, {80, 122, 237, 21});
}

void TagEditorDialog::buildButtons() {
    saveButton_ = dialogButton(this, "cmdSave", "&Save", {8, 168, 77, 25}, "Save ID3 Tag");
    removeButton_ = dialogButton(this, "cmdRem", "&Remove", {92, 168, 77, 25}, "Remove ID3 Tag");
    openButton_ = dialogButton(this, "cmdOpen", "&Open", {176, 168, 77, 25}, "Open file");
    closeButton_ = dialogButton(this, "cmdClose", "&Close", {260, 168, 77, 25}, "Close the editor");
    connect(saveButton_, &QPushButton::clicked, this, [this] { SaveTag(*this, pb_); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { RemoveTag(*this, pb_); });
    connect(openButton_, &QPushButton::clicked, this, [this] { OpenTagFile(*this, pb_); });
    // close() leads through QDialog's close handling to done(), so this button needs no clean-up
    // of its own.
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void TagEditorDialog::buildInfoFrame() {
    auto* frame = new QGroupBox(QStringLiteral("MPEG Information"), this);
    frame->setObjectName(QStringLiteral("fraInfo"));
    frame->setToolTip(QStringLiteral("MPEG Ingormation"));
    frame->setGeometry(8, 200, 329, 105);
    infoLabel_ = infoText(frame, "lblInfo", {8, 14, 153, 89});
    infoSideLabel_ = infoText(frame, "lblInfoS", {168, 14, 153, 89});
}

void TagEditorDialog::buildStatusBar() {
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("Status"));
    status->setSizeGripEnabled(false);
    // QDialog has no slot for a status bar, so it is placed at the bottom by hand: 307 + 22 = 329,
    // the dialog's height.
    status->setGeometry(0, 307, 345, 22);
    statusPanel_ = new QLabel(QStringLiteral("Info:"), status);
    statusPanel_->setObjectName(QStringLiteral("StatusPanel1"));
    filePanel_ = new QLabel(QStringLiteral("Filename:"), status);
    filePanel_->setObjectName(QStringLiteral("StatusPanel2"));
    status->addWidget(statusPanel_, 1);
    status->addWidget(filePanel_, 1);
}

void TagEditorDialog::buildTrayMenu() {
    trayMenu_ = new QMenu(QStringLiteral("Tray"), this);
    trayMenu_->setObjectName(QStringLiteral("mnuT"));
    QAction* closeItem =
        trayMenu_->addAction(QStringLiteral("&Close Editor..."), this, &QWidget::close);
    closeItem->setObjectName(QStringLiteral("mnuTCl"));
    trayMenu_->addSeparator();
    QAction* exitItem =
        trayMenu_->addAction(QStringLiteral("&Exit Zunovo"), this, [this] { pb_.exitProgram(); });
    exitItem->setObjectName(QStringLiteral("mnuTEx"));
}

// The base call comes first and hides the dialog; the members are still usable afterwards, because
// deletion waits for the event loop.
void TagEditorDialog::done(int result) {
    QDialog::done(result);
    CloseTagEditor(pb_);
    // Unloaded: the next ShowTagEditor makes a new one, never this one on its way out.
    if (open_ == this)
        open_.clear();
    // Deferred, because done() may be running inside a signal of one of the dialog's own buttons.
    // setUpDialog also sets WA_DeleteOnClose; repeated deleteLater() calls still delete once.
    deleteLater();
}
