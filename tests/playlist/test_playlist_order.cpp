// Sorting, shuffling, removing doubles and searching the playlist, through the real list.
#include "PlaylistWorld.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistOrder.h"
#include "playlist/TextSearchDialog.h"
#include "playlist/TitlePattern.h"
#include "windows/PlayerWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Checks the title patterns directly, and the ordering and search functions on the list of a
// running PlayerApp. Apart from the pattern test, each test builds its own PlaylistWorld, fills it
// with titles, calls a function with the app's playlist context and reads back titles, selection
// or scroller. Positions in the list count from 1, and a selection made beforehand shows whether a
// call moved it. Patterns matter beyond their own test, because removing doubles and jumping to a
// title treat titles of the list as patterns.
class TestPlaylistOrder : public QObject {
    Q_OBJECT
private slots:
    void pattern_data();
    void pattern();
    void removeDoubles_data();
    void removeDoubles();
    void sorting_data();
    void sorting();
    void orderingKeepsPlaybackAndSelectsFirst();
    void jumpToTitle_data();
    void jumpToTitle();
    void textSearchDialog();
};

void TestPlaylistOrder::pattern_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("result"); // 1 match, 0 no match, -1 no pattern at all

    QTest::newRow("equal") << "song"
                           << "song" << 1;
    QTest::newRow("case counts") << "Song"
                                 << "song" << 0;
    // The pattern has to cover the whole text; a matching start is not enough.
    QTest::newRow("whole string only") << "songs"
                                       << "song" << 0;
    QTest::newRow("? one character") << "track 1"
                                     << "track ?" << 1;
    QTest::newRow("? not none") << "track "
                                << "track ?" << 0;
    QTest::newRow("# a digit") << "track 1"
                               << "track #" << 1;
    QTest::newRow("# not a letter") << "track a"
                                    << "track #" << 0;
    QTest::newRow("* none") << "ab"
                            << "a*b" << 1;
    QTest::newRow("* a run") << "a--x--b"
                             << "a*b" << 1;
    // The star must be able to take more after a failed try: with nothing taken, "bcd" meets "bcb"
    // and fails, and with "bc" taken it meets the final "bcd".
    QTest::newRow("* gives back") << "abcbcd"
                                  << "a*bcd" << 1;
    QTest::newRow("* then no match") << "abc"
                                     << "a*d" << 0;
    QTest::newRow("two stars") << "one two three"
                               << "*two*" << 1;
    QTest::newRow("[list]") << "x1"
                            << "x[123]" << 1;
    // The list stands for one character, so this pattern matches "x1", whereas the text has "[" in
    // that place. Removing doubles depends on this below.
    QTest::newRow("[list] is one character") << "x[1]"
                                             << "x[1]" << 0;
    QTest::newRow("[range]") << "k"
                             << "[a-z]" << 1;
    QTest::newRow("[range] outside") << "K"
                                     << "[a-z]" << 0;
    QTest::newRow("[!list]") << "b"
                             << "[!a]" << 1;
    QTest::newRow("[!list] excludes") << "a"
                                      << "[!a]" << 0;
    // With no character after it, the "-" forms no range and stands for itself.
    QTest::newRow("- at the end of a list") << "-"
                                            << "[a-]" << 1;
    // An empty list takes up no character, so the pattern acts like "ab".
    QTest::newRow("empty list matches nothing at all") << "ab"
                                                       << "a[]b" << 1;
    // A malformed pattern is an error and not a mismatch, even where text and pattern are equal.
    QTest::newRow("unclosed [") << "a[b"
                                << "a[b" << -1;
    QTest::newRow("reversed range") << "m"
                                    << "[z-a]" << -1;
}

void TestPlaylistOrder::pattern() {
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, result);
    // A result of -1 asks for the exception; the other two values are compared as a bool.
    if (result < 0)
        QVERIFY_THROWS_EXCEPTION(StepFailed, matchesPattern(text, pattern));
    else
        QCOMPARE(matchesPattern(text, pattern), result == 1);
}

