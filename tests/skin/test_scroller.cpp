// The playlist's scroller control: thumb places for values, values for thumb places, dragging
// and its Scroll event, painting from the skin's sheet, the fixed size.
#include "SkinFixture.h"

#include "skin/PictureArea.h"
#include "skin/Scroller.h"

#include <QMouseEvent>
#include <QtTest>

using namespace fixture;

namespace {

// y counts from the top of the target as it stands now, so the same y means another screen point
// once the thumb has moved. x = 4 is the middle of the 8 pixel wide thumb. The event is handled
// before this returns, so checks can follow directly.
void mouse(QWidget* target, QEvent::Type type, int y, Qt::MouseButtons held) {
    const QPointF local(4, y);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Presses the thumb at y = grab inside it, moves the pointer by dy pixels, and lets go.
void drag(SkinScroller& scroller, int grab, int dy) {
    // One move is enough because grab + dy is measured from the thumb's place at the press. The
    // release repeats that number after the thumb has moved, and it must not shift the thumb
    // again.
    mouse(scroller.s(), QEvent::MouseButtonPress, grab, Qt::LeftButton);
    mouse(scroller.s(), QEvent::MouseMove, grab + dy, Qt::LeftButton);
    mouse(scroller.s(), QEvent::MouseButtonRelease, grab + dy, Qt::NoButton);
}

} // namespace

class TestScroller : public QObject {
    Q_OBJECT

private slots:
    void valuePlacesThumb_data();
    void valuePlacesThumb();
    void maxOfZeroOrLess();
    void slidePlaceGivesValue_data();
    void slidePlaceGivesValue();
    void draggingClampsAndRaisesScroll_data();
    void draggingClampsAndRaisesScroll();
    void noScrollWithoutEntries();
    void paintsTrackAndThumbFromTheSheet();
    void keepsItsSize();

private:
    // Shared by the tests and never changed. The scroller is handed its address, so the image has
    // to live as long as a scroller uses it.
    const QImage pledit_ = noiseSheet(280, 186, 41);
};

// The thumb travels 406 - 18 = 388 pixels and its top is value / max of that: 5 of 10 gives 194, 1
// of 10 gives 38.8.
void TestScroller::valuePlacesThumb_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("topPixels");
    QTest::newRow("last") << 10 << 10 << 388.0;
    QTest::newRow("middle") << 10 << 5 << 194.0;
    QTest::newRow("first") << 10 << 1 << 38.8;
}

void TestScroller::valuePlacesThumb() {
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(double, topPixels);
    SkinScroller scroller;
    scroller.setMax(max);
    scroller.setValue(value);
    QCOMPARE(scroller.Value(), value);
    // thumbTop() counts 15 units to the pixel and keeps the fraction, 582 for 38.8 pixels, while
    // the thumb widget itself sits on the rounded pixel, 39.
    QVERIFY(qFuzzyCompare(scroller.thumbTop() / 15.0, topPixels));
    QCOMPARE(scroller.s()->y(), qRound(topPixels));
}

void TestScroller::maxOfZeroOrLess() {
    SkinScroller scroller;
    scroller.setMax(10);
    scroller.setValue(5);
    // The thumb stood at 194 pixels; losing the entries must send it back to the top without a new
    // setValue().
    scroller.setMax(-3);
    QCOMPARE(scroller.thumbTop(), 0.0);
    // With no entries a value is kept but places nothing.
    scroller.setValue(0);
    QCOMPARE(scroller.Value(), 0);
    QCOMPARE(scroller.thumbTop(), 0.0);
    scroller.setValue(7);
    QCOMPARE(scroller.Value(), 7);
    QCOMPARE(scroller.thumbTop(), 0.0);
}

// The value is the place divided by 388 pixels, times max, rounded and kept at 1 or more: 2 / 388
// * 100 = 0.52 gives 1. The thumb stays on the pixel it was slid to and does not snap to the
// value, which for 1 of 100 would be 3.88. Above the top it stops at pixel 1, not 0.
void TestScroller::slidePlaceGivesValue_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("topTwips");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("placedPixels");
    QTest::newRow("middle") << 100 << 194 * 15 << 50 << 194;
    QTest::newRow("0.52 gives 1") << 100 << 2 * 15 << 1 << 2;
    QTest::newRow("above the top") << 100 << -40 << 1 << 1;
    QTest::newRow("below the bottom") << 100 << 500 * 15 << 100 << 388;
    QTest::newRow("twips round to the nearest pixel") << 100 << 37 << 1 << 2;
    QTest::newRow("no entries") << 0 << 100 * 15 << 1 << 100;
}

void TestScroller::slidePlaceGivesValue() {
    QFETCH(int, max);
    QFETCH(int, topTwips);
    QFETCH(int, value);
    QFETCH(int, placedPixels);
    SkinScroller scroller;
    scroller.setMax(max);
    scroller.MSlide(topTwips);
    QCOMPARE(scroller.Value(), value);
    QCOMPARE(scroller.thumbTop(), placedPixels * 15.0);
}

