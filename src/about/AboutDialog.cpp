/*
 * Builds and runs a modeless dialog whose display area shows either a title or a climbing credit
 * panel. ShowAbout makes the dialog or reuses the one in the caller's QPointer, which must outlive
 * it, since the dialog keeps a reference and clears it in done(). Clicks on the two labels end in
 * SwitchAboutPanel, which starts or stops the timer; each timeout moves the CreditScroll position
 * in twips, and placeCreditPanel turns that into pixels.
 */
#include "about/AboutDialog.h"

#include "about/VersionLine.h"
#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "skin/SkinButton.h"
#include "skin/Twips.h"
#include "windows/DialogFrame.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

const QString TitleText = QStringLiteral("    Zunovo by Ostrevin ");
const QColor PressedText(0, 0, 255);

QFont tahoma(double points, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setTextColour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

void setBold(QLabel& label, bool bold) {
    QFont font = label.font();
    font.setBold(bold);
    label.setFont(font);
}

// A label that acts as a button: blue while the left button holds it with the pointer over
// it, black otherwise; a left press released over it clicks.
SkinButton& linkLabel(QLabel& label) {
    setTextColour(label, Qt::black);
    auto* button = new SkinButton(label, &label);
    // The label is the context object, so the connection ends with it and the captured reference
    // is not used after that.
    QObject::connect(button, &SkinButton::lookChanged, &label, [&label](bool pressed) {
        setTextColour(label, pressed ? PressedText : Qt::black);
    });
    return *button;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* made = new QLabel(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setGeometry(place);
    return made;
}

QWidget* pictureArea(QWidget* parent, const char* name, QRect place, const QColor& background) {
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(place);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, background);
    area->setPalette(palette);
    // A plain child widget does not paint its own Window colour without this.
    area->setAutoFillBackground(true);
    return area;
}

} // namespace

