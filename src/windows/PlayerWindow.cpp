#include "windows/PlayerWindow.h"

#include "skin/ZipArchive.h"

#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QSystemTrayIcon>

PlayerWindow::PlayerWindow(QWidget* parent)
    : SkinWindow(QStringLiteral("frmMn"), QStringLiteral("Zunovo.Main.Window"), QSize(275, 116),
                 parent),
      optionsButton_(area("picOpt", 6, 3, 9, 9, "Options")),
      minimizeButton_(area("picMin", 244, 3, 9, 9, "Minimize")),
      shadeButton_(area("picCl", 254, 3, 9, 9, "Expand\\Collapse")),
      exitButton_(area("picEx", 264, 3, 9, 9, "Exit")), firstDigit_(area("A", 48, 26, 9, 13)),
      secondDigit_(area("B", 60, 26, 9, 13)), thirdDigit_(area("C", 78, 26, 9, 13)),
      fourthDigit_(area("D", 90, 26, 9, 13)), titleText_(area("pSc", 111, 27, 154, 6)),
      bitrateText_(area("Bit", 111, 43, 15, 6)), frequencyText_(area("Hrz", 156, 43, 15, 6)),
      monoLamp_(area("picM", 212, 41, 27, 12)), stereoLamp_(area("picS", 239, 41, 28, 12)),
      volumeBar_(area("picVol", 107, 57, 68, 13)), volumeThumb_(area("picMVol", 152, 58, 14, 11)),
      balanceBar_(area("picBal", 177, 57, 38, 13)), balanceThumb_(area("picMBal", 189, 58, 14, 11)),
      equalizerButton_(area("imgEq", 219, 58, 23, 12, "Equalizer")),
      playlistButton_(area("imgPlaylist", 242, 58, 23, 12, "Playlist")),
      positionThumb_(area("picMSli", 16, 72, 29, 10)),
      previousButton_(area("picRv", 16, 88, 23, 18, "Previus")),
      playButton_(area("picPl", 39, 88, 23, 18, "Play\\Resume")),
      pauseButton_(area("picPa", 62, 88, 23, 18, "Pause\\Resume")),
      stopButton_(area("picSt", 85, 88, 23, 18, "Stop")),
      nextButton_(area("picNe", 108, 88, 22, 18, "Next")),
      openButton_(area("picOp", 136, 89, 22, 16, "Open")),
      shuffleButton_(area("picSh", 165, 89, 45, 15, "Shuffle On\\Off")),
      repeatButton_(area("picRe", 210, 89, 28, 15, "Repeat On\\Off")),
      aboutSpot_(new QWidget(this)),
      // The tracks in twips: left end, width, and the part of the right end a thumb keeps out of.
      positionSlider_(new SkinSlider(*positionThumb_, {240, 3720, 0}, 240)),
      volumeSlider_(new SkinSlider(*volumeThumb_, {1600, 1020, 40}, 2280)),
      balanceSlider_(new SkinSlider(*balanceThumb_, {2660, 570, 0}, 2840)),
      notificationArea_([] { return QSystemTrayIcon::isSystemTrayAvailable(); }) {
    // The playing indicators show only while a track is loaded.
    for (PictureArea* indicator : {firstDigit_, secondDigit_, thirdDigit_, fourthDigit_,
                                   bitrateText_, frequencyText_, positionThumb_})
        indicator->hide();
    aboutSpot_->setObjectName(QStringLiteral("imgCP"));
    aboutSpot_->setGeometry(243, 89, 20, 15);
    aboutSpot_->setToolTip(QStringLiteral("About Zunovo"));
    setAcceptDrops(true);
}

QString PlayerWindow::droppedArchive(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && ZipArchive::isArchive(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

// Only a drag that carries a skin archive is offered a drop; the move events that follow
// keep that answer.
void PlayerWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedArchive(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void PlayerWindow::dropEvent(QDropEvent* event) {
    const QString archive = droppedArchive(event->mimeData());
    if (archive.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit archiveDropped(archive);
}

bool PlayerWindow::anySliderHeld() const {
    return positionSlider_->dragging() || volumeSlider_->dragging() || balanceSlider_->dragging();
}

PictureArea* PlayerWindow::area(const char* name, int x, int y, int w, int h, const char* tip) {
    auto* picture = new PictureArea(QString::fromLatin1(name), QRect(x, y, w, h), this);
    if (tip)
        picture->setToolTip(QString::fromLatin1(tip));
    return picture;
}

void PlayerWindow::setNotificationAreaCheck(std::function<bool()> available) {
    notificationArea_ = std::move(available);
}

// A tool window has no taskbar entry and some window managers will not minimise it: it
// becomes an ordinary window.
void PlayerWindow::minimizeToTaskbar() {
    inTaskbar_ = true;
    if (windowType() == Qt::Tool)
        setWindowFlag(Qt::Tool, false);
    showMinimized();
}

void PlayerWindow::changeEvent(QEvent* event) {
    SkinWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && inTaskbar_ && !isMinimized() && isVisible())
        emit restoredFromTaskbar();
}
