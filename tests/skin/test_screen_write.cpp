// Writing a child's pixels straight to the screen: done only where a paint would show exactly
// those pixels, and then they are on the screen at once; everywhere else nothing is written,
// so that the caller's ordinary paint keeps what lies over the child.
#include "skin/ScreenWrite.h"

#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// A window with one child at 10, 10 (20 x 8), shown and exposed, filled grey by its painter.
struct Scene {
    QWidget window;
    QWidget* child = new QWidget(&window);

    Scene() {
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::gray));
        window.resize(60, 40);
        child->setGeometry(10, 10, 20, 8);
    }
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QImage onScreen(const QRect& place) const {
        return window.screen()
            ->grabWindow(window.winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

QImage filled(QSize size, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(size, format);
    picture.fill(colour);
    return picture;
}

} // namespace

class ScreenWriteTest : public QObject {
    Q_OBJECT
private slots:
    void writesOnlyWhereAPaintWouldShowThePixels_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("written");
        QTest::newRow("a child in the open") << "open" << true;
        QTest::newRow("a sibling below it") << "sibling below" << true;
        QTest::newRow("a sibling over it") << "sibling over" << false;
        QTest::newRow("a hidden sibling over it") << "hidden sibling over" << true;
        QTest::newRow("hidden") << "hidden" << false;
        QTest::newRow("a picture of another size") << "other size" << false;
        QTest::newRow("a picture with alpha") << "alpha" << false;
        QTest::newRow("a grandchild of the window") << "grandchild" << false;
        QTest::newRow("a window not yet shown") << "not shown" << false;
    }
    void writesOnlyWhereAPaintWouldShowThePixels() {
        QFETCH(QString, setup);
        QFETCH(bool, written);
        Scene scene;
        QWidget* target = scene.child;
        if (setup == "sibling below") {
            auto* below = new QWidget(&scene.window);
            below->setGeometry(0, 0, 60, 40);
            below->lower();
        } else if (setup.endsWith("sibling over")) {
            auto* over = new QWidget(&scene.window);
            over->setGeometry(15, 12, 20, 8);
            over->setVisible(setup == "sibling over");
        } else if (setup == "hidden") {
            target->hide();
        } else if (setup == "grandchild") {
            target = new QWidget(scene.child);
            target->setGeometry(0, 0, 20, 8);
        }
        if (setup != "not shown")
            QVERIFY(scene.show());
        const QRgb red = qRgb(200, 0, 0);
        QImage picture = filled(target->size(), red);
        if (setup == "other size")
            picture = filled(QSize(10, 8), red);
        else if (setup == "alpha")
            picture = filled(target->size(), red, QImage::Format_ARGB32);

        QCOMPARE(writeToScreen(*target, picture), written);
        if (setup == "not shown")
            return;
        const QRect place(target->mapTo(&scene.window, QPoint()), target->size());
        const QImage shown = scene.onScreen(place);
        QCOMPARE(shown == filled(place.size(), red), written);
        // Around it the window is as its painter left it.
        QCOMPARE(scene.onScreen(QRect(0, 0, 60, 10)),
                 filled(QSize(60, 10), QColor(Qt::gray).rgb()));
    }
};

QTEST_MAIN(ScreenWriteTest)
#include "test_screen_write.moc"
