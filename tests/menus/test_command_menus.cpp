// The ten command menus: every item, caption, separator and sub-menu as the player shows them,
// which items are on at start, and what each item does, seen in its effect: the list sorted,
// the file written, the dialog open, the track heard.
#include "../playback/PlaybackWorld.h"
#include "FileDialogWatch.h"

#include "menus/CommandMenus.h"
#include "menus/SoundSettings.h"
#include "playback/EqualizerControls.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/TextSearchDialog.h"
#include "settings/OptionsActions.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsStore.h"
#include "skin/Scroller.h"
#include "tags/TagEditorDialog.h"
#include "windows/EqualizerWindow.h"
#include "windows/PlaylistWindow.h"
#include "windows/ShowWindows.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QThread>
#include <QtTest>

using namespace playbacktest;

namespace {

// One row of the table. The name is matched against the action's object name, so separators need
// names of their own as well.
struct ExpectedItem {
    const char* name;
    // A lone "-" stands for a separator, the same mark that shownItems writes for one.
    const char* caption;
    // Items of a sub-menu follow the item that opens it.
    bool inSubMenu = false;
};

// The place of a menu in the table counts: everyMenuAsDefined pairs menus by index, so a new menu
// goes in where the program lists it.
struct ExpectedMenu {
    const char* name;
    const char* caption;
    std::vector<ExpectedItem> items;
};

// As the menus must read: the runs of four, ten and eleven blanks included.
const std::vector<ExpectedMenu>& expectedMenus() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. Rows that leave out the third value get inSubMenu false.
    static const std::vector<ExpectedMenu> menus{
        {"mnuO",
         "Main options",
         {{"mnuOOpt", "&Options..."},
          {"mnuOS", "-"},
          {"mnuOEq", "&Equalizer"},
          {"mnuODouble", "&Double size"},
          {"mnuOID3", "&ID3 Tag Editor..."},
          {"mnuOAb", "&About Zunovo..."},
          {"mnuOS1", "-"},
          {"mnuOEx", "&Exit"}}},
        {"mnuPM",
         "Main popup",
         {{"mnuPMDir", "Add &dir"},
          {"mnuPMS", "-"},
          {"mnuPMFile", "Add &file"},
          {"mnuPMS1", "-"},
          {"mnuPMLo", "&Load playlist"},
          {"mnuPMSa", "&Save playlist"},
          {"mnuPMS2", "-"},
          {"mnuPMOp", "&Options..."},
          {"mnuPMSk", "S&kin browser..."},
          {"mnuPMAb", "&About Zunovo..."},
          {"mnuPMS3", "-"},
          {"mnuPMEx", "&Exit"}}},
        {"mnuMTray",
         "Main tray",
         {{"mnuMTrayRes", "Restore"},
          {"mnuMTrayS", "-"},
          {"mnuMTrayOpt", "&Options..."},
          {"mnuMTrayEq", "&Equalizer"},
          {"mnuMTrayAb", "About Zunovo..."},
          {"mnuMTrayS1", "-"},
          {"mnuMTrayEx", "Exit"}}},
        {"mnuMute", "Mute", {{"mnuMuteP", "Mute"}}},
        {"mnuP",
         "Playlist options",
         {{"mnuPOpt", "&Options..."},
          {"mnuPS", "-"},
          {"mnuPEd", "&ID3 Tag Editor..."},
          {"mnuPSe", "&Text search..."},
          {"mnuPS1", "-"},
          {"mnuPEx", "&Exit"}}},
        {"mnuPP",
         "Playlist popup",
         {{"mnuPPDir", "Add &dir"},
          {"mnuPPS", "-"},
          {"mnuPPFile", "&Add file"},
          {"mnuPPS1", "-"},
          {"mnuPPLo", "&Load playlist"},
          {"mnuPPSa", "&Save playlist"},
          {"mnuPPS2", "-"},
          {"mnuPPSe", "&Text search..."},
          {"mnuPPIn", "File &info..."},
          {"mnuPPS3", "-"},
          {"mnuPPPr", "&Options..."},
          {"mnuPPSk", "S&kin browser..."}}},
        {"mnuF",
         "File",
         {{"mnuFDir", "Add &dir..."}, {"mnuFS", "-"}, {"mnuFFile", "Add &file..."}}},
        {"mnuT",
         "Track",
         {{"mnuTEr", "&Remove    Del"},
          {"mnuTS", "-"},
          {"mnuTPa", "Pa&use"},
          {"mnuTSt", "&Stop          Esc"},
          {"mnuTS1", "-"},
          {"mnuTPr", "P&revius"},
          {"mnuTNe", "&Next"},
          {"mnuTS2", "-"},
          {"mnuTPl", "&Play           Enter"}}},
        {"mnuL",
         "List",
         {{"mnuLSo", "&Sorting"},
          {"mnuLSoA", "&Sort", true},
          {"mnuLSoZ", "&Reverse", true},
          {"mnuLSoR", "R&andomize", true},
          {"mnuLNew", "&New"},
          {"mnuLS1", "-"},
          {"mnuLLo", "Loa&d playlist"},
          {"mnuLSa", "Sa&ve playlist"}}},
        {"mnuMisc",
         "Misc",
         {{"mnuMiscAb", "&About Zunovo..."},
          {"mnuMiscS", "-"},
          {"mnuMiscC", "&Sound Card options"}}},
    };
    return menus;
}

