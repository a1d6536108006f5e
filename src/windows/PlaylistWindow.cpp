/*
 * Builds the playlist window from child widgets at fixed places: the list view, a scroller, sprite
 * buttons, a text area, small hot spots and picture areas that start hidden. The constructor only
 * creates and places them; showSkin paints the frame and the buttons from the sheets, which are
 * held by reference and must outlive the window. A change of scale refits the list's columns and
 * font through a signal, and arrow keys released on the window become skip requests.
 */
#include "windows/PlaylistWindow.h"

#include "skin/ControlRows.h"
#include "skin/Scroller.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The list's columns and font at `scale`: a larger window has larger text, not more of it.
void fitListToScale(PlaylistListView& list, int scale) {
    // At scale 1 the columns add up to 196 + 47 = 243, the width of the list, so they fill it
    // exactly; at scale 2 they take 392 and 94.
    list.setColumnWidth(0, 196 * scale);
    list.setColumnWidth(1, 47 * scale);
    QFont font(QStringLiteral("Verdana"));
    // setPointSizeF keeps the fraction: 6.75 points at scale 1, 13.5 at scale 2.
    font.setPointSizeF(6.75 * scale);
    list.setFont(font);
}

PlaylistListView* makeListView(QAbstractItemModel& entries, QItemSelectionModel& selection,
                               QWidget* parent) {
    auto* list = new PlaylistListView(entries, selection, parent);
    // Fits between the frame parts: 12 is the width of the left edge and 20 the height of the
    // title bar, 12 + 243 = 255 is where the scroller begins and 20 + 406 = 426 where the bottom
    // bars do.
    list->setGeometry(12, 20, 243, 406);
    list->setFrameShape(QFrame::NoFrame);
    // The bars are only hidden; their values still hold how far the view is scrolled.
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A stretched last section would not keep the width set for it.
    list->header()->setStretchLastSection(false);
    fitListToScale(*list, 1);
    return list;
}

using enum Sheet;

// The buttons: place, tip and sprites, all cut from Pledit.bmp. The shaded window's shade
// button shows the expand piece (taken at x 1930 twips, 128 2/3 pixels, rounded to 129), and
// its pressed look follows.
const ButtonRow buttonRows[] = {
    {"picExp", {264, 3, 9, 9}, "Close", {{Pledit, {167, 3, 9, 9}}, {Pledit, {52, 42, 9, 9}}}},
    {"picCl",
     {255, 3, 9, 9},
     "Expand\\Collapse",
     {{Pledit, {158, 3, 9, 9}},
      {Pledit, {62, 42, 9, 9}},
      ButtonSprites::Shaded{{Pledit, {129, 45, 9, 9}}, {Pledit, {150, 42, 9, 9}}}}},
    {"picFile",
     {14, 434, 22, 18},
     nullptr,
     {{Pledit, {14, 80, 22, 18}}, {Pledit, {0, 149, 22, 18}}}},
    {"picRem",
     {43, 434, 22, 18},
     nullptr,
     {{Pledit, {43, 80, 22, 18}}, {Pledit, {54, 149, 22, 18}}}},
    {"picTrack",
     {72, 434, 22, 18},
     nullptr,
     {{Pledit, {72, 80, 22, 18}}, {Pledit, {104, 149, 22, 18}}}},
    {"picOpt",
     {101, 434, 22, 18},
     nullptr,
     {{Pledit, {101, 80, 22, 18}}, {Pledit, {154, 149, 22, 18}}}},
    {"picList",
     {231, 434, 22, 18},
     nullptr,
     {{Pledit, {232, 80, 22, 18}}, {Pledit, {204, 149, 22, 18}}}},
};

// One size serves each piece; source is its corner in the sheet and dest its corner on the window.
struct FramePiece {
    QPoint dest;
    QSize size;
    QPoint source;
};