// `open` is only stored here: ShowAbout assigns the pointer once construction is done. The heights
// given to scroll_ are those of picPar (257 pixels) and picMain (281) below and must change with
// them.
AboutDialog::AboutDialog(PlaybackContext& pb, QPointer<AboutDialog>& open)
    : LockingDialog([&pb](bool enabled) { pb.playlist.enablePlayerWindows(enabled); },
                    Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::CustomizeWindowHint),
      pb_(pb), open_(open), scroll_(257 * TwipsPerPixel, 281 * TwipsPerPixel) {
    setUpDialog(*this, QStringLiteral("frmAb"), QStringLiteral("About Zunovo"), {329, 345});

    productLabel_ = label(this, "lblCP", QStringLiteral("Zunovo"), {48, 8, 65, 17});
    productLabel_->setToolTip(QStringLiteral("About Zunovo"));
    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("linA"));
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Plain);
    separator->setGeometry(160, 8, 1, 17);
    aboutLabel_ = label(this, "lblAb", QStringLiteral("About"), {224, 8, 41, 17});
    aboutLabel_->setToolTip(QStringLiteral("About Zunovo"));

    QWidget* display = pictureArea(this, "picMain", {8, 32, 313, 281}, Qt::black);
    // As a child of the display area the panel is clipped to it: placed at 192 of 281 pixels, it
    // first shows only its top 89. The 192 must agree with CreditScroll::StartTop, or the first
    // tick makes the panel jump.
    creditPanel_ =
        pictureArea(display, "picPar", {16, 192, 273, 257}, palette().color(QPalette::ButtonText));
    creditPanel_->hide();
    QLabel* credits = label(creditPanel_, "lblFull",
                            QStringLiteral("A Kelmar.Ostrevin Multimedia Player - Hope u enjoy! "
                                           "Uses classic skins"),
                            {24, 16, 225, 225});
    credits->setFont(tahoma(15.75));
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    credits->setWordWrap(true);
    setTextColour(*credits, Qt::white);
    titleLabel_ = label(display, "lblMAb", TitleText, {16, 104, 273, 169});
    titleLabel_->setFont(tahoma(26.25, true));
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titleLabel_->setWordWrap(true);
    setTextColour(*titleLabel_, palette().color(QPalette::Highlight));
    // Title and credit panel both start hidden, so the area stays black until SwitchAboutPanel
    // shows one of them.
    titleLabel_->hide();

    scrollTimer_ = new QTimer(this);
    scrollTimer_->setObjectName(QStringLiteral("tmrSc"));
    // At 15 twips a pixel and 5 twips a tick, the panel climbs one pixel every three ticks, about
    // 30 ms. From 2880 it takes 1348 ticks to reach -3860, the first value below -3855 (257
    // pixels), and the next tick puts it at 4210.
    scrollTimer_->setInterval(10);
    connect(scrollTimer_, &QTimer::timeout, this, &AboutDialog::scrollStep);

    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("cmdOK"));
    closeButton_->setGeometry(8, 320, 89, 17);
    closeButton_->setToolTip(QStringLiteral("Close the dialog"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    connect(&linkLabel(*aboutLabel_), &SkinButton::clicked, this, &AboutDialog::aboutClicked);
    connect(&linkLabel(*productLabel_), &SkinButton::clicked, this,
            [this] { SwitchAboutPanel(true); });

    trayMenu_ = new QMenu(QStringLiteral("Tray"), this);
    trayMenu_->setObjectName(QStringLiteral("mnuT"));
    QAction* ok = trayMenu_->addAction(QStringLiteral("&OK Tobiel"), this, &QWidget::close);
    ok->setObjectName(QStringLiteral("mnuTOk"));
    trayMenu_->addSeparator();
    QAction* exit =
        trayMenu_->addAction(QStringLiteral("&Exit Zunovo"), this, [this] { pb_.exitProgram(); });
    exit->setObjectName(QStringLiteral("mnuTEx"));
}

void AboutDialog::aboutClicked() {
    // A second click while the text climbs must not start it again from the bottom.
    if (scrollTimer_->isActive())
        return;
    SwitchAboutPanel(false);
}

void AboutDialog::SwitchAboutPanel(bool showTitle) {
    if (showTitle) {
        // Rewinding comes before placing, which reads the position from scroll_. Only this branch
        // rewinds, so the climb below starts from StartTop after each return to the title.
        scroll_.rewind();
        placeCreditPanel();
        scrollTimer_->stop();
    } else {
        scrollTimer_->start();
    }
    setBold(*aboutLabel_, !showTitle);
    setBold(*productLabel_, showTitle);
    titleLabel_->setVisible(showTitle);
    creditPanel_->setVisible(!showTitle);
}

void AboutDialog::scrollStep() {
    scroll_.tick();
    placeCreditPanel();
}

void AboutDialog::placeCreditPanel() {
    creditPanel_->move(creditPanel_->x(), pixelsOfTwips(0, scroll_.top()).y());
}

void AboutDialog::done(int result) {
    QDialog::done(result);
    // Unloaded: the next ShowAbout makes a new one, with its designed title.
    if (open_ == this)
        open_.clear();
    // Deletion waits for the event loop, because done() can run inside a signal of the dialog's
    // own button or menu. The pointer is cleared before that, so a ShowAbout in between does not
    // get the closing dialog.
    deleteLater();
}

AboutDialog& ShowAbout(PlaybackContext& pb, QPointer<AboutDialog>& open) {
    // Taken before the assignment below, since `open` is set from then on and could not tell a new
    // dialog from a reused one.
    const bool loaded = !open;
    if (loaded)
        open = new AboutDialog(pb, open);
    AboutDialog& dialog = *open;
    ShowWindows(pb.window, pb.playlistWindow, pb.options.showPlaylist, true);
    // A failure to set the on-top state is skipped, and the dialog still opens.
    skipOnFailure([&] { need(pb.companion.oGraph).Ontop(&dialog, pb.options.alwaysOnTop); });
    // Once per opening: an open dialog already has its version line.
    if (loaded)
        dialog.titleLabel()->setText(dialog.titleLabel()->text() + QStringLiteral("\r\n") +
                                     VersionLine(QStringLiteral(ZUNOVO_VERSION)));
    dialog.show();
    return dialog;
}