void TestScroller::draggingClampsAndRaisesScroll_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("dy");
    QTest::addColumn<int>("value");
    QTest::newRow("above, 581 entries") << 581 << -500 << 1;
    QTest::newRow("above, 582 entries: the half goes to even") << 582 << -500 << 2;
    QTest::newRow("above, 1000 entries") << 1000 << -500 << 3;
    QTest::newRow("below") << 1000 << 900 << 1000;
    QTest::newRow("down by 97 pixels of 388") << 400 << 97 << 100;
}

void TestScroller::draggingClampsAndRaisesScroll() {
    QFETCH(int, max);
    QFETCH(int, dy);
    QFETCH(int, value);
    SkinScroller scroller;
    scroller.setSheet(&pledit_);
    scroller.setMax(max);
    QList<int> seen;
    connect(&scroller, &SkinScroller::Scroll, [&] { seen << scroller.Value(); });
    // Connected before this call on purpose: `seen` must hold one entry after the first move, so
    // setting a value from code may not raise Scroll.
    scroller.setValue(0);
    mouse(scroller.s(), QEvent::MouseButtonPress, 6, Qt::LeftButton);
    QVERIFY(scroller.dragging());
    QCOMPARE(scroller.s()->picture(), pledit_.copy(61, 53, 8, 18));
    mouse(scroller.s(), QEvent::MouseMove, 6 + dy, Qt::LeftButton);
    QCOMPARE(scroller.Value(), value);
    // The event comes before the thumb moves: its handler sees the previous value.
    QCOMPARE(seen, QList<int>{0});
    // Sent to raise the event once more, which now sees the value that the first move left behind.
    mouse(scroller.s(), QEvent::MouseMove, 6 + dy, Qt::LeftButton);
    QCOMPARE(seen, (QList<int>{0, value}));
    mouse(scroller.s(), QEvent::MouseButtonRelease, 6 + dy, Qt::NoButton);
    QVERIFY(!scroller.dragging());
    QCOMPARE(scroller.s()->picture(), pledit_.copy(52, 53, 8, 18));
}

void TestScroller::noScrollWithoutEntries() {
    SkinScroller scroller;
    scroller.setMax(0);
    int raised = 0;
    connect(&scroller, &SkinScroller::Scroll, [&] { ++raised; });
    drag(scroller, 3, 50);
    QCOMPARE(raised, 0);
    // The thumb still follows the pointer when there are no entries; just the event is held back.
    QCOMPARE(scroller.thumbTop(), 50 * 15.0);
    // Moves without a press do nothing.
    mouse(scroller.s(), QEvent::MouseMove, 80, Qt::NoButton);
    QCOMPARE(scroller.thumbTop(), 50 * 15.0);
}

void TestScroller::paintsTrackAndThumbFromTheSheet() {
    QWidget window;
    // The window owns the scroller and deletes it, hence the reference to a heap object.
    SkinScroller& scroller = *new SkinScroller(&window);
    const QImage black = scroller.picture();
    scroller.Update(); // no sheet yet: nothing painted
    QCOMPARE(scroller.picture(), black);
    scroller.setSheet(&pledit_);
    scroller.setMax(3);
    QImage track(20, 406, QImage::Format_RGB32);
    // Fourteen tiles of 29 rows fill the 406 rows exactly; the fifteenth starts at row 406 and is
    // clipped away whole. There is no Update() before the comparison, so giving the sheet and max
    // must paint by itself.
    for (int i = 0; i <= 14; ++i)
        blit(track, pledit_, QRect(31, 42, 20, 29), QPoint(0, 29 * i));
    QCOMPARE(scroller.picture(), track);
    QCOMPARE(scroller.s()->picture(), pledit_.copy(52, 53, 8, 18));
    // During a drag an update leaves the pressed thumb alone.
    mouse(scroller.s(), QEvent::MouseButtonPress, 2, Qt::LeftButton);
    scroller.Update();
    QCOMPARE(scroller.s()->picture(), pledit_.copy(61, 53, 8, 18));
    // The whole control as it shows.
    scroller.setValue(3);
    mouse(scroller.s(), QEvent::MouseButtonRelease, 2, Qt::NoButton);
    QImage shown = track;
    blit(shown, pledit_, QRect(52, 53, 8, 18), QPoint(5, 388));
    QCOMPARE(scroller.grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
}

void TestScroller::keepsItsSize() {
    QWidget window;
    SkinScroller& scroller = *new SkinScroller(&window);
    // Wider and shorter here, narrower and taller below, so both directions are refused in both
    // dimensions.
    scroller.resize(40, 100);
    QCOMPARE(scroller.size(), QSize(20, 406));
    scroller.setGeometry(0, 0, 5, 1000);
    QCOMPARE(scroller.size(), QSize(20, 406));
    QCOMPARE(scroller.s()->size(), QSize(8, 18));
    QCOMPARE(scroller.s()->x(), 5);
}

QTEST_MAIN(TestScroller)
#include "test_scroller.moc"
