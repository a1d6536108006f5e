/*
 * Builds the equalizer from tables of sprite rectangles and keeps its picture in step with the
 * skin, the window's activity, the shaded mode and the values last given. The constructor finds
 * the buttons and the strip's sliders by name in the tables and makes the gain sliders in band
 * order. showSkin repaints from the background up and ends in showValues, which stores the values,
 * sets buttons and thumbs and redraws the graph. User input runs the other way: a moved slider
 * only emits a signal, and values_ stays as it was until showValues is called.
 */
#include "windows/EqualizerWindow.h"

#include "skin/ControlRows.h"
#include "skin/GainCurve.h"
#include "skin/GainScale.h"

#include <QEvent>

namespace {

using enum Sheet;

const Sprite face{Eqmain, {0, 0, 275, 116}};
const Sprite activeTitle{Eqmain, {0, 134, 275, 14}};
const Sprite inactiveTitle{Eqmain, {0, 149, 275, 14}};
const Sprite graphBackground{Eqmain, {0, 294, 113, 19}};
// One pixel per graph row: the curve takes the colour of its row.
const QPoint graphColours{115, 294};
const Sprite preampLine{Eqmain, {0, 314, 113, 1}};
const Sprite activeStrip{EqEx, {0, 0, 275, 14}};
const Sprite inactiveStrip{EqEx, {0, 15, 275, 14}};

using ToggleRow = SpriteRow<ToggleSprites>;

// The close and shade buttons' states are the window's activity: their normal looks are the
// title bar's. The sheet has a pressed close button, but no pressed shade button.
const ToggleRow toggleRows[] = {
    {"picEqOn",
     {14, 18, 26, 12},
     {{Eqmain, {10, 119, 26, 12}},
      {Eqmain, {69, 119, 26, 12}},
      {Eqmain, {128, 119, 26, 12}},
      {Eqmain, {187, 119, 26, 12}}}},
    {"picEqAuto",
     {40, 18, 32, 12},
     {{Eqmain, {36, 119, 32, 12}},
      {Eqmain, {95, 119, 32, 12}},
      {Eqmain, {154, 119, 32, 12}},
      {Eqmain, {213, 119, 32, 12}}}},
    {"picEqClose",
     {264, 3, 9, 9},
     {{Eqmain, {264, 152, 9, 9}},
      {Eqmain, {264, 137, 9, 9}},
      {Eqmain, {0, 116, 9, 9}},
      {Eqmain, {0, 116, 9, 9}}}},
    {"picEqShade",
     {254, 3, 9, 9},
     {{Eqmain, {254, 152, 9, 9}},
      {Eqmain, {254, 137, 9, 9}},
      {Eqmain, {254, 152, 9, 9}},
      {Eqmain, {254, 137, 9, 9}}}},
};

const ButtonRow buttonRows[] = {
    {"picEqPresets",
     {217, 18, 44, 12},
     nullptr,
     {{Eqmain, {224, 164, 44, 12}}, {Eqmain, {224, 176, 44, 12}}}},
    // The shaded strip's.
    {"picEqUnshade", {254, 3, 9, 9}, nullptr, {{EqEx, {1, 38, 9, 9}}, {EqEx, {1, 47, 9, 9}}}},
    {"picEqStripClose", {264, 3, 9, 9}, nullptr, {{EqEx, {11, 38, 9, 9}}, {EqEx, {11, 47, 9, 9}}}},
};

// The shaded strip's sliders: track and thumb sprites for the left, centre and right part.
struct StripSliderRow {
    // Serves both as the key for rowNamed and as the name given to the widget.
    const char* name;
    QRect track;
    StripThumbSprites sprites;
};

const StripSliderRow stripSliderRows[] = {
    {"picEqStripVolume",
     {61, 4, 98, 7},
     {{EqEx, {1, 30, 3, 7}}, {EqEx, {4, 30, 3, 7}}, {EqEx, {7, 30, 3, 7}}}},
    {"picEqStripBalance",
     {164, 4, 44, 7},
     {{EqEx, {11, 30, 3, 7}}, {EqEx, {14, 30, 3, 7}}, {EqEx, {17, 30, 3, 7}}}},
};

const GainSliderSprites sliderSprites{
    {Eqmain, {0, 164, 11, 11}}, {Eqmain, {0, 176, 11, 11}}, {13, 164, 14, 63}, {15, 65}, 14};

constexpr int SliderTop = 38;
constexpr QSize SliderSize{14, 63};
constexpr int PreampX = 21;
constexpr int FirstBandX = 78;
// Band n starts at 78 + 18 * n, so band 9 starts at 240 and its 14 pixels end before 254, inside
// the window's 275.
constexpr int BandStep = 18;

SkinToggle* toggle(const char* name, const SkinSheets& sheets, QWidget* parent) {
    const ToggleRow& row = rowNamed(toggleRows, name);
    return new SkinToggle(QString::fromLatin1(name), row.place, sheets, row.sprites, parent);
}

StripSlider* stripSlider(const char* name, const SkinSheets& sheets, QWidget* parent) {
    const StripSliderRow& row = rowNamed(stripSliderRows, name);
    return new StripSlider(QString::fromLatin1(name), row.track, sheets, row.sprites, parent);
}

} // namespace