// Off at start: Pause, until a track starts.
const QStringList offAtStart{"mnuTPa"};
// The items with a check mark.
const QStringList checkable{"mnuMuteP", "mnuOEq", "mnuMTrayEq", "mnuODouble"};

// One line per item as a menu shows it: name, caption (or "-"), and ">" before a sub-menu's.
QStringList shownItems(const QMenu& menu, const QString& indent = {}) {
    // Walks the actions in menu order and calls itself for a sub-menu, so its lines come right
    // after the item that opens it and each level adds one ">". The List menu gives "mnuLSo
    // &Sorting", then ">mnuLSoA &Sort".
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        lines << indent + action->objectName() + QLatin1Char(' ') +
                     (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            lines << shownItems(*action->menu(), indent + QLatin1Char('>'));
    }
    return lines;
}

// Must build its lines in exactly the form shownItems uses, since the two lists are compared
// whole. The flag is a bool, so the table can express one level of sub-menu: a deeper one would
// show as ">>" and match no row.
QStringList expectedItems(const ExpectedMenu& menu) {
    QStringList lines;
    for (const ExpectedItem& item : menu.items)
        lines << QString::fromLatin1(item.inSubMenu ? ">" : "") + QString::fromLatin1(item.name) +
                     QLatin1Char(' ') + QString::fromLatin1(item.caption);
    return lines;
}