void TestPlaylistOrder::removeDoubles_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("left");

    // Case is ignored here, although matchesPattern itself minds it.
    QTest::newRow("Song, song, SONG")
        << QStringList{"Song", "song", "SONG", "x"} << true << QStringList{"Song", "x"};
    QTest::newRow("off") << QStringList{"Song", "song"} << false << QStringList{"Song", "song"};
    // The later title is the pattern and the kept one the text: "Track #" matches "Track 1" and
    // goes. In the next row the roles are swapped, "Track 1" does not match "Track #", and both
    // stay.
    QTest::newRow("Track 1 then Track #")
        << QStringList{"Track 1", "Track #"} << true << QStringList{"Track 1"};
    QTest::newRow("Track # then Track 1")
        << QStringList{"Track #", "Track 1"} << true << QStringList{"Track #", "Track 1"};
    // Equal titles can both survive: read as a pattern, "x[1]" matches "x1" but not itself.
    QTest::newRow("x[1] twice") << QStringList{"x[1]", "x[1]"} << true
                                << QStringList{"x[1]", "x[1]"};
    QTest::newRow("a run shrinks to its first")
        << QStringList{"a", "b", "b", "b", "b", "c"} << true << QStringList{"a", "b", "c"};
    // "track 1" stays in place while "track #" and then "track ?" match it and are removed; "track
    // 2" does not match and ends the run.
    QTest::newRow("the kept entry meets each later one")
        << QStringList{"track 1", "track #", "track ?", "track 2"} << true
        << QStringList{"track 1", "track 2"};
    QTest::newRow("only neighbours")
        << QStringList{"a", "b", "a"} << true << QStringList{"a", "b", "a"};
    // A title that is no pattern ends the procedure; doubles found before it are gone.
    QTest::newRow("broken pattern stops") << QStringList{"a", "a", "b", "b[", "c", "c"} << true
                                          << QStringList{"a", "b", "b[", "c", "c"};
}

void TestPlaylistOrder::removeDoubles() {
    QFETCH(QStringList, titles);
    QFETCH(bool, enabled);
    QFETCH(QStringList, left);
    PlaylistWorld world;
    // The test returns here if there is no app, before the pointer is used.
    QVERIFY(world.app);
    world.fill(titles);
    // The switch is an argument here, while the sort functions take it from the app's options.
    RemoveDoubles(world.app->playlistContext(), enabled);
    QCOMPARE(world.titles(), left);
    QCOMPARE(world.list().path(1), "/music/" + left[0] + ".mp3"); // paths went with titles
}

void TestPlaylistOrder::sorting_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("dubs");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("ascending, doubles kept")
        << QStringList{"b", "A", "a", "d"} << true << false << QStringList{"A", "a", "b", "d"};
    // "A" and "a" end up next to each other and count as doubles; the first of them stays.
    QTest::newRow("ascending, doubles removed")
        << QStringList{"b", "A", "a", "d"} << true << true << QStringList{"A", "b", "d"};
    QTest::newRow("reverse sorts, from a b d")
        << QStringList{"a", "b", "d"} << false << false << QStringList{"d", "b", "a"};
    // Merely reversing this list would give b, a, d, so the row shows that the titles really are
    // sorted.
    QTest::newRow("reverse sorts, from d a b")
        << QStringList{"d", "a", "b"} << false << false << QStringList{"d", "b", "a"};
    // Sorting by character code would put both capitals first: Alpha, Zulu, alpha 2, beta, echo.
    QTest::newRow("by letters, not by code")
        << QStringList{"beta", "Alpha", "alpha 2", "Zulu", "echo"} << true << false
        << QStringList{"Alpha", "alpha 2", "beta", "echo", "Zulu"};
}

void TestPlaylistOrder::sorting() {
    QFETCH(QStringList, titles);
    QFETCH(bool, ascending);
    QFETCH(bool, dubs);
    QFETCH(QStringList, sorted);
    PlaylistWorld world;
    QVERIFY(world.app);
    // Has to be set before the sort, which removes doubles as part of its work.
    world.app->options.removeDuplicates = dubs;
    world.fill(titles);
    if (ascending)
        SortAscending(world.app->playlistContext());
    else
        SortDescending(world.app->playlistContext());
    QCOMPARE(world.titles(), sorted);
}

void TestPlaylistOrder::orderingKeepsPlaybackAndSelectsFirst() {
    PlaylistWorld world;
    QVERIFY(world.app);
    PlayerApp& app = *world.app;
    world.fill({"c", "a", "d", "b", "e"});
    world.list().select(4);
    // The cursor names entry 4 by number and by file. Sorting moves "b" to place 2, yet both
    // values must stay as they are.
    app.playlist().cursor().track = 4;
    app.playlist().cursor().file = "/music/b.mp3";
    // The three functions share one signature, which the braced list needs to deduce its type.
    // Each works on the order the one before left; Randomize comes last, so the checks after the
    // loop see a shuffled list.
    for (auto order : {&SortAscending, &SortDescending, &Randomize}) {
        // Selected anew in each round, or the 1 left by the previous round would satisfy the check
        // below.
        world.list().select(3);
        order(app.playlistContext());
        QCOMPARE(world.list().selected(), 1);
        QCOMPARE(world.scroller().Value(), 1);
        // The expected top grows with the value, 1, and falls with the number of entries, 5: 15 /
        // 5 * 388 = 1164.
        QCOMPARE(world.scroller().thumbTop(), 1 * 15.0 / 5 * 388);
        QCOMPARE(app.playlist().cursor().track, 4L);
        QCOMPARE(app.playlist().cursor().file, QStringLiteral("/music/b.mp3"));
    }
    // The shuffled order cannot be foretold, so a sorted copy is compared; the list itself is not
    // changed.
    QStringList titles = world.titles();
    titles.sort();
    QCOMPARE(titles, (QStringList{"a", "b", "c", "d", "e"})); // shuffled, none lost
    // Title and path must have moved together, or an entry would point to another entry's file.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(world.list().path(i), "/music/" + world.list().title(i) + ".mp3");
}