// The sheets are kept by reference, here and for later repaints, so they must outlive the window.
EqualizerWindow::EqualizerWindow(const SkinSheets& sheets, QWidget* parent)
    : SkinWindow(QStringLiteral("frmEq"), QStringLiteral("Zunovo.Equalizer.Window"),
                 QSize(275, 116), parent),
      sheets_(sheets), onButton_(toggle("picEqOn", sheets, this)),
      autoButton_(toggle("picEqAuto", sheets, this)),
      presetsButton_(makeButton(rowNamed(buttonRows, "picEqPresets"), sheets, this)),
      closeButton_(toggle("picEqClose", sheets, this)),
      shadeButton_(toggle("picEqShade", sheets, this)),
      unshadeButton_(makeButton(rowNamed(buttonRows, "picEqUnshade"), sheets, this)),
      stripCloseButton_(makeButton(rowNamed(buttonRows, "picEqStripClose"), sheets, this)),
      stripVolume_(stripSlider("picEqStripVolume", sheets, this)),
      stripBalance_(stripSlider("picEqStripBalance", sheets, this)) {
    // The preamp has to be made first: slider() takes the band number from the length of the list,
    // and bandSlider() skips one entry to reach band 0.
    sliders_.append(slider(QStringLiteral("picEqPreamp"), PreampX));
    for (int band = 0; band < BandCount; ++band)
        sliders_.append(
            slider(QStringLiteral("picEqBand%1").arg(band), FirstBandX + BandStep * band));
    for (QWidget* each : stripControls())
        each->hide();
    // The menu's place is the button's bottom left corner, turned into screen coordinates.
    connect(presetsButton_, &SpriteButton::clicked, this, [this] {
        emit presetsRequested(presetsButton_->mapToGlobal(QPoint(0, presetsButton_->height())));
    });
}

GainSlider* EqualizerWindow::slider(const QString& name, int x) {
    auto* made =
        new GainSlider(name, QRect(QPoint(x, SliderTop), SliderSize), sheets_, sliderSprites, this);
    // Counted before the caller appends the new slider: an empty list gives -1 for the preamp, and
    // ten entries give 9 for the last band. Each lambda copies the number, so it stays fixed while
    // the list grows.
    const int band = int(sliders_.size()) - 1;
    connect(made, &GainSlider::moved, this,
            [this, band](int offset) { emit gainMoved(band, gainscale::gainAt(offset)); });
    connect(made, &GainSlider::grabbed, this, [this, band] { emit sliderGrabbed(band); });
    connect(made, &GainSlider::released, this, [this, band] { emit sliderReleased(band); });
    // The preamp has no band to reset, so its double click is left unconnected.
    if (band >= 0)
        connect(made, &GainSlider::doubleClicked, this, [this, band] { emit bandReset(band); });
    return made;
}

void EqualizerWindow::showSkin() {
    // The background comes first because the title bar and the graph are painted over it.
    setBackground(sheets_.Eqmain.isNull() ? QImage() : sheets_.Eqmain.copy(face.rect));
    showTitleBar();
    for (SpriteButton* each : {presetsButton_, unshadeButton_, stripCloseButton_})
        each->showNormal();
    // Passes the stored values back in, which leaves them unchanged but puts thumbs and graph back
    // on the new face.
    showValues(values_);
}