// The sound settings programs a desktop may have, as small programs that note how they were
// started.
QString fakeProgram(const QString& folder, const QString& name) {
    // Gives the full path of the new program, or an empty string when the file cannot be opened
    // for writing.
    const QString path = QDir(folder).filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The script writes its own path and then each argument on a line of its own into
    // "<path>.started". An argument holding a blank stays on one line, which shows whether
    // arguments came separately. The shell is named by full path because the test replaces PATH.
    script.write("#!/bin/sh\nfor a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                 QFile::encodeName(path) + ".started\"\n");
    // Closing flushes the text to disk, so the program is complete before it becomes executable.
    script.close();
    // A newly written file has no execute permission; without this the script could not be
    // started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A file that cannot be opened gives the same empty list as an empty file. Empty lines are
// dropped, so the newline at the end of a file adds no entry.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each data
// row. The folder, the tone and the listener are shared by the whole run, while the World with the
// program in it is new for each test.
class CommandMenusTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString tone;
    std::unique_ptr<audiotest::HeardAudio> heard;
    std::unique_ptr<World> w;

    // Reaches through w, so it and the helpers below may be used only while a World exists,
    // between init and cleanup.
    CommandMenus& menus() const { return w->app->menus(); }
    // Returns a reference, so a missing item cannot be passed on as null. QVERIFY works only in
    // functions returning void, hence qFatal, which ends the whole run with the wrong name in the
    // message.
    QAction& item(const char* name) const {
        QAction* found = menus().item(QString::fromLatin1(name));
        if (!found)
            qFatal("no menu item %s", name);
        return *found;
    }
    // List positions start at 1, so the loop runs up to and including count(); an empty list gives
    // no titles.
    QStringList titles() const {
        QStringList all;
        for (int position = 1; position <= w->list().count(); ++position)
            all << w->list().title(position);
        return all;
    }
    // Three entries of the same file give Next and Previous somewhere to go and leave one to
    // remove. The selection is made before Play is triggered.
    void playFirst() const {
        w->fill({tone, tone, tone});
        SelectTrack(w->app->playlistContext(), 1);
        item("mnuTPl").trigger();
    }
    // The louder of the two channels, measured anew at each call, so it can be polled until it
    // changes. The tests take above 0.05 as playing and below 0.001 as silent; the wide gap keeps
    // noise from deciding.
    double level() const {
        const audiotest::Listening now = heard->listenNow(0.3, 0.3);
        return std::max(now.left, now.right);
    }

private slots:
    // A failed check here makes Qt Test skip the test functions, so none of them runs without a
    // folder or a tone.
    void initTestCase() {
        QVERIFY(root.isValid());
        heard = std::make_unique<audiotest::HeardAudio>(listenThroughDisk(root.path()));
        tone = wavTone(root.path(), QStringLiteral("tone.wav"), 30);
        QVERIFY(!tone.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    // Runs after a failed test too. Without it, init would build the new World while the old one
    // still lived, because an assignment to w destroys the old object only after the new one is
    // made.
    void cleanup() { w.reset(); }

    void everyMenuAsDefined() {
        const QList<QMenu*> shown = menus().menus();
        // The count is compared first: a failed QCOMPARE leaves the function, so the indexing
        // below cannot run past the end of the shown menus.
        QCOMPARE(shown.size(), qsizetype(expectedMenus().size()));
        for (std::size_t i = 0; i < expectedMenus().size(); ++i) {
            const ExpectedMenu& expected = expectedMenus()[i];
            QCOMPARE(shown[qsizetype(i)]->objectName(), QString::fromLatin1(expected.name));
            QCOMPARE(shown[qsizetype(i)]->title(), QString::fromLatin1(expected.caption));
            // Whole lists are compared, so a missing, added or moved item fails as surely as a
            // wrong caption.
            QCOMPARE(shownItems(*shown[qsizetype(i)]), expectedItems(expected));
        }
        // The menus' holder is never shown.
        QCOMPARE(menus().holder().objectName(), QStringLiteral("frmMnu"));
        QCOMPARE(menus().holder().windowTitle(), QStringLiteral("Menus"));
        QVERIFY(!menus().holder().isVisible());
    }

    void whichItemsAreOnAtStart() {
        for (const ExpectedMenu& menu : expectedMenus())
            for (const ExpectedItem& expected : menu.items) {
                const QString name = QString::fromLatin1(expected.name);
                // Enabled must be the opposite of being listed. For mnuTPa the list says true, so
                // isEnabled() must be false; for the other items it says false, so they must be
                // on. Separators are checked as well.
                QVERIFY2(item(expected.name).isEnabled() != offAtStart.contains(name),
                         expected.name);
                // Here the two sides must agree: an item has a check mark exactly when it is in
                // the list.
                QVERIFY2(item(expected.name).isCheckable() == checkable.contains(name),
                         expected.name);
            }
        QVERIFY(!item("mnuMuteP").isChecked());
    }

    // Each item that opens a file or folder dialog opens it over the window its menu belongs
    // to; cancelled, the list stays and the windows come back.
    void fileDialogItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("owner");
        // The row is named after the item, so a failure report tells which item went wrong.
        const auto row = [](const char* name, const char* title, const char* owner) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(title)
                                << QString::fromLatin1(owner);
        };
        row("mnuPMDir", "Select a path for search.", "frmMn");
        row("mnuPMFile", "Add file...", "frmMn");
        row("mnuPMLo", "Load playlist...", "frmMn");
        row("mnuPMSa", "Save playlist...", "frmMn");
        row("mnuPPDir", "Select a path for search.", "frmPl");
        row("mnuPPFile", "Add file...", "frmPl");
        row("mnuPPLo", "Load playlist...", "frmPl");
        row("mnuPPSa", "Save playlist...", "frmPl");
        // The File and List menus belong to the playlist window, so their dialogs have the same
        // owner as those of the playlist popup.
        row("mnuFDir", "Select a path for search.", "frmPl");
        row("mnuFFile", "Add file...", "frmPl");
        row("mnuLLo", "Load playlist...", "frmPl");
        row("mnuLSa", "Save playlist...", "frmPl");
    }
    void fileDialogItems() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, owner);
        // One entry is enough to show that a cancelled dialog neither adds to the list nor empties
        // it.
        w->fill({tone});
        FileDialogSeen seen;
        // Has to be running before the item is triggered, and stay in scope while it is: seen is
        // read as soon as trigger() returns, so the dialog must have been met and cancelled by
        // then.
        const auto poll = cancelFileDialog(seen);
        item(qPrintable(name)).trigger();
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.owner, owner);
        QCOMPARE(w->list().count(), 1);
        QVERIFY(w->app->playerWindow().isEnabled() && w->app->playlistWindow().isEnabled());
    }

    // The options, text search and About items open their dialog over disabled player
    // windows.
    void modelessDialogItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dialog");
        for (const char* name : {"mnuOOpt", "mnuPMOp", "mnuMTrayOpt", "mnuPOpt", "mnuPPPr"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmSet");
        for (const char* name : {"mnuPSe", "mnuPPSe"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmTxt");
        // The skin browser and tag editor items follow the same pattern, so they are tested here
        // too; tagEditorItems looks closer at the editor's contents.
        for (const char* name : {"mnuPMSk", "mnuPPSk"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmSkn");
        for (const char* name : {"mnuOID3", "mnuPEd", "mnuPPIn"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmID3");
        for (const char* name : {"mnuOAb", "mnuPMAb", "mnuMTrayAb", "mnuMiscAb"})
            QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmAb");
    }
    void modelessDialogItems() {
        QFETCH(QString, name);
        QFETCH(QString, dialog);
        // trigger() has to return with the dialog still open, or the search below would find
        // nothing.
        item(qPrintable(name)).trigger();
        QDialog* open = nullptr;
        // Visibility is part of the search because a dialog object may exist without being shown.
        // If the name belongs to something that is not a QDialog, the cast gives null and the
        // check below fails.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == dialog && top->isVisible())
                open = qobject_cast<QDialog*>(top);
        QVERIFY2(open, qPrintable(dialog));
        QVERIFY(!w->app->playerWindow().isEnabled() && !w->app->playlistWindow().isEnabled());
        open->reject();
        QVERIFY(w->app->playerWindow().isEnabled() && w->app->playlistWindow().isEnabled());
    }

    // "&ID3 Tag Editor..." opens the editor empty, "File &info..." on the selected entry;
    // either way CurrentFile is the selected entry's path while it is open.
    void tagEditorItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("mnuOID3") << QStringLiteral("mnuOID3") << false;
        QTest::newRow("mnuPEd") << QStringLiteral("mnuPEd") << false;
        QTest::newRow("mnuPPIn") << QStringLiteral("mnuPPIn") << true;
    }
    void tagEditorItems() {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        w->fill({tone, tone});
        SelectTrack(w->app->playlistContext(), 2);
        item(qPrintable(name)).trigger();
        TagEditorDialog* editor = w->app->tagEditor;
        // A failed check returns at once, so the lines below never use a null editor.
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(w->app->playlist().cursor().file, w->list().path(2));
        // The bare captions "Info:" and "Filename:" mean an empty editor. For mnuOID3 the text
        // equals the caption, the comparison is false, and so is loaded; for mnuPPIn both are
        // true.
        QCOMPARE(editor->statusPanel()->text() != QLatin1String("Info:"), loaded);
        QCOMPARE(editor->filePanel()->text() != QLatin1String("Filename:"), loaded);
        QCOMPARE(editor->infoLabel()->text().isEmpty(), !loaded);
        editor->reject();
        // Closing the editor clears the path again, so it does not outlast the dialog.
        QCOMPARE(w->app->playlist().cursor().file, QString());
    }

    void sortingItems() {
        // Two titles differ only in case, and "beta" is added before "Beta", which lets the checks
        // below see how equal titles are ordered.
        for (const char* title : {"beta", "Gamma", "alpha", "Beta"})
            w->list().append(QString::fromLatin1(title), QString(), tone);
        item("mnuLSoA").trigger();
        QCOMPARE(titles(), (QStringList{"alpha", "beta", "Beta", "Gamma"}));
        item("mnuLSoZ").trigger();
        // Case is ignored and equal titles keep their order, so "beta" still precedes "Beta".
        // Merely turning the sorted list round would give Gamma, Beta, beta, alpha.
        QCOMPARE(titles(), (QStringList{"Gamma", "beta", "Beta", "alpha"}));
        QCOMPARE(w->list().selected(), 1);
    }

    // The same entries in another order, the first selected and in view; the automatic
    // playlist is not touched. On an empty list nothing happens.
    void randomize() {
        // With no entries, 0 means nothing selected, since positions start at 1; the scroller
        // stands at 0 as well.
        item("mnuLSoR").trigger();
        QCOMPARE(w->list().count(), 0);
        QCOMPARE(w->list().selected(), 0);
        QCOMPARE(w->app->playlistWindow().scroller()->Value(), 0);

        QStringList before;
        // Forty different titles make it practically impossible for a shuffle to return the old
        // order, so the comparison below does not fail by chance.
        for (int i = 1; i <= 40; ++i) {
            before << QStringLiteral("Entry %1").arg(i);
            w->list().append(before.last(), QString(), tone);
        }
        // The last entry is selected first, so a selection of 1 afterwards must come from the
        // item.
        w->list().select(40);
        item("mnuLSoR").trigger();
        QStringList after = titles();
        QVERIFY(after != before);
        // Sorting both lists the same way takes the order out, leaving a test that no entry was
        // lost, doubled or changed.
        after.sort();
        QStringList sortedBefore = before;
        sortedBefore.sort();
        QCOMPARE(after, sortedBefore);
        QCOMPARE(w->list().selected(), 1);
        QCOMPARE(w->app->playlistWindow().scroller()->Value(), 1);
        QVERIFY(!QFile::exists(automaticPlaylistPath(w->app->playlistContext())));
    }

    // "&New" while a track plays: the list and the automatic playlist are empty, and the
    // track plays on.
    void newListPlaysOn() {
        playFirst();
        // Waits until the tone is really heard; otherwise the last check could not tell playing on
        // from starting late.
        QTRY_VERIFY_WITH_TIMEOUT(level() > 0.05, 5000);
        // An old automatic playlist with entries in it.
        SaveAutomaticPlaylist(w->app->playlistContext());
        item("mnuLNew").trigger();
        QCOMPARE(w->list().count(), 0);
        QCOMPARE(w->app->playlistWindow().scroller()->Value(), 0);
        const QStringList saved = linesOf(automaticPlaylistPath(w->app->playlistContext()));
        // Looks only for lines naming the tone, so other text in the playlist file does not
        // matter.
        QVERIFY2(saved.filter(QStringLiteral("tone.wav")).isEmpty(), qPrintable(saved.join('|')));
        QCOMPARE(w->transport().state(), PlayState::Playing);
        QVERIFY(level() > 0.05);
    }

    // The Track menu drives the transport; its Pause item follows the play state.
    void trackItems() {
        QVERIFY(!item("mnuTPa").isEnabled());
        playFirst();
        QCOMPARE(w->transport().state(), PlayState::Playing);
        QVERIFY(item("mnuTPa").isEnabled());
        QCOMPARE(item("mnuTPa").text(), QStringLiteral("Pa&use"));
        // The same item pauses and resumes, and its caption names what the next trigger will do:
        // "&Resume" while paused, "Pa&use" while playing.
        item("mnuTPa").trigger();
        QCOMPARE(w->transport().state(), PlayState::Paused);
        QCOMPARE(item("mnuTPa").text(), QStringLiteral("&Resume"));
        item("mnuTPa").trigger();
        QCOMPARE(w->transport().state(), PlayState::Playing);

        item("mnuTNe").trigger();
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        item("mnuTPr").trigger();
        QCOMPARE(w->app->playlist().cursor().track, 1L);

        w->list().select(2);
        item("mnuTEr").trigger();
        QCOMPARE(w->list().count(), 2);

        // Stopping switches the Pause item off and puts its first caption back.
        item("mnuTSt").trigger();
        QCOMPARE(w->transport().state(), PlayState::Stopped);
        QVERIFY(!item("mnuTPa").isEnabled());
        QCOMPARE(item("mnuTPa").text(), QStringLiteral("Pa&use"));
    }

    // The item turns its own check mark over, whatever the mute setting says, and saves.
    void muteFollowsItsOwnCheckMark() {
        playFirst();
        w->app->options.muted = true; // set behind the item's back
        QAction& mute = item("mnuMuteP");
        QVERIFY(!mute.isChecked());
        // The mark goes from off to on and the setting takes the mark's value, staying true. Had
        // the item turned the setting over instead, it would now be false.
        mute.trigger();
        QVERIFY(mute.isChecked());
        QVERIFY(w->app->options.muted);
        QTRY_VERIFY_WITH_TIMEOUT(level() < 0.001, 5000);
        mute.trigger();
        QVERIFY(!mute.isChecked());
        QVERIFY(!w->app->options.muted);
        QTRY_VERIFY_WITH_TIMEOUT(level() > 0.05, 5000);
        QVERIFY(testsupport::settingsText().contains(QStringLiteral("Mute=false")));
    }

    // Loading and applying the settings set the check mark too.
    void settingsSetTheMuteCheckMark() {
        // The old World goes first, so that two never exist together; the new one starts with a
        // settings text that has mute on.
        w.reset();
        w = std::make_unique<World>(root, "[List]\nMute=true\n");
        QVERIFY(w->ok());
        LoadSettings(w->app->settingsContext(), true, &w->app->playerWindow());
        QVERIFY(item("mnuMuteP").isChecked());

        OpenOptions(w->app->settingsContext());
        w->app->optionsDialog().muteBox->setChecked(false);
        // Clearing the box changes only the dialog; the setting and the check mark follow when the
        // options are applied.
        ApplyOptions(w->app->settingsContext());
        QVERIFY(!item("mnuMuteP").isChecked());
        QVERIFY(!w->app->options.muted);
        w->app->optionsDialog().reject();
    }

    void trayRestore() {
        PlayerApp& app = *w->app;
        // Answers yes in place of the real check, so the test does not depend on the desktop
        // having a notification area.
        app.playerWindow().setNotificationAreaCheck([] { return true; });
        // The second round starts with the playlist window left visible by the first, so it also
        // shows that the window stays away when it is switched off.
        for (const bool withPlaylist : {true, false}) {
            app.options.showPlaylist = withPlaylist;
            ShowWindows(app.playerWindow(), app.playlistWindow(), withPlaylist, false);
            QVERIFY(!app.playerWindow().isVisible());
            item("mnuMTrayRes").trigger();
            QVERIFY(app.playerWindow().isVisible());
            QVERIFY(!(app.playerWindow().windowState() & Qt::WindowMinimized));
            QCOMPARE(app.playlistWindow().isVisible(), withPlaylist);
        }
    }

    // Both "Equalizer" items show and hide the equalizer window; the check mark a menu shows
    // as it opens follows the window, however it was shown or hidden; the choice is kept.
    void equalizerItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        // QTestData stores a plain literal as a QString, so these values fit the QString columns.
        QTest::newRow("Main options") << "mnuOEq"
                                      << "mnuO";
        QTest::newRow("Main tray") << "mnuMTrayEq"
                                   << "mnuMTray";
    }
    void equalizerItems() {
        QFETCH(QString, name);
        QFETCH(QString, menu);
        PlayerApp& app = *w->app;
        QMenu* opened = nullptr;
        for (QMenu* each : menus().menus())
            if (each->objectName() == menu)
                opened = each;
        QVERIFY(opened);
        QAction& equalizer = item(qPrintable(name));
        QVERIFY(equalizer.isCheckable());
        app.playerWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.playerWindow()));

        equalizer.trigger();
        QVERIFY(app.equalizerWindow().isVisible());
        QVERIFY(app.options.equalizerShown);
        // Sends the signal by hand, so the mark is refreshed as at a real opening without a menu
        // popping up. Triggering a checkable action also flips its own mark, so the mark is
        // compared only after this signal.
        emit opened->aboutToShow();
        QVERIFY(equalizer.isChecked());

        // Hidden by its own close button, the mark goes at the next opening.
        QTest::mouseClick(app.equalizerWindow().closeButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!app.equalizerWindow().isVisible());
        QVERIFY(!app.options.equalizerShown);
        emit opened->aboutToShow();
        QVERIFY(!equalizer.isChecked());
        // Shown by the player's button, it comes back.
        QTest::mouseClick(app.playerWindow().equalizerButton(), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(app.equalizerWindow().isVisible());
        emit opened->aboutToShow();
        QVERIFY(equalizer.isChecked());

        equalizer.trigger();
        QVERIFY(!app.equalizerWindow().isVisible());
        QVERIFY(!app.options.equalizerShown);
    }

    // Hidden into the notification area and restored, the equalizer window comes back only
    // when the user has it shown.
    void trayRestoreBringsTheEqualizerBack() {
        PlayerApp& app = *w->app;
        app.playerWindow().setNotificationAreaCheck([] { return true; });
        app.playerWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.playerWindow()));
        for (const bool shown : {true, false}) {
            SetEqualizerShown(app.playbackContext(), shown);
            QCOMPARE(app.equalizerWindow().isVisible(), shown);
            ShowWindows(app.playerWindow(), app.playlistWindow(), false, false);
            QVERIFY(!app.equalizerWindow().isVisible());
            item("mnuMTrayRes").trigger();
            QVERIFY(app.playerWindow().isVisible());
            QCOMPARE(app.equalizerWindow().isVisible(), shown);
            // Hiding into the notification area must leave the user's choice alone; restoring
            // depends on it to know whether the window should return.
            QCOMPARE(app.options.equalizerShown, shown);
        }
    }

    // Every Exit item leaves through the one way out, which holds the windows and writes the
    // settings before it ends the event loop.
    void exitItems_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"mnuOEx", "mnuPMEx", "mnuMTrayEx", "mnuPEx"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void exitItems() {
        QFETCH(QString, name);
        // The file is removed first, so finding it afterwards proves that this exit wrote it.
        QFile::remove(testsupport::settingsFile());
        item(qPrintable(name)).trigger();
        QVERIFY(QFile::exists(testsupport::settingsFile()));
        QVERIFY(!w->app->playerWindow().isEnabled() && !w->app->playlistWindow().isEnabled());
    }

    // The first of the desktops' sound settings programs that exists starts, with its
    // arguments as separate strings; with none nothing starts.
    void soundCardOptions() {
        QTemporaryDir bin;
        const struct PathFor {
            // This initialiser runs before the constructor's body, so the old PATH is saved before
            // it is replaced. The destructor puts it back even when a failed check leaves the test
            // early.
            QByteArray saved = qgetenv("PATH");
            explicit PathFor(const QString& folder) { qputenv("PATH", QFile::encodeName(folder)); }
            ~PathFor() { qputenv("PATH", saved); }
        } onlyThese(bin.path());
        QVERIFY(!findSoundSettings());
        item("mnuMiscC").trigger(); // nothing there: nothing happens

        // Both programs are there before the second trigger, so the order of preference decides:
        // systemsettings comes before pavucontrol-qt, and only its note may appear.
        const QString kde = fakeProgram(bin.path(), QStringLiteral("systemsettings"));
        const QString qt = fakeProgram(bin.path(), QStringLiteral("pavucontrol-qt"));
        item("mnuMiscC").trigger();
        // The program runs as a process of its own, so its note turns up some time after trigger()
        // returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kde + ".started"), 5000);
        QCOMPARE(linesOf(kde + ".started"), (QStringList{kde, "kcm_pulseaudio"}));
        QVERIFY(!QFile::exists(qt + ".started"));
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the generated meta-object code, which a Q_OBJECT class defined in a .cpp file needs to link.
QTEST_MAIN(CommandMenusTest)
#include "test_command_menus.moc"