void TestPlaylistOrder::jumpToTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    // "best" at 2 is passed over because of its small letter, and "Berry" at 3 is the first hit.
    QTest::newRow("Be") << "Be" << 3;
    QTest::newRow("be: case counts") << "be" << 2;
    QTest::newRow("longer than the title") << "Best of all" << 5;
    QTest::newRow("no match changes nothing") << "Zz" << 4;
    QTest::newRow("empty text changes nothing") << "" << 4;
    // The text has 7 characters, so it is compared with the first 7 of "Track #9". These are
    // "Track #", whose "#" accepts the digit 7.
    QTest::newRow("the title's start is the pattern") << "Track 7" << 6;
}

void TestPlaylistOrder::jumpToTitle() {
    QFETCH(QString, text);
    QFETCH(int, selected);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"apple", "best", "Berry", "Ananas", "Best of all", "Track #9"});
    // No matching row expects 4, so a result of 4 means the selection was left alone. The hits at
    // 2 and 3 lie before it, which shows that the search starts at the top.
    world.list().select(4);
    JumpToTitle(world.app->playlistContext(), text);
    QCOMPARE(world.list().selected(), selected);
}

void TestPlaylistOrder::textSearchDialog() {
    PlaylistWorld world;
    QVERIFY(world.app);
    PlayerApp& app = *world.app;
    world.fill({"apple", "best", "Berry", "Ananas", "Bell", "blue bell"});
    TextSearchDialog& dialog = ShowTextSearch(app.playlistContext(), app.textSearch);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text search"));
    QCOMPARE(dialog.size(), QSize(329, 81));
    // Both windows are disabled as long as the dialog is open; the list can still be changed by
    // code.
    QVERIFY(!app.playerWindow().isEnabled());
    QVERIFY(!app.playlistWindow().isEnabled());
    QVERIFY(dialog.isVisible());
    // Focus arrives through the event loop, so it has to be waited for before keys are sent.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.searchEdit()->hasFocus(), 5000);

    // As the user types, the first title that begins with the text.
    QTest::keyClicks(dialog.searchEdit(), "B");
    QCOMPARE(world.list().selected(), 3);
    QTest::keyClicks(dialog.searchEdit(), "el");
    // "Be" still stops at "Berry"; "Bel" moves on to "Bell".
    QCOMPARE(world.list().selected(), 5);
    QTest::keyClick(dialog.searchEdit(), Qt::Key_Backspace);
    // Back from 5 to 3: after each change of the text the search begins at the top again.
    QCOMPARE(world.list().selected(), 3);
    QTest::keyClick(dialog.searchEdit(), Qt::Key_Backspace);
    // Moved away from the last hit, so that a search wrongly run for the empty text would show.
    world.list().select(4);
    QTest::keyClick(dialog.searchEdit(), Qt::Key_Backspace);
    QCOMPARE(world.list().selected(), 4); // an empty text changes nothing

    // Enter and "&Search" find the text anywhere, from after the selection, and move the
    // scroller there.
    QTest::keyClicks(dialog.searchEdit(), "bell");
    QCOMPARE(world.list().selected(), 2); // "b" and "be" went to "best"; no title starts "bel"
    QTest::keyClick(dialog.searchEdit(), Qt::Key_Return);
    // From 3 onwards, "Bell" is the first title containing "bell". Case does not count in this
    // search, unlike while typing.
    QCOMPARE(world.list().selected(), 5);
    QCOMPARE(world.scroller().Value(), 5);
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    // The button repeats the search from after 5 and finds the text in the middle of "blue bell".
    QCOMPARE(world.list().selected(), 6);
    QCOMPARE(world.scroller().Value(), 6);

    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    // The windows are enabled as soon as the click returns, whereas the pointer to the dialog
    // clears later through the event loop and is waited for. The reference to the dialog must not
    // be used after that.
    QVERIFY(app.playerWindow().isEnabled());
    QVERIFY(app.playlistWindow().isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(app.textSearch.isNull(), 5000);

    // Closed through the system, it enables the windows as well.
    TextSearchDialog& again = ShowTextSearch(app.playlistContext(), app.textSearch);
    QVERIFY(!app.playlistWindow().isEnabled());
    // close() sends the same close event as the window's own close control, bypassing the dialog's
    // button.
    again.close();
    QVERIFY(app.playlistWindow().isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(app.textSearch.isNull(), 5000);
}

// Unlike the file readers' tests, these show widgets and need a full application object.
QTEST_MAIN(TestPlaylistOrder)
#include "test_playlist_order.moc"
