// Every dialog that holds the player windows gives them back, exactly once, however it is
// closed. A new dialog of that kind joins the table in `dialogs()`.
#include "TestSupport.h"
#include "about/AboutDialog.h"
#include "app/PlayerApp.h"
#include "playback/JumpToTimeDialog.h"
#include "playlist/TextSearchDialog.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "skinbrowser/SkinBrowserDialog.h"
#include "tags/TagEditor.h"
#include "tags/TagEditorDialog.h"
#include "windows/PlayerWindow.h"
#include "windows/PlaylistWindow.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

struct HoldingDialog {
    const char* name;
    std::function<QDialog*(PlayerApp&)> open;
    // The dialog's own buttons that close it.
    QStringList closeButtons;
    // Its tray menu, when it has one, and the item of it that closes the dialog.
    const char* trayMenu = nullptr;
};

const std::vector<HoldingDialog>& dialogs() {
    static const std::vector<HoldingDialog> table{
        {"options",
         [](PlayerApp& app) -> QDialog* {
             OpenOptions(app.settingsContext());
             return &app.optionsDialog();
         },
         {"cmdCancel", "cmdSave"}},
        {"jump to time",
         [](PlayerApp& app) -> QDialog* { return &ShowJumpToTime(app.playbackContext()); },
         {"cmdClose"},
         "mnuT"},
        {"text search",
         [](PlayerApp& app) -> QDialog* {
             return &ShowTextSearch(app.playlistContext(), app.textSearch);
         },
         {"cmdClose"}},
        {"skin browser",
         [](PlayerApp& app) -> QDialog* {
             return &OpenSkinBrowser(app.settingsContext(), app.skinBrowser);
         },
         {"cmdClose"},
         "mnuT"},
        {"tag editor",
         [](PlayerApp& app) -> QDialog* {
             return &ShowTagEditor(app.playbackContext(), app.tagEditor, false);
         },
         {"cmdClose"},
         "mnuT"},
        {"about",
         [](PlayerApp& app) -> QDialog* {
             return &ShowAbout(app.playbackContext(), app.aboutDialog);
         },
         {"cmdOK"},
         "mnuT"},
    };
    return table;
}

// The focus widget, or the dialog itself, as a key press reaches it.
QWidget* keyTarget(QDialog& dialog) {
    QWidget* focus = dialog.focusWidget();
    return focus ? focus : &dialog;
}

void closeBy(QDialog& dialog, const QString& way) {
    if (way == QLatin1String("Esc")) {
        QTest::keyClick(keyTarget(dialog), Qt::Key_Escape);
    } else if (way == QLatin1String("close box")) {
        dialog.close();
    } else if (way == QLatin1String("window manager")) {
        // What the window system delivers when the user closes the window from outside.
        QCloseEvent request;
        QCoreApplication::sendEvent(dialog.windowHandle(), &request);
    } else if (way.startsWith(QLatin1String("tray "))) {
        auto* menu = dialog.findChild<QMenu*>(way.mid(5));
        QVERIFY(menu);
        menu->actions().constFirst()->trigger();
    } else {
        auto* button = dialog.findChild<QPushButton*>(way);
        QVERIFY2(button, qPrintable(way));
        button->click();
    }
}

} // namespace

class DialogClosingTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    std::unique_ptr<PlayerApp> app;

    bool windowsEnabled() const {
        return app->playerWindow().isEnabled() && app->playlistWindow().isEnabled();
    }
    bool windowsDisabled() const {
        return !app->playerWindow().isEnabled() && !app->playlistWindow().isEnabled();
    }

private slots:
    void init() {
        app = testsupport::boundPlayer(root);
        QVERIFY(app);
    }
    void cleanup() { app.reset(); }

    void everyWayOfClosingGivesTheWindowsBack_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("way");
        for (std::size_t i = 0; i < dialogs().size(); ++i) {
            const HoldingDialog& d = dialogs()[i];
            QStringList ways{"Esc", "close box", "window manager"};
            ways += d.closeButtons;
            if (d.trayMenu)
                ways << QStringLiteral("tray ") + QString::fromLatin1(d.trayMenu);
            for (const QString& way : ways)
                QTest::addRow("%s, %s", d.name, qPrintable(way)) << int(i) << way;
        }
    }
    void everyWayOfClosingGivesTheWindowsBack() {
        QFETCH(int, dialog);
        QFETCH(QString, way);
        app->playerWindow().show();
        app->playlistWindow().show();
        QPointer<QDialog> shown = dialogs()[std::size_t(dialog)].open(*app);
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QVERIFY(windowsDisabled());

        closeBy(*shown, way);
        QVERIFY(!shown || !shown->isVisible());
        QVERIFY(windowsEnabled());

        // Exactly once: nothing enables the windows again later, when the closed dialog is
        // unloaded, after something else has disabled them.
        app->EnablePlayerWindows(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(windowsDisabled());
        app->EnablePlayerWindows(true);

        // The next opening holds the windows again.
        QPointer<QDialog> again = dialogs()[std::size_t(dialog)].open(*app);
        QVERIFY(again);
        QVERIFY(windowsDisabled());
        again->close();
        QVERIFY(windowsEnabled());
    }

    // The player ending (its Exit commands end the event loop) while a dialog holds the
    // windows takes the dialog with it, before the windows.
    void thePlayerEndsWhileADialogIsOpen_data() {
        QTest::addColumn<int>("dialog");
        for (std::size_t i = 0; i < dialogs().size(); ++i)
            QTest::newRow(dialogs()[i].name) << int(i);
    }
    void thePlayerEndsWhileADialogIsOpen() {
        QFETCH(int, dialog);
        app->playerWindow().show();
        QPointer<QDialog> shown = dialogs()[std::size_t(dialog)].open(*app);
        QVERIFY(shown && shown->isVisible());
        app.reset();
        QVERIFY(!shown);
    }
};

QTEST_MAIN(DialogClosingTest)
#include "test_dialog_closing.moc"