// The base class goes first, since showTitleBar asks isShaded() which picture to paint. The two
// sets of controls must not show together: the shade and unshade buttons share one place, and so
// do the two close buttons.
void EqualizerWindow::setShaded(bool shaded) {
    SkinWindow::setShaded(shaded);
    for (QWidget* each : fullControls())
        each->setVisible(!shaded);
    for (QWidget* each : stripControls())
        each->setVisible(shaded);
    // Brings the newly shown mode up to date, as activity changes meanwhile were painted for the
    // other mode only.
    showTitleBar();
}

QList<QWidget*> EqualizerWindow::fullControls() const {
    QList<QWidget*> controls{onButton_, autoButton_, presetsButton_, closeButton_, shadeButton_};
    for (GainSlider* each : sliders_)
        controls.append(each);
    return controls;
}

QList<QWidget*> EqualizerWindow::stripControls() const {
    return {unshadeButton_, stripCloseButton_, stripVolume_, stripBalance_};
}

void EqualizerWindow::showValues(const Values& values) {
    values_ = values;
    onButton_->setOn(values.on);
    autoButton_->setOn(values.autoLoad);
    preampSlider()->setOffset(gainscale::offsetOf(values.preamp));
    for (int band = 0; band < BandCount; ++band)
        bandSlider(band)->setOffset(gainscale::offsetOf(values.bands.at(band)));
    showGraph();
}

bool EqualizerWindow::anySliderHeld() const {
    // The strip's two sliders are not in sliders_, so they are asked separately.
    return stripVolume_->dragging() || stripBalance_->dragging() ||
           std::any_of(sliders_.begin(), sliders_.end(),
                       [](const GainSlider* each) { return each->dragging(); });
}

void EqualizerWindow::showTitleBar() {
    const bool active = isActiveWindow();
    // While shaded, the full window's close and shade buttons are left as they are; the call in
    // setShaded corrects them when the window unfolds.
    if (isShaded()) {
        copyToSurface(sheets_.EqEx, (active ? activeStrip : inactiveStrip).rect, QPoint(0, 0));
        // They show the strip beneath their thumbs.
        stripVolume_->showState();
        stripBalance_->showState();
        return;
    }
    copyToSurface(sheets_.Eqmain, (active ? activeTitle : inactiveTitle).rect, QPoint(0, 0));
    closeButton_->setOn(active);
    shadeButton_->setOn(active);
}

void EqualizerWindow::showGraph() {
    const QImage& sheet = sheets_.Eqmain;
    const QPoint at = GraphPlace.topLeft();
    // Without the graph's background neither the preamp line nor the curve is drawn.
    if (!copyToSurface(sheet, graphBackground.rect, at))
        return;
    const int rows = GraphPlace.height();
    // Older sheets end above the preamp line: they have none.
    if (sheet.height() > preampLine.rect.y())
        copyToSurface(sheet, preampLine.rect,
                      at + QPoint(0, gaincurve::rowOf(values_.preamp, rows)));
    // One row per graph column, 113 in all, painted after the preamp line so that the curve lies
    // on top where they cross.
    const QList<int> curve = gaincurve::rowsOf(values_.bands, GraphPlace.width(), rows);
    for (int column = 0; column < curve.size(); ++column) {
        // A steep stretch is joined to the column before, so that the line has no gaps.
        const int row = curve.at(column);
        // The first column has no neighbour and counts as level, which gives it a single pixel.
        const int previous = column > 0 ? curve.at(column - 1) : row;
        const int step = row > previous ? 1 : -1;
        // Starts one row past the previous column's and runs to this column's own. From row 3 to
        // row 6 it paints 4, 5 and 6; from 6 to 3 it paints 5, 4 and 3. Level columns start at
        // their own row. The end is tested after painting, so at least one pixel is drawn and the
        // loop stops in either direction.
        for (int r = previous == row ? row : previous + step;; r += step) {
            // Row r takes its colour from the sheet's pixel at 115, 294 + r, so a joined stretch
            // changes colour along its height.
            copyToSurface(sheet, QRect(graphColours + QPoint(0, r), QSize(1, 1)),
                          at + QPoint(column, r));
            if (r == row)
                break;
        }
    }
}

void EqualizerWindow::changeEvent(QEvent* event) {
    SkinWindow::changeEvent(event);
    // Qt sends this when the window gains or loses activity, which selects between the active and
    // inactive sprites.
    if (event->type() == QEvent::ActivationChange)
        showTitleBar();
}
