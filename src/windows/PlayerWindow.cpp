#include "windows/PlayerWindow.h"

#include <QMouseEvent>

PlayerWindow::PlayerWindow(QWidget* parent)
    : SkinWindow(QStringLiteral("frmMn"), QStringLiteral("Zunovo.Main.Window"), QSize(275, 116),
                 parent),
      picOpt_(area("picOpt", 6, 3, 9, 9, "Options")),
      picMin_(area("picMin", 244, 3, 9, 9, "Minimize")),
      picCl_(area("picCl", 254, 3, 9, 9, "Expand\\Collapse")),
      picEx_(area("picEx", 264, 3, 9, 9, "Exit")), A_(area("A", 48, 26, 9, 13)),
      B_(area("B", 60, 26, 9, 13)), C_(area("C", 78, 26, 9, 13)), D_(area("D", 90, 26, 9, 13)),
      pSc_(area("pSc", 111, 27, 154, 6)), Bit_(area("Bit", 111, 43, 15, 6)),
      Hrz_(area("Hrz", 156, 43, 15, 6)), picM_(area("picM", 212, 41, 27, 12)),
      picS_(area("picS", 239, 41, 28, 12)), picVol_(area("picVol", 107, 57, 68, 13)),
      picMVol_(area("picMVol", 152, 58, 14, 11)), picBal_(area("picBal", 177, 57, 38, 13)),
      picMBal_(area("picMBal", 189, 58, 14, 11)),
      imgEq_(area("imgEq", 219, 58, 23, 12, "Equalizer")),
      imgPlaylist_(area("imgPlaylist", 242, 58, 23, 12, "Playlist")),
      picMSli_(area("picMSli", 16, 72, 29, 10)), picRv_(area("picRv", 16, 88, 23, 18, "Previus")),
      picPl_(area("picPl", 39, 88, 23, 18, "Play\\Resume")),
      picPa_(area("picPa", 62, 88, 23, 18, "Pause\\Resume")),
      picSt_(area("picSt", 85, 88, 23, 18, "Stop")), picNe_(area("picNe", 108, 88, 22, 18, "Next")),
      picOp_(area("picOp", 136, 89, 22, 16, "Open")),
      picSh_(area("picSh", 165, 89, 45, 15, "Shuffle On\\Off")),
      picRe_(area("picRe", 210, 89, 28, 15, "Repeat On\\Off")), imgCP_(new QWidget(this)) {
    // The playing indicators show only while a track is loaded.
    for (PictureArea* indicator : {A_, B_, C_, D_, Bit_, Hrz_, picMSli_})
        indicator->hide();
    imgCP_->setObjectName(QStringLiteral("imgCP"));
    imgCP_->setGeometry(243, 89, 20, 15);
    imgCP_->setToolTip(QStringLiteral("About Zunovo"));
}

PictureArea* PlayerWindow::area(const char* name, int x, int y, int w, int h, const char* tip) {
    auto* picture = new PictureArea(QString::fromLatin1(name), QRect(x, y, w, h), this);
    if (tip)
        picture->setToolTip(QString::fromLatin1(tip));
    return picture;
}

void PlayerWindow::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
