/*
 * Keeps three things in step: the row in the list, the catalogue's selection and the saved
 * settings. A row change selects the skin in the catalogue, and a completed click or a key release
 * then applies it and saves. An archive that is still unpacking splits this in two: the pick
 * leaves a flag behind, and the engine's later signal finishes the job. Refilling the list goes
 * the other way, from catalogue to list, with the list's signals blocked. Closing saves and
 * deletes the dialog, while hiding keeps it for the next opening.
 */
#include "skinbrowser/SkinBrowserDialog.h"

#include "companion/FailurePolicy.h"
#include "companion/ShellAdapter.h"
#include "settings/SettingsContext.h"
#include "settings/SettingsStore.h"
#include "settings/SkinSettings.h"
#include "skin/SkinCatalogue.h"
#include "windows/DialogFrame.h"
#include "windows/SkinEngine.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

#include <utility>

const char* const SkinBrowserDialog::moreSkinsAddress =
    "https://archive.org/search?query=%22classic+skins%22";

// The dialog keeps `open` as a reference and clears it on closing, so the caller's QPointer must
// outlive the dialog.
SkinBrowserDialog::SkinBrowserDialog(SettingsContext& st, QPointer<SkinBrowserDialog>& open)
    : LockingDialog([&st](bool enabled) { st.playback.playlist.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint),
      st_(st), open_(open) {
    setUpDialog(*this, QStringLiteral("frmSkn"), QStringLiteral("Skin browser"), {353, 297});
    buildControls();
    buildTrayMenu();
}

void SkinBrowserDialog::buildControls() {
    skinsFrame_ = new QGroupBox(QStringLiteral("Available skins..."), this);
    skinsFrame_->setObjectName(QStringLiteral("fraSkins"));
    skinsFrame_->setGeometry(8, 0, 337, 265);
    // The catalogue keeps its entries sorted; the list shows them in its order.
    skinList_ = new QListWidget(skinsFrame_);
    skinList_->setObjectName(QStringLiteral("lstSkins"));
    skinList_->setGeometry(8, 16, 321, 134);
    // Qt delivers an item view's mouse events to its viewport but its key events to the list
    // itself, so both need the filter.
    skinList_->viewport()->installEventFilter(this);
    skinList_->installEventFilter(this);
    auto* infoLabel = new QLabel(
        QStringLiteral("Zunovo uses classic skins, so the credit goes to their authors..."),
        skinsFrame_);
    infoLabel->setObjectName(QStringLiteral("lblInfo"));
    infoLabel->setGeometry(14, 152, 321, 17);
    infoText_ = new QPlainTextEdit(skinsFrame_);
    infoText_->setObjectName(QStringLiteral("txtInfo"));
    infoText_->setGeometry(8, 168, 321, 65);
    infoText_->setReadOnly(true);
    infoText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infoText_->setBackgroundRole(QPalette::Button);
    QPalette face = infoText_->palette();
    // The text area is painted with the Base colour, so the button colour is copied there to make
    // the read-only text look like part of the dialog.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    infoText_->setPalette(face);
    directoryButton_ = dialogButton(skinsFrame_, "cmdDir", "Skins &directory...", {8, 240, 97, 17});
    refreshButton_ = dialogButton(skinsFrame_, "cmdRef", "&Refresh", {232, 240, 97, 17});

    moreSkinsLink_ = new QLabel(QStringLiteral("Get more skins..."), this);
    moreSkinsLink_->setObjectName(QStringLiteral("lblMore"));
    moreSkinsLink_->setGeometry(8, 272, 129, 17);
    QPalette link = moreSkinsLink_->palette();
    link.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xc0));
    moreSkinsLink_->setPalette(link);
    moreSkinsLink_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the filter pieces the click together from press and release.
    moreSkinsLink_->installEventFilter(this);
    closeButton_ = dialogButton(this, "cmdClose", "&Close browser", {240, 272, 105, 17});

    // Both the arrow keys and pick() reach the catalogue through this connection, so the skin is
    // selected before applyAndSave() applies it.
    connect(skinList_, &QListWidget::currentRowChanged, this,
            [this](int row) { st_.playback.skin.SelectSkin(row); });
    connect(&st_.playback.skin, &SkinEngine::deferredApplyFinished, this,
            &SkinBrowserDialog::archiveApplied);
    // The same two steps as on opening: the catalogue is restored first, then the list is filled
    // from it.
    connect(refreshButton_, &QPushButton::clicked, this, [this] {
        RestoreSkin(st_);
        showCatalogue();
    });
    connect(directoryButton_, &QPushButton::clicked, this, &SkinBrowserDialog::chooseDirectory);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void SkinBrowserDialog::buildTrayMenu() {
    trayMenu_ = new QMenu(QStringLiteral("&Tray"), this);
    trayMenu_->setObjectName(QStringLiteral("mnuT"));
    trayMenu_
        ->addAction(QStringLiteral("&Close skin browser..."), this, &SkinBrowserDialog::hideToTray)
        ->setObjectName(QStringLiteral("mnuTCl"));
    trayMenu_->addSeparator();
    trayMenu_
        ->addAction(QStringLiteral("&Exit Zunovo"), this, [this] { st_.playback.exitProgram(); })
        ->setObjectName(QStringLiteral("mnuTEx"));
}

