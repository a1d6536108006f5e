#include "windows/PlayerWindow.h"

#include "skin/ControlRows.h"
#include "skin/ZipArchive.h"

#include <QDropEvent>
#include <QEvent>
#include <QMimeData>
#include <QSystemTrayIcon>

namespace {

using enum Sheet;

// The buttons: place, tip and sprites.
const ButtonRow buttonRows[] = {
    {"picOpt", {6, 3, 9, 9}, "Options", {{Titlebar, {0, 0, 9, 9}}, {Titlebar, {0, 9, 9, 9}}}},
    {"picMin", {244, 3, 9, 9}, "Minimize", {{Titlebar, {9, 0, 9, 9}}, {Titlebar, {9, 9, 9, 9}}}},
    // The shaded window's button shows the expand piece, and its pressed look follows.
    {"picCl",
     {254, 3, 9, 9},
     "Expand\\Collapse",
     {{Titlebar, {0, 18, 9, 9}},
      {Titlebar, {9, 18, 9, 9}},
      ButtonSprites::Shaded{{Titlebar, {0, 27, 9, 9}}, {Titlebar, {9, 27, 9, 9}}}}},
    {"picEx", {264, 3, 9, 9}, "Exit", {{Titlebar, {18, 0, 9, 9}}, {Titlebar, {18, 9, 9, 9}}}},
    {"imgEq",
     {219, 58, 23, 12},
     "Equalizer",
     {{Shufrep, {0, 61, 23, 12}}, {Shufrep, {0, 73, 23, 12}}}},
    {"imgPlaylist",
     {242, 58, 23, 12},
     "Playlist",
     {{Shufrep, {23, 61, 23, 12}}, {Shufrep, {23, 73, 23, 12}}}},
    {"picRv",
     {16, 88, 23, 18},
     "Previus",
     {{Cbuttons, {0, 0, 23, 18}}, {Cbuttons, {0, 18, 23, 18}}}},
    {"picPl",
     {39, 88, 23, 18},
     "Play\\Resume",
     {{Cbuttons, {23, 0, 23, 18}}, {Cbuttons, {23, 18, 23, 18}}}},
    {"picPa",
     {62, 88, 23, 18},
     "Pause\\Resume",
     {{Cbuttons, {46, 0, 23, 18}}, {Cbuttons, {46, 18, 23, 18}}}},
    {"picSt",
     {85, 88, 23, 18},
     "Stop",
     {{Cbuttons, {69, 0, 23, 18}}, {Cbuttons, {69, 18, 23, 18}}}},
    {"picNe",
     {108, 88, 22, 18},
     "Next",
     {{Cbuttons, {92, 0, 23, 18}}, {Cbuttons, {92, 18, 23, 18}}}},
    {"picOp",
     {136, 89, 22, 16},
     "Open",
     {{Cbuttons, {114, 0, 22, 16}}, {Cbuttons, {114, 16, 22, 16}}}},
    {"picSh",
     {165, 89, 45, 15},
     "Shuffle On\\Off",
     {{Shufrep, {29, 0, 45, 15}}, {Shufrep, {29, 30, 45, 15}}}},
    {"picRe",
     {210, 89, 28, 15},
     "Repeat On\\Off",
     {{Shufrep, {0, 0, 28, 15}}, {Shufrep, {0, 30, 28, 15}}}},
};

// The channel lamps. A 58-pixel lamp sheet has a 27-pixel mono lamp; narrower ones a 25-pixel
// lamp one pixel further right.
using LampRow = SpriteRow<LampSprites>;

const LampRow lampRows[] = {
    {"picM",
     {212, 41, 27, 12},
     {{Monoster, {29, 0, 27, 12}},
      {Monoster, {29, 12, 27, 12}},
      LampSprites::WidthRule{58, {213, 41, 25, 12}}}},
    {"picS", {239, 41, 28, 12}, {{Monoster, {0, 0, 28, 12}}, {Monoster, {0, 12, 28, 12}}}},
};

// The sliders by their thumbs. Tracks in twips: left end, width, and the part of the right end
// a thumb keeps out of. The position thumb is as tall as the bar image. Volume and balance
// sheets taller than 422 pixels hold their thumbs below the 28 bar frames; older, shorter ones
// serve one fixed 14 x 11 piece for both states. Their bars always show the first frame over
// the window's picture.
struct SliderRow {
    const char* thumb;
    SkinSlider::Track track;
    long thumbLeft;
    SliderSprites sprites;
};

const SliderRow sliderRows[] = {
    {"picMSli", {240, 3720, 0}, 240, {{Posbar, {248, 0, 29, 0}}, {Posbar, {278, 0, 29, 0}}}},
    {"picMVol",
     {1600, 1020, 40},
     2280,
     {{Volume, {15, 422, 14, 0}, {54, 406, 14, 11}},
      {Volume, {0, 422, 14, 0}, {54, 406, 14, 11}},
      {{Background, {107, 57, 68, 13}}, {Volume, {0, 0, 68, 13}}}}},
    {"picMBal",
     {2660, 570, 0},
     2840,
     {{Balance, {15, 422, 14, 0}, {9, 406, 14, 11}},
      {Balance, {0, 422, 14, 0}, {9, 406, 14, 11}},
      {{Background, {177, 57, 38, 13}}, {Balance, {9, 0, 38, 13}}}}},
};

// What is painted onto the window's face: the title bar and the position-bar groove.
struct FacePiece {
    Sprite sprite;
    QPoint at;
};

const FacePiece faceRows[] = {
    {{Titlebar, {27, 0, 275, 14}}, {0, 0}},
    {{Posbar, {0, 0, 248, 0}}, {16, 72}},
};

} // namespace

