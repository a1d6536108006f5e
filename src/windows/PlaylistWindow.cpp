#include "windows/PlaylistWindow.h"

#include "skin/Scroller.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

PlaylistListView* makeListView(QAbstractItemModel& entries, QItemSelectionModel& selection,
                               QWidget* parent) {
    auto* list = new PlaylistListView(entries, selection, parent);
    list->setGeometry(12, 20, 243, 406);
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setStretchLastSection(false);
    list->setColumnWidth(0, 196);
    list->setColumnWidth(1, 47);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(6.75);
    list->setFont(font);
    return list;
}

} // namespace

PlaylistWindow::PlaylistWindow(QAbstractItemModel& entries, QItemSelectionModel& selection,
                               QWidget* parent)
    : SkinWindow(QStringLiteral("frmPl"), QStringLiteral("Zunovo.Playlist.Window"), QSize(275, 464),
                 parent),
      listView_(makeListView(entries, selection, this)), scroller_(new SkinScroller(this)),
      closeButton_(area("picExp", 264, 3, 9, 9, "Close")),
      shadeButton_(area("picCl", 255, 3, 9, 9, "Expand\\Collapse")),
      addButton_(area("picFile", 14, 434, 22, 18)), removeButton_(area("picRem", 43, 434, 22, 18)),
      selectButton_(area("picTrack", 72, 434, 22, 18)),
      optionsButton_(area("picOpt", 101, 434, 22, 18)),
      listButton_(area("picList", 231, 434, 22, 18)), entryCountText_(area("Cn", 132, 436, 15, 6)),
      previousSpot_(hotSpot("imgPr", 128, 449)), playSpot_(hotSpot("imgPl", 138, 449)),
      pauseSpot_(hotSpot("imgPa", 148, 449)), stopSpot_(hotSpot("imgSt", 158, 449)),
      nextSpot_(hotSpot("imgNe", 168, 449)), openSpot_(hotSpot("imgOp", 178, 449)) {
    scroller_->move(255, 20);
    addHiddenAreas();
}

PictureArea* PlaylistWindow::area(const char* name, int x, int y, int w, int h, const char* tip) {
    auto* picture = new PictureArea(QString::fromLatin1(name), QRect(x, y, w, h), this);
    if (tip)
        picture->setToolTip(QString::fromLatin1(tip));
    return picture;
}

QWidget* PlaylistWindow::hotSpot(const char* name, int x, int y) {
    auto* spot = new QWidget(this);
    spot->setObjectName(QString::fromLatin1(name));
    spot->setGeometry(x, y, 9, 9);
    return spot;
}

void PlaylistWindow::keyReleaseEvent(QKeyEvent* event) {
    if (const int direction = arrowDirection(*event))
        emit skipRequested(direction);
    SkinWindow::keyReleaseEvent(event);
}

void PlaylistWindow::addHiddenAreas() {
    struct Hidden {
        const char* name;
        int x, y, w, h;
    };
    static constexpr Hidden hidden[] = {
        {"picAddUrl", 14, 402, 22, 18},  {"picAddDir", 14, 420, 22, 18},
        {"AddBar", 11, 402, 3, 54},      {"picRemMisc", 43, 384, 22, 18},
        {"picRemAll", 43, 402, 22, 18},  {"picCrop", 43, 420, 22, 18},
        {"RemBar", 40, 384, 3, 72},      {"picInv", 72, 402, 22, 18},
        {"picSelZero", 72, 420, 22, 18}, {"SelBar", 69, 402, 3, 54},
        {"picSort", 101, 402, 22, 18},   {"picInfo", 101, 420, 22, 18},
        {"MisBar", 98, 402, 3, 54},      {"picNew", 231, 402, 22, 18},
        {"picLoad", 231, 420, 22, 18},   {"ListBar", 228, 402, 3, 54},
    };
    for (const Hidden& h : hidden)
        area(h.name, h.x, h.y, h.w, h.h)->hide();
}