void SkinBrowserDialog::showCatalogue() {
    const SkinCatalogue& catalogue = st_.playback.skin.catalogue();
    // Clearing and refilling change the current row. Unblocked, those signals would call
    // SelectSkin and overwrite the selection that is read a few lines below.
    const QSignalBlocker quiet(skinList_);
    skinList_->clear();
    skinList_->addItems(catalogue.entries());
    skinList_->setCurrentRow(catalogue.selected());
    skinsFrame_->setTitle(catalogue.caption());
    infoText_->setPlainText(catalogue.infoText());
}

// A failed skin load ends the step: nothing is saved.
void SkinBrowserDialog::applyAndSave() {
    // A new pick drops the wait left by an earlier one; only its own outcome below can set the
    // flag again.
    awaitingArchive_ = false;
    warnOnFailure("load the skin", selectedSkinPath(), [&] {
        const bool applied = st_.playback.skin.ApplySelectedSkin();
        infoText_->setPlainText(st_.playback.skin.catalogue().infoText());
        // Not applied has two meanings. While the engine is unpacking, the pick is merely
        // unfinished, so the step ends without a warning or a save and archiveApplied() completes
        // it. Otherwise it is a failure.
        if (!applied && st_.playback.skin.unpacking()) {
            awaitingArchive_ = true;
            return;
        }
        if (!applied)
            throw StepFailed();
        SaveSettings(st_, true);
    });
}

// The list shows the catalogue's entries in its order; with none selected the first applies.
QString SkinBrowserDialog::selectedSkinPath() const {
    // currentRow() is -1 when nothing is selected, which becomes entry 0.
    return st_.playback.skin.catalogue().entryPath(std::max(skinList_->currentRow(), 0));
}

void SkinBrowserDialog::archiveApplied(bool applied) {
    infoText_->setPlainText(st_.playback.skin.catalogue().infoText());
    // The text above is refreshed whenever a deferred apply ends, but only one this dialog is
    // waiting for goes on to warn or save. The exchange clears the flag, so one pick is finished
    // once.
    if (!std::exchange(awaitingArchive_, false))
        return;
    warnOnFailure("load the skin", selectedSkinPath(), [&] {
        if (!applied)
            throw StepFailed();
        SaveSettings(st_, true);
    });
}

void SkinBrowserDialog::chooseDirectory() {
    stopOnFailure([&] {
        const QString path = ShellAdapter(need(st_.playback.companion.oFiles))
                                 .browseDir(this, QStringLiteral("Select a path..."),
                                            st_.playback.options.alwaysOnTop);
        // An empty path means no directory was chosen, and the settings, the list and the saved
        // state stay as they were.
        if (path.isEmpty())
            return;
        // The first skin of the new directory is selected, not applied, until the user picks.
        SetSkinsDirectory(st_, path, true);
        showCatalogue();
        SaveSettings(st_, true);
    });
}