PlayerWindow::PlayerWindow(const SkinSheets& sheets, QWidget* parent)
    : SkinWindow(QStringLiteral("frmMn"), QStringLiteral("Zunovo.Main.Window"), QSize(275, 116),
                 parent),
      sheets_(sheets), optionsButton_(button("picOpt")), minimizeButton_(button("picMin")),
      shadeButton_(button("picCl")), exitButton_(button("picEx")),
      firstDigit_(area("A", 48, 26, 9, 13)), secondDigit_(area("B", 60, 26, 9, 13)),
      thirdDigit_(area("C", 78, 26, 9, 13)), fourthDigit_(area("D", 90, 26, 9, 13)),
      titleText_(area("pSc", 111, 27, 154, 6)), bitrateText_(area("Bit", 111, 43, 15, 6)),
      frequencyText_(area("Hrz", 156, 43, 15, 6)), monoLamp_(lamp("picM")),
      stereoLamp_(lamp("picS")), volumeBar_(area("picVol", 107, 57, 68, 13)),
      volumeThumb_(area("picMVol", 152, 58, 14, 11)), balanceBar_(area("picBal", 177, 57, 38, 13)),
      balanceThumb_(area("picMBal", 189, 58, 14, 11)), equalizerButton_(button("imgEq")),
      playlistButton_(button("imgPlaylist")), positionThumb_(area("picMSli", 16, 72, 29, 10)),
      previousButton_(button("picRv")), playButton_(button("picPl")), pauseButton_(button("picPa")),
      stopButton_(button("picSt")), nextButton_(button("picNe")), openButton_(button("picOp")),
      shuffleButton_(button("picSh")), repeatButton_(button("picRe")),
      visualizerArea_(new VisualizerArea(sheets, this)), aboutSpot_(new QWidget(this)),
      positionSlider_(slider(*positionThumb_)), volumeSlider_(slider(*volumeThumb_, volumeBar_)),
      balanceSlider_(slider(*balanceThumb_, balanceBar_)),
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

SpriteButton* PlayerWindow::button(const char* name) {
    return makeButton(rowNamed(buttonRows, name), sheets_, this);
}

SkinLamp* PlayerWindow::lamp(const char* name) {
    const LampRow& row = rowNamed(lampRows, name);
    return new SkinLamp(QString::fromLatin1(name), row.place, sheets_, row.sprites, this);
}

SkinSlider* PlayerWindow::slider(PictureArea& thumb, PictureArea* bar) {
    const QByteArray name = thumb.objectName().toLatin1();
    const SliderRow& row = rowNamed(sliderRows, name.constData(), &SliderRow::thumb);
    return new SkinSlider(thumb, row.track, row.thumbLeft, sheets_, row.sprites, bar);
}

void PlayerWindow::showSkin() {
    for (const FacePiece& piece : faceRows) {
        const QImage& sheet = sheets_[piece.sprite.sheet];
        copyToSurface(sheet, cutOf(piece.sprite, sheet), piece.at);
    }
    for (SpriteButton* each : findChildren<SpriteButton*>(Qt::FindDirectChildrenOnly))
        each->showNormal();
    for (SkinLamp* each : {monoLamp_, stereoLamp_})
        each->showState();
    for (SkinSlider* each : {positionSlider_, volumeSlider_, balanceSlider_})
        each->showState();
    // What the visualizer draws follows the skin's `applied`; until then, the face.
    visualizerArea_->showFace();
}

void PlayerWindow::showChannels(bool mono, bool stereo) {
    monoLamp_->setLit(mono);
    stereoLamp_->setLit(stereo);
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
