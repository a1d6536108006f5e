// Edge snapping, one axis at a time: a 275-pixel window on a work area from 0 to 1024 pixels,
// all in twips as the drag works, 15 to the pixel.
#include "windows/SnapMove.h"

#include <QtTest>

namespace {
constexpr double t = 15;
constexpr long workEnd = 1024;
constexpr double width = 275;
} // namespace

class SnapMoveTest : public QObject {
    Q_OBJECT
private slots:
    // start: the window's left; moved: how far the pointer went from its grab point since the
    // last step; expected: the new left. Pixels.
    void oneStep_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("moved");
        QTest::addColumn<double>("expected");
        QTest::addColumn<long>("workStart");
        QTest::addColumn<long>("end");
        const auto row = [](const char* name, double start, double moved, double expected,
                            long workStart = 0, long end = workEnd) {
            QTest::newRow(name) << start << moved << expected << workStart << end;
        };
        // Right edge to 1005 and 1004: 19 and 20 pixels inside; 1043 and 1044 outside.
        row("19 inside the right edge snaps", 700, 30, workEnd - width);
        row("20 inside the right edge follows", 700, 29, 729);
        row("19 past the right edge snaps", 700, 68, workEnd - width);
        row("20 past the right edge follows", 700, 69, 769);
        row("19 inside the left edge snaps", 100, -81, 0);
        row("20 inside the left edge follows", 100, -80, 20);
        row("19 past the left edge snaps", 100, -119, 0);
        row("20 past the left edge follows", 100, -120, -20);
        // A work area barely wider than the window: both edges are near, the right one wins.
        row("the right edge wins", 5, 0, 290 - width, 0, 290);
        // A work area that does not begin at 0, as with a panel on the left.
        row("a panel's edge", 60, -15, 48, 48);
        // Held at the edge while the pointer pulls less than 20 pixels away, then under it.
        row("held at the edge", workEnd - width, 19, workEnd - width);
        row("jumps back under the pointer", workEnd - width, 20, workEnd - width + 20);
        row("far from both edges", 400, 7, 407);
    }
    void oneStep() {
        QFETCH(double, start);
        QFETCH(double, moved);
        QFETCH(double, expected);
        QFETCH(long, workStart);
        QFETCH(long, end);
        // The grab point and the pointer are places in the window; only their difference counts.
        const double grab = 10 * t;
        const double left =
            SnapMove({start * t, width * t, workStart, end, t}, grab, grab + moved * t);
        QCOMPARE(left / t, expected);
    }
};

QTEST_GUILESS_MAIN(SnapMoveTest)
#include "test_snap_move.moc"