void SkinBrowserDialog::hideToTray() {
    // hide() does not go through done(), so nothing is saved or deleted and `open_` still names
    // this dialog; the next OpenSkinBrowser shows it again.
    hide();
}

// The list's own mouse handling would move the selection on any press or drag; here an entry
// is selected only together with its skin being applied: on a left click released over the
// entry it was pressed on. Other presses, drags and right clicks change nothing.
bool SkinBrowserDialog::listMouse(const QMouseEvent& mouse) {
    // Over the blank space below the entries the index is invalid and its row is -1, the same
    // value as NoRow.
    const int row = skinList_->indexAt(mouse.position().toPoint()).row();
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a double click as this type. Handling it like a press lets
    // the second release pick the entry again.
    case QEvent::MouseButtonDblClick:
        // A press with another button, or a left press while another is held, stores NoRow and so
        // cancels a click in progress.
        pressedRow_ =
            mouse.button() == Qt::LeftButton && mouse.buttons() == Qt::LeftButton ? row : NoRow;
        // Returning true keeps the event from the list, which would otherwise change the row on
        // the press.
        return true;
    case QEvent::MouseMove:
        return true;
    case QEvent::MouseButtonRelease:
        // Pressing on row 2 and releasing on row 5 picks nothing and forgets the press. A release
        // over blank space leaves the stored row, but the next press overwrites it.
        if (mouse.button() == Qt::LeftButton && row != NoRow &&
            std::exchange(pressedRow_, NoRow) == row)
            pick(row);
        return true;
    default:
        return false;
    }
}

void SkinBrowserDialog::pick(int row) {
    // Must come before applying, since the row change is what selects the skin in the catalogue.
    // Picking the current row again emits no change, yet the skin is still applied and saved.
    skinList_->setCurrentRow(row);
    applyAndSave();
}

// "Get more skins..." opens on a left click released over it.
bool SkinBrowserDialog::linkMouse(const QMouseEvent& mouse) {
    // The release takes the flag before it checks the position, so letting go outside the label
    // also uses up the press.
    if (mouse.type() == QEvent::MouseButtonPress)
        linkPressed_ = mouse.button() == Qt::LeftButton;
    else if (mouse.type() == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton &&
             std::exchange(linkPressed_, false) &&
             moreSkinsLink_->rect().contains(mouse.position().toPoint()))
        skipOnFailure([] {
            if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(moreSkinsAddress))))
                throw StepFailed();
        });
    return false;
}

bool SkinBrowserDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The casts to QMouseEvent below are valid only for these event types, so each is guarded by
    // this test.
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (watched == skinList_->viewport() && mouse)
        return listMouse(*static_cast<QMouseEvent*>(event));
    if (watched == moreSkinsLink_ && mouse)
        return linkMouse(*static_cast<QMouseEvent*>(event));
    // The list has moved its row on the key press, so by the release the new skin is already
    // selected. The event still goes on to the base class.
    if (watched == skinList_ && type == QEvent::KeyRelease)
        applyAndSave();
    return LockingDialog::eventFilter(watched, event);
}

void SkinBrowserDialog::done(int result) {
    // Saved before the base class closes the dialog, inside a step of its own so that a save that
    // throws does not stop the closing.
    skipOnFailure([&] { SaveSettings(st_, true); });
    LockingDialog::done(result);
    // Unloaded: the next OpenSkinBrowser makes a new one.
    if (open_ == this)
        open_.clear();
    deleteLater();
}

SkinBrowserDialog& OpenSkinBrowser(SettingsContext& st, QPointer<SkinBrowserDialog>& open) {
    // A dialog that was only hidden is still named here and is used again.
    if (!open)
        open = new SkinBrowserDialog(st, open);
    SkinBrowserDialog& dialog = *open;
    st.playback.playlist.enablePlayerWindows(false);
    // The catalogue has to be restored before the list is filled from it, and both happen before
    // the dialog becomes visible.
    RestoreSkin(st);
    dialog.showCatalogue();
    skipOnFailure([&] {
        need(st.playback.companion.oGraph).Ontop(&dialog, st.playback.options.alwaysOnTop);
    });
    dialog.show();
    return dialog;
}
