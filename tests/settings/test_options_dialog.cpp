// The options dialog: its controls where they belong, and what Apply, Save, Cancel and the
// sliders do.
#include "TestSupport.h"
#include "app/PlayerApp.h"
#include "app/SubstituteFonts.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "windows/CaptionFrame.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlayerWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QtTest>

namespace {
// A file that cannot be opened gives the same empty bytes as an empty one, so a test can take
// isEmpty() to mean that nothing was saved. Each call reads the disk anew.
QByteArray settingsBytes() {
    QFile file(testsupport::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Buttons and check boxes share QAbstractButton, while labels have a text() of their own. Sliders,
// lists and the picture give a null string, which compares equal to the empty text in their table
// rows.
QString textOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}
} // namespace

// Each test drives the real dialog of a freshly built player by clicking its controls, then looks
// at the player's options, its windows and the files below root. The temporary folder serves the
// whole run while the player is replaced for each test, so a file that one test leaves behind can
// be met by the next unless init removes it.
class OptionsDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    // Built by init and released by cleanup, so references to its dialog or windows must not be
    // kept beyond one test function or data row.
    std::unique_ptr<PlayerApp> app;

private slots:
    void initTestCase() { registerSubstituteFonts(); }
    // Runs before every test function and every data row. The settings file is removed after the
    // player is built, which clears both what an earlier test saved and anything written during
    // the building. Tests that expect empty settingsBytes() depend on this.
    void init() {
        app = testsupport::boundPlayer(root);
        QVERIFY(app);
        QFile::remove(testsupport::settingsFile());
    }
    void cleanup() { app.reset(); }

