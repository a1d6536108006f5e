// frmAb, "About Zunovo": the product's name, author and version. Two labels that act as buttons
// switch its black display area between the big title with the version ("Zunovo") and a
// slowly climbing credit panel ("About"). It is shown modeless over the disabled player
// windows.
#pragma once

#include "about/CreditScroll.h"
#include "windows/LockingDialog.h"

#include <QPointer>

struct PlaybackContext;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

class AboutDialog : public LockingDialog {
    Q_OBJECT
public:
    // `open` names the dialog while it is open; it lets go when the dialog closes.
    AboutDialog(PlaybackContext& pb, QPointer<AboutDialog>& open);

    QLabel* productLabel() const { return productLabel_; }
    QLabel* aboutLabel() const { return aboutLabel_; }
    QWidget* creditPanel() const { return creditPanel_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QTimer* scrollTimer() const { return scrollTimer_; }
    QPushButton* closeButton() const { return closeButton_; }
    // The menu the tray icon pops up while the dialog is open.
    QMenu* trayMenu() const { return trayMenu_; }
    const CreditScroll& scroll() const { return scroll_; }

    // true: the big title, the product label bold, the credit panel stopped and rewound.
    // false: the credit panel climbing, "About" bold.
    void SwitchAboutPanel(bool showTitle);
    // One tick of the scroll timer.
    void scrollStep();

    // Closing by any way unloads the dialog.
    void done(int result) override;

private:
    void aboutClicked();
    void placeCreditPanel();

    PlaybackContext& pb_;
    QPointer<AboutDialog>& open_;
    QLabel* productLabel_;
    QLabel* aboutLabel_;
    QWidget* creditPanel_;
    QLabel* titleLabel_;
    QTimer* scrollTimer_;
    QPushButton* closeButton_;
    QMenu* trayMenu_;
    CreditScroll scroll_;
};

// Opens the dialog over disabled player windows, brought back from the notification area,
// with the version under the title; an open one is only brought forward.
AboutDialog& ShowAbout(PlaybackContext& pb, QPointer<AboutDialog>& open);
