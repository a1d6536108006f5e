// frmSkn, "Skin browser": a view of the skin catalogue. Its list shows the catalogue's entries
// and its selection is the catalogue's; a skin picked with the mouse (once per left click on
// one entry) or the keys (on every key release) is applied and saved at once, so the entry
// highlighted is the skin shown. Another skins directory, the info
// text of the selected skin and a public skins archive in the web browser are a click away.
#pragma once

#include "windows/LockingDialog.h"

#include <QPointer>

struct SettingsContext;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;

class SkinBrowserDialog : public LockingDialog {
    Q_OBJECT
public:
    // The public archive "Get more skins..." opens.
    static const char* const moreSkinsAddress;

    // `open` names the dialog while it is loaded; it lets go when the dialog closes.
    SkinBrowserDialog(SettingsContext& st, QPointer<SkinBrowserDialog>& open);

    QListWidget* skinList() const { return skinList_; }
    QGroupBox* skinsFrame() const { return skinsFrame_; }
    QPlainTextEdit* infoText() const { return infoText_; }
    QPushButton* directoryButton() const { return directoryButton_; }
    QPushButton* refreshButton() const { return refreshButton_; }
    QLabel* moreSkinsLink() const { return moreSkinsLink_; }
    QPushButton* closeButton() const { return closeButton_; }
    QMenu* trayMenu() const { return trayMenu_; }

    // Shows the catalogue: its entries, its selection, the frame's caption and the info text.
    void showCatalogue();
    // Every way of closing it (its buttons, Esc, the close box) enables the player windows,
    // saves the settings with the skin index and unloads it.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildTrayMenu();
    bool listMouse(const QMouseEvent& mouse);
    bool linkMouse(const QMouseEvent& mouse);
    // Selects the entry and applies and saves its skin.
    void pick(int row);
    void applyAndSave();
    // An archive's skin applied after it was unpacked: its info text shows, and when the user
    // picked it, it is saved as applyAndSave saves.
    void archiveApplied(bool applied);
    // The skin folder or archive picked in the list, for a warning.
    QString selectedSkinPath() const;
    void chooseDirectory();
    // "&Close skin browser..." in the tray menu: the dialog hides, still loaded, unsaved.
    void hideToTray();

    SettingsContext& st_;
    QPointer<SkinBrowserDialog>& open_;
    QGroupBox* skinsFrame_ = nullptr;
    QListWidget* skinList_ = nullptr;
    QPlainTextEdit* infoText_ = nullptr;
    QPushButton* directoryButton_ = nullptr;
    QPushButton* refreshButton_ = nullptr;
    QLabel* moreSkinsLink_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    static constexpr int NoRow = -1;
    // The entry a left press on the list landed on, for the release to pick.
    int pressedRow_ = NoRow;
    // A left press on "Get more skins...", for the release to open.
    bool linkPressed_ = false;
    // The picked skin is an archive being unpacked: it is saved once applied.
    bool awaitingArchive_ = false;
};

// Opens the browser over disabled player windows, with the catalogue read again from the
// settings and the saved skin applied.
SkinBrowserDialog& OpenSkinBrowser(SettingsContext& st, QPointer<SkinBrowserDialog>& open);