// The frame in painting order; later pieces cover earlier ones where they overlap.
QList<FramePiece> framePieces() {
    // PlaylistPainter.cpp holds the same list for its own painting, so a change to the frame
    // concerns both.
    QList<FramePiece> pieces;
    for (int i = 0; i <= 14; ++i)
        pieces.append({QPoint(0, 29 * i), QSize(12, 29), QPoint(0, 42)});
    pieces.append({QPoint(0, 0), QSize(25, 20), QPoint(0, 0)});
    // The tiles fill x 25 to 274, the whole bar right of the corner. The title piece then covers x
    // 87 to 186 and the right corner x 250 to 274.
    for (int i = 1; i <= 10; ++i)
        pieces.append({QPoint(25 * i, 0), QSize(25, 20), QPoint(127, 0)});
    pieces.append({QPoint(87, 0), QSize(100, 20), QPoint(26, 21)});
    pieces.append({QPoint(250, 0), QSize(25, 20), QPoint(153, 0)});
    // The two bottom bars span the window, 125 + 150 = 275, and end at its lower edge, 426 + 38 =
    // 464.
    pieces.append({QPoint(0, 426), QSize(125, 38), QPoint(0, 72)});
    pieces.append({QPoint(125, 426), QSize(150, 38), QPoint(126, 72)});
    return pieces;
}

} // namespace

// button() reads sheets_ while members are still being initialised, so sheets_ must be declared
// before the buttons: the order of declaration counts, not the order written here.
PlaylistWindow::PlaylistWindow(QAbstractItemModel& entries, QItemSelectionModel& selection,
                               const SkinSheets& sheets, QWidget* parent)
    : SkinWindow(QStringLiteral("frmPl"), QStringLiteral("Zunovo.Playlist.Window"), QSize(275, 464),
                 parent),
      sheets_(sheets), listView_(makeListView(entries, selection, this)),
      scroller_(new SkinScroller(this)), closeButton_(button("picExp")),
      shadeButton_(button("picCl")), addButton_(button("picFile")), removeButton_(button("picRem")),
      selectButton_(button("picTrack")), optionsButton_(button("picOpt")),
      listButton_(button("picList")), entryCountText_(area("Cn", 132, 436, 15, 6)),
      previousSpot_(hotSpot("imgPr", 128, 449)), playSpot_(hotSpot("imgPl", 138, 449)),
      pauseSpot_(hotSpot("imgPa", 148, 449)), stopSpot_(hotSpot("imgSt", 158, 449)),
      nextSpot_(hotSpot("imgNe", 168, 449)), openSpot_(hotSpot("imgOp", 178, 449)) {
    scroller_->move(255, 20);
    addHiddenAreas();
    // makeListView has fitted the list for scale 1; every later scale arrives here.
    connect(this, &SkinWindow::scaleChanged, this,
            [this](int scale) { fitListToScale(*listView_, scale); });
}

PictureArea* PlaylistWindow::area(const char* name, int x, int y, int w, int h, const char* tip) {
    auto* picture = new PictureArea(QString::fromLatin1(name), QRect(x, y, w, h), this);
    if (tip)
        picture->setToolTip(QString::fromLatin1(tip));
    return picture;
}

// The name must match its row in buttonRows exactly, as place, tip and sprites all come from
// there.
SpriteButton* PlaylistWindow::button(const char* name) {
    return makeButton(rowNamed(buttonRows, name), sheets_, this);
}

void PlaylistWindow::showSkin() {
    static const QList<FramePiece> pieces = framePieces();
    // Without a readable playlist sheet no frame of the skin before may stay.
    if (sheets_.Pledit.isNull())
        setBackground(QImage());
    for (const FramePiece& piece : pieces) {
        // Leaves the loop, not the method: the buttons below are shown even when a piece of the
        // frame cannot be copied.
        if (!copyToSurface(sheets_.Pledit, QRect(piece.source, piece.size), piece.dest))
            break;
    }
    // Finds the buttons by type, so one added to the window later is included without a list to
    // maintain.
    for (SpriteButton* each : findChildren<SpriteButton*>(Qt::FindDirectChildrenOnly))
        each->showNormal();
}

QWidget* PlaylistWindow::hotSpot(const char* name, int x, int y) {
    auto* spot = new QWidget(this);
    spot->setObjectName(QString::fromLatin1(name));
    // Spots 9 pixels wide placed 10 apart leave one pixel between them: 128 to 136, then 138 to
    // 146.
    spot->setGeometry(x, y, 9, 9);
    return spot;
}

// Reached when the focus is not on the list, which accepts its own key releases.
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
    // Each bar is 3 pixels wide and ends where its group begins: AddBar at 11 + 3 = 14, RemBar at
    // 40 + 3 = 43. Rows in a group are 18 pixels apart.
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
    // The window owns the areas as their parent, so no pointer is kept. Without hide() they would
    // appear together with the window.
    for (const Hidden& h : hidden)
        area(h.name, h.x, h.y, h.w, h.h)->hide();
}
