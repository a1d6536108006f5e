// The skin browser over a skins folder of three of the project's skins: picking with the keys
// applies and saves on every key release, a mouse click applies once, "&Refresh" after the
// selected skin's folder is gone, another skins directory, and the ways of closing it.
#include "../playback/PlaybackWorld.h"

#include "skinbrowser/SkinBrowserDialog.h"
#include "windows/PlaylistWindow.h"
#include "windows/SkinEngine.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace playbacktest;

namespace {

bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        if (!QFile::copy(file, QDir(to).filePath(QFileInfo(file).fileName())))
            return false;
    }
    return true;
}

// The project's skins, in the order the browser lists them.
const QStringList skinNames{"Bmp8", "Zunovo", "Zunovo Pocket"};

QString builtSkin(const QString& name) {
    const QString shipped = QDir(testsupport::buildDir()).filePath(QStringLiteral("Skins/") + name);
    return QFileInfo::exists(shipped)
               ? shipped
               : QDir(testsupport::buildDir()).filePath(QStringLiteral("TestSkins/") + name);
}

// Takes the pages the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class SkinBrowserTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString skins;
    std::unique_ptr<World> w;

    SkinBrowserDialog& open() {
        return OpenSkinBrowser(w->app->settingsContext(), w->app->skinBrowser);
    }
    // Whether the player shows `name`: the loaded main sheet is that skin's.
    bool shows(const QString& folder) const {
        const QImage main = QImage(QDir(folder).filePath(QStringLiteral("Main.bmp")))
                                .convertToFormat(QImage::Format_RGB32);
        return !main.isNull() &&
               w->app->skin.sheets().Background.convertToFormat(QImage::Format_RGB32) == main;
    }
    QString skin(int index) const { return QDir(skins).filePath(skinNames[index]); }
    QString savedSkinIndex() const {
        const QString text = testsupport::settingsText();
        const qsizetype at = text.indexOf(QStringLiteral("\nSkin="));
        return at < 0 ? QString() : text.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    void startWith(int savedIndex) {
        w.reset();
        w = std::make_unique<World>(root, "[Sets]\nSPath=" + QFile::encodeName(skins) +
                                              "/\nSkin=" + QByteArray::number(savedIndex) + "\n");
        QVERIFY(w->ok());
        w->main().show();
        w->app->playlistWindow().show();
    }

private slots:
    void init() {
        skins = root.filePath(QStringLiteral("skins"));
        QDir(skins).removeRecursively();
        for (const QString& name : skinNames)
            QVERIFY(copyFolder(builtSkin(name), QDir(skins).filePath(name)));
    }
    void cleanup() { w.reset(); }

    // Opening reads the catalogue again and applies the saved skin; the list shows the
    // catalogue with its selection, over disabled player windows.
    void opensOnTheSavedSkin() {
        startWith(1);
        SkinBrowserDialog& browser = open();
        QVERIFY(browser.isVisible());
        QCOMPARE(browser.skinList()->count(), 3);
        QCOMPARE(browser.skinList()->item(2)->text(), QStringLiteral("Zunovo Pocket"));
        QCOMPARE(browser.skinList()->currentRow(), 1);
        QVERIFY(shows(skin(1)));
        QVERIFY(!w->main().isEnabled() && !w->app->playlistWindow().isEnabled());
        QVERIFY(browser.skinsFrame()->title().startsWith(QStringLiteral("Available skins...")));
    }

    // Every key release applies and saves; moving with the keys needs no mouse.
    void theArrowKeysApplyAndSaveOnEachRelease() {
        startWith(0);
        SkinBrowserDialog& browser = open();
        QListWidget* list = browser.skinList();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(shows(skin(1)));
        QCOMPARE(savedSkinIndex(), QStringLiteral("1"));
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(shows(skin(2)));
        QCOMPARE(savedSkinIndex(), QStringLiteral("2"));
    }

    // A left click applies once; a right click applies nothing.
    void aMouseClickAppliesOnce() {
        startWith(0);
        SkinBrowserDialog& browser = open();
        QListWidget* list = browser.skinList();
        QSignalSpy applied(&w->app->skin, &SkinEngine::applied);
        const QPoint third = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, third);
        QCOMPARE(applied.count(), 0);
        QVERIFY(shows(skin(0)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(applied.count(), 1);
        QVERIFY(shows(skin(2)));
        QCOMPARE(savedSkinIndex(), QStringLiteral("2"));
    }

    // What is highlighted is what is painted, and what closing saves, whatever the hand does:
    // a left click picks its entry; a press on one entry released on another, a right click
    // or a click below the entries picks nothing; an arrow key picks the next entry.
    void theHighlightIsThePaintedSkin_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("painted");
        QTest::newRow("left click") << "click 2" << 2;
        QTest::newRow("pressed on one, released on another") << "drag 2 1" << 0;
        QTest::newRow("pressed on one, moved away and back") << "drag 2 1 2" << 2;
        QTest::newRow("right click") << "right 2" << 0;
        QTest::newRow("left click below the entries") << "click none" << 0;
        QTest::newRow("arrow key") << "down" << 1;
    }
    void theHighlightIsThePaintedSkin() {
        QFETCH(QString, gesture);
        QFETCH(int, painted);
        startWith(0);
        SkinBrowserDialog& browser = open();
        QListWidget* list = browser.skinList();
        QWidget* view = list->viewport();
        const auto at = [&](const QString& entry) {
            return entry == QLatin1String("none")
                       ? QPoint(10, list->visualItemRect(list->item(2)).bottom() + 20)
                       : list->visualItemRect(list->item(entry.toInt())).center();
        };
        const QStringList steps = gesture.split(QLatin1Char(' '));
        if (steps[0] == QLatin1String("click")) {
            QTest::mouseClick(view, Qt::LeftButton, {}, at(steps[1]));
        } else if (steps[0] == QLatin1String("right")) {
            QTest::mouseClick(view, Qt::RightButton, {}, at(steps[1]));
        } else if (steps[0] == QLatin1String("drag")) {
            QTest::mousePress(view, Qt::LeftButton, {}, at(steps[1]));
            for (const QString& entry : steps.mid(2))
                QTest::mouseMove(view, at(entry));
            QTest::mouseRelease(view, Qt::LeftButton, {}, at(steps.constLast()));
        } else {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
        }
        QVERIFY(shows(skin(painted)));
        QCOMPARE(list->currentRow(), painted);
        QCOMPARE(w->app->skin.catalogue().selected(), painted);
        browser.closeButton()->click();
        QCOMPARE(savedSkinIndex(), QString::number(painted));
    }

    // "Get more skins..." opens the page on a left click released over it, and only then.
    void getMoreSkinsOpensOnALeftClick_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releasedOver");
        QTest::addColumn<bool>("opens");
        QTest::newRow("left click") << int(Qt::LeftButton) << true << true;
        QTest::newRow("left, released elsewhere") << int(Qt::LeftButton) << false << false;
        QTest::newRow("right click") << int(Qt::RightButton) << true << false;
        QTest::newRow("middle click") << int(Qt::MiddleButton) << true << false;
    }
    void getMoreSkinsOpensOnALeftClick() {
        QFETCH(int, button);
        QFETCH(bool, releasedOver);
        QFETCH(bool, opens);
        startWith(0);
        SkinBrowserDialog& browser = open();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QLabel* link = browser.moreSkinsLink();
        const auto pressed = Qt::MouseButton(button);
        QTest::mousePress(link, pressed, {}, QPoint(10, 8));
        QTest::mouseRelease(link, pressed, {}, releasedOver ? QPoint(12, 8) : QPoint(10, 60));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(catcher.opened.constFirst(),
                     QUrl(QString::fromLatin1(SkinBrowserDialog::moreSkinsAddress)));
    }

    // The list is read again and the saved index applied while it is in range, else entry 0.
    void refreshAfterTheSelectedSkinIsGone() {
        startWith(2);
        SkinBrowserDialog& browser = open();
        QVERIFY(shows(skin(2)));
        QVERIFY(QDir(skin(2)).removeRecursively());
        browser.refreshButton()->click();
        QCOMPARE(browser.skinList()->count(), 2);
        QCOMPARE(browser.skinList()->currentRow(), 0);
        QVERIFY(shows(skin(0)));

        // Saved index 1 is still in range after the first entry goes: it now names "Zunovo
        // Pocket".
        QVERIFY(copyFolder(builtSkin(skinNames[2]), skin(2)));
        startWith(1);
        SkinBrowserDialog& again = open();
        QVERIFY(QDir(skin(0)).removeRecursively());
        again.refreshButton()->click();
        QCOMPARE(again.skinList()->currentRow(), 1);
        QCOMPARE(again.skinList()->currentItem()->text(), QStringLiteral("Zunovo Pocket"));
        QVERIFY(shows(skin(2)));
    }

    // Another directory: its first skin is selected, the shown skin stays until the user picks,
    // the directory and index 0 are saved at once. A cancelled choice changes nothing.
    void anotherSkinsDirectory() {
        startWith(1);
        SkinBrowserDialog& browser = open();
        const QString other = root.filePath(QStringLiteral("other"));
        QDir(other).removeRecursively();
        QVERIFY(copyFolder(builtSkin(QStringLiteral("Zunovo Pocket")),
                           QDir(other).filePath(QStringLiteral("Pocket"))));
        QString answer; // empty: cancel
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&answer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() < 1)
                return;
            if (answer.isEmpty()) {
                dialog->reject();
                return;
            }
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(answer);
            static_cast<QDialog*>(dialog)->accept();
        });
        poll.start(20);

        browser.directoryButton()->click();
        QCOMPARE(browser.skinList()->count(), 3);
        QVERIFY(shows(skin(1)));

        answer = other;
        browser.directoryButton()->click();
        QCOMPARE(browser.skinList()->count(), 1);
        QCOMPARE(browser.skinList()->currentRow(), 0);
        QVERIFY(shows(skin(1)));
        QCOMPARE(savedSkinIndex(), QStringLiteral("0"));
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("other")));
    }

    // The tray menu's "&Close skin browser..." hides it, still loaded, with the windows back
    // and nothing saved; "&Close browser" saves and unloads it.
    void closing() {
        startWith(0);
        SkinBrowserDialog& browser = open();
        QFile::remove(testsupport::settingsFile());
        QMenu* tray = browser.trayMenu();
        QCOMPARE(tray->actions().size(), 3);
        tray->actions().constFirst()->trigger();
        QVERIFY(!browser.isVisible());
        QVERIFY(w->app->skinBrowser);
        QVERIFY(w->main().isEnabled() && w->app->playlistWindow().isEnabled());
        QVERIFY(!QFile::exists(testsupport::settingsFile()));

        SkinBrowserDialog& again = open();
        QCOMPARE(&again, &browser);
        again.closeButton()->click();
        QVERIFY(w->main().isEnabled());
        QCOMPARE(savedSkinIndex(), QStringLiteral("0"));
        QTRY_VERIFY(!w->app->skinBrowser);
    }
};

QTEST_MAIN(SkinBrowserTest)
#include "test_skin_browser.moc"