    // One row for each control: its object name, the index of its page in fraGen, and its
    // rectangle relative to its parent. A control that is moved, renamed or given other words
    // needs its row changed too.
    void controlsStandWhereTheyBelong_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page"); // -1: on the dialog itself
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        // The tip is empty unless given, so a row without one also demands that the control has no
        // tool tip. The name doubles as the row's tag, which makes a failure name the control.
        const auto row = [](const char* name, int page, QRect rect, const char* text,
                            const char* tip = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << page << rect
                                << QString::fromLatin1(text) << QString::fromLatin1(tip);
        };
        row("cmdCancel", -1, {8, 168, 65, 17}, "&Cancel",
            "Close the settings dialog without saving options");
        row("cmdSave", -1, {184, 168, 65, 17}, "Sa&ve",
            "Close the settings dialog and save options");
        row("cmdApply", -1, {360, 168, 65, 17}, "A&pply", "Just save options");
        row("chkStart", 0, {8, 16, 105, 13}, "Start on StartUp");
        row("chkSplash", 0, {8, 56, 121, 13}, "Show splash screen");
        row("chkMin", 0, {8, 96, 97, 13}, "Start minimized");
        row("chkMute", 0, {152, 16, 49, 13}, "Mute");
        row("chkInst", 0, {152, 56, 129, 13}, "Allow double instances");
        row("sliI", 0, {296, 16, 17, 97}, "");
        row("lblTray", 0, {328, 24, 57, 17}, "Tray icon:");
        row("TrayI", 0, {336, 48, 33, 33}, "");
        row("chkLoop", 1, {8, 16, 105, 13}, "Loop the playlist");
        row("chkRand", 1, {8, 56, 89, 13}, "Random play");
        row("chkSingl", 1, {8, 96, 121, 13}, "Single click on playlist");
        row("chkDubs", 1, {224, 16, 137, 13}, "Remove double entries");
        row("chkSort", 1, {224, 56, 129, 13}, "Sort playlist on load");
        row("chkTags", 1, {224, 96, 137, 13}, "Read titles from tags");
        row("lblLev", 2, {8, 16, 73, 17}, "Transparency :");
        row("sliT", 2, {104, 16, 105, 17}, "");
        row("lblTInfo", 2, {240, 16, 120, 17}, "(For Win2K/WinXP only.)");
        row("chkScroll", 2, {8, 56, 105, 13}, "Scroll track name");
        row("chkGraph", 2, {208, 56, 121, 13}, "Graph effect on exit");
        row("chkTop", 2, {8, 96, 89, 13}, "Always on top");
        row("chkSnap", 2, {208, 96, 169, 13}, "Snap windows to screen edges");
        row("lstTypes", 3, {8, 16, 89, 69}, "");
        row("chkAss", 3, {104, 16, 145, 13}, "Associate all files on start");
        row("lblAdv", 3, {104, 72, 280, 17},
            "Note: Associate the selected file types with Zunovo.");
        row("cmdNone", 3, {8, 96, 41, 17}, "&None");
        row("cmdAll", 3, {56, 96, 41, 17}, "&All", "Select all items");
        row("cmdReg", 3, {328, 96, 65, 17}, "A&ssociate",
            "Click to associate the selected types with Zunovo");
        row("lstPlugs", 4, {8, 16, 129, 69}, "");
        row("cmdRegPlug", 4, {152, 16, 73, 17}, "&Reg plugin",
            "Click to register the Olvex_v1.dll");
        row("cmdUnregPlug", 4, {304, 16, 73, 17}, "&Unreg plugin",
            "Click to unregister the Olvex_v1.dll");
        row("cmdAbout", 4, {152, 64, 73, 17}, "&About");
    }
    void controlsStandWhereTheyBelong() {
        QFETCH(QString, name);
        QFETCH(int, page);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        OptionsDialog& dialog = app->optionsDialog();
        // The search goes through all levels below the dialog, so finding the control does not yet
        // prove that it is on the right page. The parent is compared separately for that.
        const auto* widget = dialog.findChild<QWidget*>(name);
        QVERIFY(widget);
        // Page -1 must not reach fraGen, which it would index out of range; the dialog itself is
        // the expected parent there.
        QWidget* expectedParent = page < 0 ? static_cast<QWidget*>(&dialog) : dialog.fraGen[page];
        QCOMPARE(widget->parentWidget(), expectedParent);
        // Position, height and width are compared one by one instead of as a whole rectangle,
        // because the width follows another rule for check boxes.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        // A check box grows to the right where its text needs more room.
        if (qobject_cast<const QCheckBox*>(widget))
            QVERIFY(widget->width() >= geometry.width());
        else
            QCOMPARE(widget->width(), geometry.width());
        QCOMPARE(textOf(widget), text);
        QCOMPARE(widget->toolTip(), tip);
    }

    // Every control of a page sits inside its frame, under the caption and within the line,
    // covers no other, and a check box or label shows its whole text, in the face the dialog
    // is laid out for.
    void pagesHoldTheirControlsWhole() {
        // Faults are gathered over all five pages and reported together at the end, so that one
        // run shows every control that no longer fits after a change of font or layout.
        OptionsDialog& dialog = app->optionsDialog();
        dialog.show();
        QStringList faults;
        for (int page = 0; page < 5; ++page) {
            // A page's frame is visible only while its tab is the current one, so each tab is
            // selected before its frame is examined.
            dialog.tabs->setCurrentIndex(page);
            QWidget* frame = dialog.fraGen[page];
            QVERIFY(frame->isVisible());
            // Both this rectangle and the geometry of the direct children are in the frame's own
            // coordinates, so they can be compared without mapping.
            const QRect inside = frame->contentsRect();
            // Deeper children, such as the viewport inside a list, have coordinates relative to
            // their own parent and would be measured against the wrong origin.
            QList<QWidget*> controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            controls.removeIf([](const QWidget* control) { return control->isWindow(); }); // menus
            // Without this an empty page would pass, since the loops below would have nothing to
            // examine.
            QVERIFY(!controls.isEmpty());
            for (const QWidget* control : controls) {
                const QString name = control->objectName();
                if (!inside.contains(control->geometry()))
                    faults << name + QStringLiteral(" lies outside its frame");
                // Each pair is met from both sides, so one overlap is reported twice. Neighbours
                // with a gap pass: cmdNone covers pixels 8 to 48 across and cmdAll starts at 56.
                for (const QWidget* other : controls) {
                    if (other != control && other->geometry().intersects(control->geometry()))
                        faults << name + QStringLiteral(" covers ") + other->objectName();
                }
                const auto* label = qobject_cast<const QLabel*>(control);
                // Controls without text and push buttons stop here; the measuring below is for
                // check boxes and labels.
                if (textOf(control).isEmpty() ||
                    (!label && !qobject_cast<const QCheckBox*>(control)))
                    continue;
                // A wrapping label can fit any width by taking more lines, so its height at the
                // present width is what tells whether the text is cut off.
                if (label && label->wordWrap()) {
                    if (label->heightForWidth(label->width()) > label->height())
                        faults << name + QStringLiteral(" needs more lines");
                } else if (control->sizeHint().width() > control->width()) {
                    faults << QStringLiteral("%1 needs %2 pixels, has %3")
                                  .arg(name)
                                  .arg(control->sizeHint().width())
                                  .arg(control->width());
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void theDialogAndItsPages() {
        OptionsDialog& dialog = app->optionsDialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options and preferences..."));
        // The bottom row of buttons fits this size: cmdApply ends at 360 + 65 = 425 across and at
        // 168 + 17 = 185 down.
        QCOMPARE(dialog.size(), QSize(434, 191));
        QCOMPARE(dialog.tabs->count(), 5);
        QCOMPARE(dialog.tabs->tabText(4), QStringLiteral("P&lugins"));
        QCOMPARE(dialog.fraGen[0]->toolTip(), QStringLiteral("General setings"));
        // The seven first types keep their places; the later ones follow.
        QStringList types;
        for (int i = 0; i < dialog.typesList->count(); ++i)
            types << dialog.typesList->item(i)->text();
        // Order counts as well as content, because typeSelection picks types by row: 5 is m3u, 7
        // is flac and 10 is opus.
        QCOMPARE(types, (QStringList{"mp3", "wav", "wma", "mid", "midi", "m3u", "pls", "flac",
                                     "ogg", "oga", "opus", "m4a", "aac", "aif", "aiff"}));
        QCOMPARE(dialog.transparencySlider->maximum(), 250);
        QCOMPARE(dialog.trayIconSlider->minimum(), 1);
        // isVisibleTo asks whether a frame would show if the dialog did, so the dialog need not be
        // on screen for this check.
        dialog.tabs->setCurrentIndex(3);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(dialog.fraGen[i]->isVisibleTo(&dialog), i == 3);
    }

    // While the dialog is open the player window is disabled, and closing it by Cancel must enable
    // it again, or the player would stay unusable.
    void openingFillsThePluginLineAndDisablesThePlayer() {
        OpenOptions(app->settingsContext());
        OptionsDialog& dialog = app->optionsDialog();
        QCOMPARE(dialog.pluginsList->count(), 1);
        QCOMPARE(dialog.pluginsList->item(0)->text(), QStringLiteral("1. Olvex_v1 version 1.0"));
        QVERIFY(!app->playerWindow().isEnabled());
        QVERIFY(dialog.isVisible());
        dialog.cancelButton->click();
        QVERIFY(app->playerWindow().isEnabled());
        QVERIFY(settingsBytes().isEmpty()); // Cancel saves nothing
    }

    void applyTakesTheBoxesAndSaves() {
        OpenOptions(app->settingsContext());
        OptionsDialog& dialog = app->optionsDialog();
        dialog.repeatBox->setChecked(true);
        dialog.autostartBox->setChecked(true);
        dialog.onTopBox->setChecked(true);
        QVERIFY(!app->options.repeat); // a click alone changes nothing
        // click() runs the connected code before it returns, so the options, window flags and
        // files can be checked on the next lines without waiting.
        dialog.applyButton->click();
        QVERIFY(app->options.repeat);
        QVERIFY(app->options.alwaysOnTop);
        QVERIFY(app->playerWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(app->equalizerWindow().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(settingsBytes().contains("Loop=true"));
        // Titles from tags are on before the file holds the key: a first Apply keeps them on.
        QVERIFY(dialog.tagTitlesBox->isChecked());
        QVERIFY(app->options.tagTitles);
        QVERIFY(settingsBytes().contains("TagTitles=true"));
        QVERIFY(QFile::exists(QDir(root.path()).filePath("config/autostart/zunovo.desktop")));
        QVERIFY(dialog.isVisible());

        // The autostart entry made by Apply above has to disappear again when the box is cleared,
        // so this half depends on the first.
        dialog.autostartBox->setChecked(false);
        dialog.saveButton->click();
        QVERIFY(!QFile::exists(QDir(root.path()).filePath("config/autostart/zunovo.desktop")));
        QVERIFY(app->playerWindow().isEnabled());
        // Save may destroy the dialog or merely hide it; either passes. Asking hasOptionsDialog()
        // first means the dialog is consulted only if it still exists.
        QVERIFY(!app->hasOptionsDialog() || !app->optionsDialog().isVisible());
    }

    // The opacity is the slider's value plus 5, so the range 0 to 250 becomes 5 to 255 and the
    // left end still leaves the windows faintly visible.
    void transparencySliderReleaseApplies_data() {
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("opacity");
        QTest::newRow("left end") << 0 << 5;
        QTest::newRow("right end") << 250 << 255;
        QTest::newRow("middle") << 120 << 125;
    }
    void transparencySliderReleaseApplies() {
        QFETCH(int, slider);
        QFETCH(int, opacity);
        OpenOptions(app->settingsContext());
        QSlider* transparencySlider = app->optionsDialog().transparencySlider;
        // Qt emits sliderReleased only when the slider was down before, so without this press the
        // later setSliderDown(false) would do nothing.
        transparencySlider->setSliderDown(true);
        transparencySlider->setValue(slider);
        transparencySlider->setSliderDown(false); // the release
        QCOMPARE(int(app->options.opacity), opacity);
        // The option counts from 0 to 255 and the window takes a fraction: slider 120 gives 125,
        // and the window 125 / 255.0, about 0.49.
        QCOMPARE(app->playerWindow().windowOpacity(), opacity / 255.0);
        QVERIFY(settingsBytes().contains("Trans=" + QByteArray::number(opacity)));
    }

    void iconSliderChangesAtOnceAndSavesOnRelease() {
        OpenOptions(app->settingsContext());
        QSlider* trayIconSlider = app->optionsDialog().trayIconSlider;
        // The cache key changes when the window gets another icon, so comparing keys shows a
        // change without comparing pixels.
        const qint64 before = app->playerWindow().windowIcon().cacheKey();
        trayIconSlider->setValue(6); // the keyboard: changes, saves nothing
        QCOMPARE(app->options.trayIcon, int16_t{6});
        QVERIFY(app->playerWindow().windowIcon().cacheKey() != before);
        QVERIFY(settingsBytes().isEmpty());
        trayIconSlider->setSliderDown(true);
        trayIconSlider->setValue(8);
        trayIconSlider->setSliderDown(false);
        // Cancel does not undo what the release has saved: the file still holds 8 afterwards.
        app->optionsDialog().cancelButton->click();
        QVERIFY(settingsBytes().contains("Icon=8"));
    }

    void typeSelection() {
        OptionsDialog& dialog = app->optionsDialog();
        dialog.allButton->click();
        QCOMPARE(dialog.typesList->selectedItems().size(), dialog.typesList->count());
        dialog.noneButton->click();
        QCOMPARE(dialog.typesList->selectedItems().size(), 0);
        // None has to clear the current row as well as the selection.
        QCOMPARE(dialog.typesList->currentRow(), -1);
        // With no type selected, Associate must not create a desktop entry.
        dialog.registerButton->click();
        QVERIFY(!QFile::exists(QDir(root.path()).filePath("data/applications/zunovo.desktop")));
        dialog.typesList->item(5)->setSelected(true);
        dialog.registerButton->click();
        QFile entry(QDir(root.path()).filePath("data/applications/zunovo.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("MimeType=audio/x-mpegurl;audio/mpegurl;"));
        // The same QFile is opened again further down, and opening one that is still open fails.
        entry.close();

        // The eighth row, flac, is a type of its own: number 8 would stand for all types.
        dialog.noneButton->click();
        dialog.typesList->item(7)->setSelected(true);
        dialog.typesList->item(10)->setSelected(true);
        // A second registration adds to the first: m3u is no longer selected, yet its two MIME
        // types stay at the front of the line, followed by those of flac and opus.
        dialog.registerButton->click();
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        QCOMPARE(lines.filter(QStringLiteral("MimeType=")),
                 QStringList{"MimeType=audio/x-mpegurl;audio/mpegurl;audio/flac;audio/x-flac;"
                             "audio/x-opus+ogg;audio/ogg;"});
    }
};

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(OptionsDialogTest)
#include "test_options_dialog.moc"
