// The list view as the user works it, and the cursor procedures under it: adding files,
// selecting, the scroller kept in step, Delete, Enter, Esc, clicks with single-click play, the
// playing entry drawn in the skin's colour for it, entries moved by dragging and by Alt+Up
// and Alt+Down.
#include "PlaylistWorld.h"

#include "companion/FailurePolicy.h"
#include "playback/Transport.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistOrder.h"
#include "windows/PlaylistListView.h"

#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <functional>

// Drives a real playlist window through simulated keys, mouse and drop events, then checks what
// comes out in the list model, the scroller, the playing cursor, the player and the automatic
// playlist file. Each test builds its own PlaylistWorld, so nothing carries over from one test to
// the next. Entries come either from world.fill, when only titles matter, or from tone files added
// through AddFile, when something has to play. List positions count from 1 and model rows from 0,
// and the helpers in the unnamed namespace convert between them. Those helpers also read row
// colours from a picture and deliver drags as events sent straight to the viewport.
class TestPlaylistView : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data is not a
    // test itself: it fills the table for the test of the same name, which then runs once for each
    // row.
    void listViewLooks();
    void addFile_data();
    void addFile();
    void addFileSelectsAndPlays();
    void selectTrack();
    void deleteKey();
    void removingThePlayingEntryKeepsPlaying();
    void keysPlayAndStop();
    void mouseReleaseWithSingleClick_data();
    void mouseReleaseWithSingleClick();
    void doubleClickPlays();
    void clickMovesScroller();
    void manyEntriesScroll();
    void playingEntryIsMarked_data();
    void playingEntryIsMarked();
    void entryMoves_data();
    void entryMoves();
    void dragScrollsAtTheEdges();
    void filesDroppedFromOutsideAreAdded();
    void movedEntriesPlayInTheirNewOrder_data();
    void movedEntriesPlayInTheirNewOrder();
};

namespace {

// The result is in viewport coordinates, so mouse events aimed at it must go to view.viewport()
// and not to the view. Position 1 is model row 0.
QPoint rowCentre(PlaylistListView& view, int position) {
    return view.visualRect(view.model()->index(position - 1, 0)).center();
}

// Files the player can open, long enough to be still playing when a busy machine checks.
QStringList tones(PlaylistWorld& world, int count) {
    // The files are named t1.wav, t2.wav and so on, so once they are added in this order the entry
    // at position n has the path paths[n - 1].
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << world.tone(QStringLiteral("t%1.wav").arg(i), 10);
    return paths;
}

// With both flags false an entry is only appended: nothing gets selected and nothing starts. Tests
// that need a selection call SelectTrack afterwards.
void addAll(PlaylistWorld& world, const QStringList& paths) {
    for (const QString& path : paths)
        AddFile(world.app->playlistContext(), path, QFileInfo(path).fileName(), false, false);
}

// The shipped skin's list colours, as its pledit.txt gives them.
const QColor normalText("#62E6EE"), playingText("#FFFFFF"), listBackground("#08141B"),
    selectedBackground("#1D4656");

// How a row is drawn, from a picture of the list: its background (the colour most of the row
// has) and its ink (the pixel that stands out most from it).
struct RowLook {
    QColor background;
    QColor ink;
};

// Squared distance between two colours, leaving alpha out. The root is not needed because results
// are only compared with one another, and the largest possible value, 3 * 255 * 255 = 195075, fits
// an int.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// Counts every colour in the row, over both the title and the length column, then goes through the
// counts twice: first for the commonest colour, then for the one farthest from it. The second pass
// needs the result of the first. A row of a single colour gives the same value for background and
// ink.
RowLook lookOf(PlaylistListView& view, const QImage& list, int position) {
    const QModelIndex title = view.model()->index(position - 1, 0);
    const QModelIndex length = view.model()->index(position - 1, 1);
    const QImage row = list.copy(view.visualRect(title).united(view.visualRect(length)));
    QHash<QRgb, int> counts;
    for (int y = 0; y < row.height(); ++y)
        for (int x = 0; x < row.width(); ++x)
            ++counts[row.pixel(x, y)];
    // Zero has alpha 0, while pixels of an RGB32 image read back with full alpha, so this start
    // value is not among the counted colours. Its count is therefore 0 and the first colour looked
    // at replaces it.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    // Starting from the background itself gives distance 0, so any other colour in the row beats
    // it.
    QRgb ink = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (distance(it.key(), background) > distance(ink, background))
            ink = it.key();
    return {QColor(background), QColor(ink)};
}

// Of the two text colours, the one nearer to the ink (anti-aliased text blends with the
// background, so the ink is rarely either exactly).
QColor textColourOf(const RowLook& look) {
    // An ink of exactly #62E6EE is at distance 0 from normalText and 157² + 25² + 17² = 25563 from
    // playingText, so it counts as normal. A tie also goes to normalText, because the comparison
    // is strict.
    return distance(look.ink.rgb(), playingText.rgb()) < distance(look.ink.rgb(), normalText.rgb())
               ? playingText
               : normalText;
}

// The viewport is grabbed, not the whole view, so that rectangles from visualRect can be cut out
// of the picture directly. RGB32 makes every pixel opaque, which lets colours be compared as plain
// values.
QImage pictureOf(PlaylistListView& view) {
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A drag of the entry at `from` over the list, dropped at `at` (viewport coordinates), as the
// list's own drag delivers it.
void dropEntry(PlaylistListView& view, int from, QPoint at) {
    // The events hold only a bare pointer to the data, so it has to live until the last one is
    // delivered. sendEvent returns after the event has been handled, so the three arrive strictly
    // in the order enter, move, drop.
    const std::unique_ptr<QMimeData> data = draggedEntry(from);
    // The drag enters at the drop point itself, with no path across other rows, so only `at` can
    // decide where the entry lands.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &drop);
}

// Points of a row: a little below its top edge, a little above its bottom edge.
QPoint upperPart(PlaylistListView& view, int position) {
    // Two pixels below the top is still well within the upper half of a row of text, the half that
    // means "before this entry" to a drop.
    const QRect row = view.visualRect(view.model()->index(position - 1, 0));
    return QPoint(row.center().x(), row.top() + 2);
}
QPoint lowerPart(PlaylistListView& view, int position) {
    // QRect::bottom() is the last pixel line inside the rectangle, top + height - 1. For a row
    // with top 0 and height 14 that is 13, so the point lies at 12, still in this row and not in
    // the next.
    const QRect row = view.visualRect(view.model()->index(position - 1, 0));
    return QPoint(row.center().x(), row.bottom() - 1);
}

// A file that cannot be opened, such as one not yet written, gives an empty text. Callers
// therefore see "never saved" as a list without titles.
QString automaticPlaylistText(PlaylistWorld& world) {
    QFile file(QDir(world.app->dataFolder()).filePath(QStringLiteral("Default.m3u")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The titles as the automatic playlist stores them, in its order.
QStringList automaticTitles(PlaylistWorld& world) {
    QStringList titles;
    for (const QString& line : automaticPlaylistText(world).split(QLatin1Char('\n'))) {
        // The title is everything after the first comma, so commas inside it survive:
        // "#EXTINF:10,a, b" gives "a, b". Trimming also removes a carriage return left over from
        // splitting at line feeds.
        if (line.startsWith(QLatin1String("#EXTINF:")))
            titles << line.section(QLatin1Char(','), 1).trimmed();
    }
    return titles;
}

} // namespace

// Pins the fixed look of the list. The column widths 196 and 47 add up to 243, the width of the
// list, so a change to one of these numbers needs a matching change to the others.
void TestPlaylistView::listViewLooks() {
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    QCOMPARE(view.objectName(), QStringLiteral("l"));
    QCOMPARE(view.geometry(), QRect(12, 20, 243, 406));
    QCOMPARE(view.columnCount(), 2);
    QCOMPARE(view.columnWidth(0), 196);
    QCOMPARE(view.columnWidth(1), 47);
    QCOMPARE(view.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(view.font().pointSizeF(), 6.75);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    world.list().append("t", "1:00", "/p.mp3");
    // The role's value may combine horizontal and vertical flags, so the right-alignment bit is
    // masked out before comparing.
    QCOMPARE(world.list().data(world.list().index(0, 1), Qt::TextAlignmentRole).toInt() &
                 Qt::AlignRight,
             int(Qt::AlignRight));
}

// Rows read title|length|path. The title comes from the name with only its last extension cut off,
// so "b.c.mp3" becomes "b.c", and the path is stored without being normalised. An empty path or a
// name without a dot adds no entry at all. The length stays empty for these paths, whereas a real
// tone file shows 0:10.
void TestPlaylistView::addFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("two dots") << "/m/b.c.mp3"
                              << "b.c.mp3" << QStringList{"b.c||/m/b.c.mp3"};
    QTest::newRow("path kept as given") << "/m//x/../b.mp3"
                                        << "b.mp3" << QStringList{"b||/m//x/../b.mp3"};
    QTest::newRow("empty path") << ""
                                << "b.mp3" << QStringList{};
    QTest::newRow("name without a dot") << "/m/folder"
                                        << "folder" << QStringList{};
}

void TestPlaylistView::addFile() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QStringList, rows);
    PlaylistWorld world;
    QVERIFY(world.app);
    AddFile(world.app->playlistContext(), path, name, false, false);
    QCOMPARE(world.rows(), rows);
    // Selection 0 means that nothing is selected, and an empty cursor file means that nothing has
    // been taken for playing. Both hold for accepted and refused files alike.
    QCOMPARE(world.list().selected(), 0);
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
}

// Goes through the two flags of AddFile: the first selects the new entry and moves the scroller to
// it, the second also takes it into the cursor and opens it in the player.
void TestPlaylistView::addFileSelectsAndPlays() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 2);
    addAll(world, {paths[0]});
    AddFile(world.app->playlistContext(), paths[1], "t2.wav", true, false);
    QCOMPARE(world.list().selected(), 2);
    QCOMPARE(world.scroller().Value(), 2);
    // Selecting alone does not touch the cursor: the selected entry and the entry to play are
    // separate states.
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    QCOMPARE(world.rows()[1], "t2|0:10|" + paths[1]);
    // The same path goes in a second time under another name. It becomes an entry of its own at
    // position 3, not a jump back to position 1, and its title "again" comes from the name given
    // and not from the file.
    AddFile(world.app->playlistContext(), paths[0], "again.wav", true, true);
    QCOMPARE(world.list().selected(), 3);
    QCOMPARE(world.app->playlist().cursor().file, paths[0]);
    QCOMPARE(world.app->playlist().cursor().title, QStringLiteral("again"));
    QCOMPARE(world.app->playlist().cursor().track, 3L);
    QCOMPARE(world.app->companion.oMCI->FileName(), paths[0]);
}

void TestPlaylistView::selectTrack() {
    PlaylistWorld world;
    QVERIFY(world.app);
    // Values set by hand, so that a SelectTrack which wrote to the scroller despite the empty list
    // would show up.
    world.scroller().setMax(7);
    world.scroller().setValue(3);
    SelectTrack(world.app->playlistContext(), 1); // empty list: nothing, the scroller untouched
    QCOMPARE(world.scroller().Value(), 3);
    world.fill({"a", "b", "c"});
    SelectTrack(world.app->playlistContext(), 3);
    QCOMPARE(world.list().selected(), 3);
    QCOMPARE(world.scroller().Value(), 3);
    // Once the list has entries, a position outside 1 to count throws StepFailed, here 4 and 0 for
    // three entries. The earlier selection survives the failed calls.
    QVERIFY_THROWS_EXCEPTION(StepFailed, SelectTrack(world.app->playlistContext(), 4));
    QVERIFY_THROWS_EXCEPTION(StepFailed, SelectTrack(world.app->playlistContext(), 0));
    QCOMPARE(world.list().selected(), 3);

    // The flag decides whether the title is taken along with the file. With false the cursor's
    // title stays as it was, here empty.
    TakeSelectedTrack(world.app->playlistContext(), false);
    QCOMPARE(world.app->playlist().cursor().file, QStringLiteral("/music/c.mp3"));
    QVERIFY(world.app->playlist().cursor().title.isEmpty());
    TakeSelectedTrack(world.app->playlistContext(), true);
    QCOMPARE(world.app->playlist().cursor().title, QStringLiteral("c"));
    // Without a selection TakeSelectedTrack must leave the cursor alone. The marker "kept" proves
    // that the file was not overwritten, and the title is still the "c" taken before.
    world.list().selectionModel()->clear();
    world.app->playlist().cursor().file = "kept";
    TakeSelectedTrack(world.app->playlistContext(), true);
    QCOMPARE(world.app->playlist().cursor().file, QStringLiteral("kept"));
    QCOMPARE(world.app->playlist().cursor().title, QStringLiteral("c"));
}

void TestPlaylistView::deleteKey() {
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    QTest::keyClick(&view, Qt::Key_Delete); // empty list: nothing
    QCOMPARE(world.list().count(), 0);
    world.fill({"a", "b", "c", "d"});
    SelectTrack(world.app->playlistContext(), 2);
    // The thumb stands at Value * 15 / Max * 388, here 2 * 15 / 4 * 388 = 2910. After the deletion
    // c has moved up to position 2 and Max is 3, which gives 3880. Writing 15.0 keeps the division
    // from being cut to whole numbers.
    QCOMPARE(world.scroller().thumbTop(), 2 * 15.0 / 4 * 388);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(world.titles(), (QStringList{"a", "c", "d"}));
    // The scroller counts one entry less and stands at the selection.
    QCOMPARE(world.scroller().thumbTop(), 2 * 15.0 / 3 * 388);
}

// Removing an entry does not stop its sound, and the cursor is not renumbered to match. Its track
// stays 2 while the list holds one entry, so code using cursor().track must not take it for a
// valid position.
void TestPlaylistView::removingThePlayingEntryKeepsPlaying() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 2);
    addAll(world, paths);
    SelectTrack(world.app->playlistContext(), 2);
    QTest::keyClick(world.app->playlistWindow().listView(), Qt::Key_Return);
    QCOMPARE(world.app->playlist().cursor().track, 2L);
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);
    RemoveSelected(world.app->playlistContext());
    QCOMPARE(world.list().count(), 1);
    QCOMPARE(world.app->playlist().cursor().track, 2L);
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);
    QCOMPARE(world.app->companion.oMCI->FileName(), paths[1]);
}

// The selection and the scroller may differ for a moment: after Down the selection is 2 while the
// scroller still says 1. The Return that follows brings the scroller to 2 and plays that entry.
void TestPlaylistView::keysPlayAndStop() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 3);
    addAll(world, paths);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    SelectTrack(world.app->playlistContext(), 1);
    QTest::keyClick(&view, Qt::Key_Down); // the scroller follows at the next key
    QCOMPARE(world.list().selected(), 2);
    QCOMPARE(world.scroller().Value(), 1);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(world.scroller().Value(), 2);
    QCOMPARE(world.app->playlist().cursor().file, paths[1]);
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);
    QTest::keyClick(&view, Qt::Key_Escape);
    // Esc empties the cursor's file as well as stopping the player, which is how other tests tell
    // that nothing is playing.
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    QVERIFY(world.app->companion.oMCI->Playstate() != 1);
}

void TestPlaylistView::mouseReleaseWithSingleClick_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("releaseX"); // -1: over the pressed row
    QTest::addColumn<bool>("plays");
    // The list is 243 wide, so a release at -30 lies left of it and one at 400 right of it.
    // Leaving the list before letting go is how a user calls off a single-click play.
    QTest::newRow("single click on, inside") << true << -1 << true;
    QTest::newRow("single click on, dragged left outside") << true << -30 << false;
    QTest::newRow("single click on, dragged right outside") << true << 400 << false;
    QTest::newRow("single click off") << false << -1 << false;
}

void TestPlaylistView::mouseReleaseWithSingleClick() {
    QFETCH(bool, single);
    QFETCH(int, releaseX);
    QFETCH(bool, plays);
    PlaylistWorld world;
    QVERIFY(world.app);
    // The option is set before the press, so that the whole click is handled under one setting.
    world.app->options.singleClickPlays = single;
    const QStringList paths = tones(world, 2);
    addAll(world, paths);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    const QPoint row = rowCentre(view, 2);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row);
    // The press alone already selects the entry, with the option on or off. Whether it plays is
    // settled only by the release.
    QCOMPARE(world.list().selected(), 2);
    // Only the horizontal position changes. The release stays level with the pressed row, so
    // leaving the list sideways is the one thing that can prevent playing.
    const QPoint release = releaseX == -1 ? row : QPoint(releaseX, row.y());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, release);
    QCOMPARE(world.app->playlist().cursor().file, plays ? paths[1] : QString());
}

void TestPlaylistView::doubleClickPlays() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 2);
    addAll(world, paths);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    // The single-click option is left at its default here, so playing does not depend on it being
    // switched on.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, rowCentre(view, 1));
    QCOMPARE(world.app->playlist().cursor().file, paths[0]);
    QCOMPARE(world.app->playlist().cursor().track, 1L);
}

void TestPlaylistView::clickMovesScroller() {
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"a", "b", "c", "d"});
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    // With Max at 10 the thumb must stand at 3 * 15 / 10 * 388 = 1746. Had the click reset Max to
    // the four entries, it would be at 4365.
    world.scroller().setMax(10); // the click sets the value only, not Max
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rowCentre(view, 3));
    QCOMPARE(world.scroller().Value(), 3);
    QCOMPARE(world.scroller().thumbTop(), 3 * 15.0 / 10 * 388);
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
}

void TestPlaylistView::manyEntriesScroll() {
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistModel& list = world.list();
    {
        // The batch lives only inside these braces, so it has ended before the window is shown and
        // the selection is made.
        PlaylistModel::Batch batch(list);
        for (int i = 1; i <= 100000; ++i)
            list.append(QStringLiteral("Title %1").arg(i), "1:00", "/m/x.mp3");
    }
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    PlaylistListView& view = *world.app->playlistWindow().listView();
    SelectTrack(world.app->playlistContext(), 99999);
    // Selecting an entry far down must also scroll the list to it. Position 99999 is model row
    // 99998.
    QVERIFY(view.viewport()->rect().intersects(view.visualRect(list.index(99998, 0))));
    QCOMPARE(world.scroller().Value(), 99999);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(list.count(), 99999);
    // title() counts from 1, so after the deletion the former last entry has moved up into
    // position 99999.
    QCOMPARE(list.title(99999), QStringLiteral("Title 100000"));
}

// The entry that plays is drawn in the skin's Current colour and keeps it wherever it goes;
// the others in Normal; the selected one on SelectedBG. A stop takes the mark away.
void TestPlaylistView::playingEntryIsMarked_data() {
    // The text is the key into the map of operations in the test. One that is missing there makes
    // std::map::at throw, so a new row needs an entry in both places.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("titles"); // afterwards; "a" is the one playing
    QTest::addColumn<bool>("marked");
    // Entries b, d, a, c; a (entry 3) plays and stays selected.
    QTest::newRow("nothing") << "" << QStringList{"b", "d", "a", "c"} << true;
    QTest::newRow("sorted") << "sort" << QStringList{"a", "b", "c", "d"} << true;
    QTest::newRow("sorted Z to A") << "reverse" << QStringList{"d", "c", "b", "a"} << true;
    QTest::newRow("dragged to the top")
        << "drag 3 to the top" << QStringList{"a", "b", "d", "c"} << true;
    QTest::newRow("another dragged past it")
        << "drag 1 to the end" << QStringList{"d", "a", "c", "b"} << true;
    QTest::newRow("moved up with Alt+Up") << "Alt+Up" << QStringList{"b", "a", "d", "c"} << true;
    // Entry 1 is selected in order to be removed, so this case takes the selection away from the
    // playing entry and tests the two colours apart from each other.
    QTest::newRow("an entry before it removed") << "remove 1" << QStringList{"d", "a", "c"} << true;
    QTest::newRow("stopped") << "stop" << QStringList{"b", "d", "a", "c"} << false;
}

void TestPlaylistView::playingEntryIsMarked() {
    QFETCH(QString, operation);
    QFETCH(QStringList, titles);
    QFETCH(bool, marked);
    PlaylistWorld world;
    QVERIFY(world.app);
    PlaylistContext& pl = world.app->playlistContext();
    // The starting order is neither ascending nor descending, so both sorts really move entries: a
    // goes from position 3 to 1 in one and to 4 in the other.
    for (const QString title : {"b", "d", "a", "c"}) {
        const QString path = world.tone(title + ".wav", 10);
        QVERIFY(!path.isEmpty());
        AddFile(pl, path, title + ".wav", false, false);
    }
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    SelectTrack(pl, 3);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);

    // The drop points are worked out inside the lambdas, so they are read from the rows when the
    // operation runs and not when the map is built.
    const std::map<QString, std::function<void()>> operations = {
        {"", [] {}},
        {"sort", [&] { SortAscending(pl); }},
        {"reverse", [&] { SortDescending(pl); }},
        {"drag 3 to the top", [&] { dropEntry(view, 3, upperPart(view, 1)); }},
        {"drag 1 to the end", [&] { dropEntry(view, 1, lowerPart(view, 4)); }},
        {"Alt+Up", [&] { QTest::keyClick(&view, Qt::Key_Up, Qt::AltModifier); }},
        {"remove 1",
         [&] {
             SelectTrack(pl, 1);
             RemoveSelected(pl);
         }},
        {"stop", [&] { QTest::keyClick(&view, Qt::Key_Escape); }},
    };
    operations.at(operation)();
    QCOMPARE(world.titles(), titles);
    // The sound goes on (or stops) with the operation, whatever the list shows.
    QCOMPARE(world.app->companion.oMCI->Playstate() == 1, marked);

    const QImage list = pictureOf(view);
    // Read back from the list and not assumed to be the playing entry, since an operation may
    // change the selection.
    const int selected = world.list().selected();
    for (int position = 1; position <= titles.size(); ++position) {
        const RowLook look = lookOf(view, list, position);
        // After a stop no row counts as playing, so a must be drawn in the normal colour like the
        // rest.
        const bool playing = marked && titles[position - 1] == QStringLiteral("a");
        QVERIFY2(
            textColourOf(look) == (playing ? playingText : normalText),
            qPrintable(QStringLiteral("entry %1 drawn in %2").arg(position).arg(look.ink.name())));
        // The background can be compared exactly because it fills most of the row unblended,
        // unlike the text, which is only matched to the nearer colour.
        QCOMPARE(look.background, position == selected ? selectedBackground : listBackground);
    }
}

// Alt+Up and Alt+Down move the selected entry one place, a drag moves it to where it is
// dropped; the moved entry stays selected and the automatic playlist is saved. Nothing moves
// past either end, and nothing is saved then.
void TestPlaylistView::entryMoves_data() {
    // This is the entry selected beforehand, and for the drop gestures also the one that is
    // dragged.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("Alt+Down") << 2 << "Alt+Down" << QStringList{"a", "c", "b", "d"} << 3;
    QTest::newRow("Alt+Up") << 2 << "Alt+Up" << QStringList{"b", "a", "c", "d"} << 1;
    QTest::newRow("Alt+Up on the first") << 1 << "Alt+Up" << QStringList{"a", "b", "c", "d"} << 1;
    QTest::newRow("Alt+Down on the last")
        << 4 << "Alt+Down" << QStringList{"a", "b", "c", "d"} << 4;
    QTest::newRow("dropped on the upper part of an entry: before it")
        << 4 << "drop on the upper part of 2" << QStringList{"a", "d", "b", "c"} << 2;
    // The place is counted after the dragged entry has left: taking a out moves c from 3 to 2, so
    // "after c" is position 3 and not 4.
    QTest::newRow("dropped on the lower part of an entry: after it")
        << 1 << "drop on the lower part of 3" << QStringList{"b", "c", "a", "d"} << 3;
    QTest::newRow("dropped below the last entry: last")
        << 2 << "drop below the list" << QStringList{"a", "c", "d", "b"} << 4;
    // This case and the next both name the gap the entry already stands in, one from its own row
    // and one from the row before it. Neither may count as a move.
    QTest::newRow("dropped where it stands")
        << 2 << "drop on the lower part of 2" << QStringList{"a", "b", "c", "d"} << 2;
    QTest::newRow("dropped just after the one before it")
        << 2 << "drop on the lower part of 1" << QStringList{"a", "b", "c", "d"} << 2;
}

void TestPlaylistView::entryMoves() {
    QFETCH(int, selected);
    QFETCH(QString, gesture);
    QFETCH(QStringList, titles);
    QFETCH(int, selectedAfter);
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"a", "b", "c", "d"});
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    SelectTrack(world.app->playlistContext(), selected);
    // Model row 3 is the fourth and last entry. A point 30 pixels below it lies on the empty part
    // of the list, where no row is hit.
    const QRect last = view.visualRect(view.model()->index(3, 0));
    const std::map<QString, std::function<void()>> gestures = {
        {"Alt+Down", [&] { QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier); }},
        {"Alt+Up", [&] { QTest::keyClick(&view, Qt::Key_Up, Qt::AltModifier); }},
        {"drop on the upper part of 2", [&] { dropEntry(view, selected, upperPart(view, 2)); }},
        {"drop on the lower part of 3", [&] { dropEntry(view, selected, lowerPart(view, 3)); }},
        {"drop on the lower part of 2", [&] { dropEntry(view, selected, lowerPart(view, 2)); }},
        {"drop on the lower part of 1", [&] { dropEntry(view, selected, lowerPart(view, 1)); }},
        {"drop below the list",
         [&] { dropEntry(view, selected, QPoint(last.center().x(), last.bottom() + 30)); }},
    };
    gestures.at(gesture)();
    QCOMPARE(world.titles(), titles);
    QCOMPARE(world.list().selected(), selectedAfter);
    // After a move the scroller is in step at once, whereas a plain Down leaves it behind until
    // the next key.
    QCOMPARE(world.scroller().Value(), selectedAfter);
    const bool moved = titles != QStringList{"a", "b", "c", "d"};
    // Without a move no titles may be found in the automatic playlist. This relies on world.fill
    // not saving the list itself, so a title here can only come from a save made by the gesture.
    QCOMPARE(automaticTitles(world), moved ? titles : QStringList());
}

// An entry dragged to the bottom or top edge of a list longer than the window scrolls the
// list that way, so that it can be dropped on entries that were out of sight.
void TestPlaylistView::dragScrollsAtTheEdges() {
    PlaylistWorld world;
    QVERIFY(world.app);
    QStringList titles;
    for (int i = 1; i <= 200; ++i)
        titles << QStringLiteral("e%1").arg(i);
    world.fill(titles);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    // A row scrolled out of view has a rectangle outside the viewport, so a partly visible row
    // already counts as in sight.
    const auto inSight = [&view](int position) {
        return view.viewport()->rect().intersects(
            view.visualRect(view.model()->index(position - 1, 0)));
    };
    // Makes sure the list really is longer than the window, as otherwise the wait below would end
    // at once without any scrolling.
    QVERIFY(!inSight(200));
    const int middle = view.viewport()->width() / 2;
    const QPoint bottomEdge(middle, view.viewport()->height() - 2), topEdge(middle, 1);

    // Held at the edge until the entry to drop on comes into sight, then dropped on it.
    const auto dragHeldAt = [&](int from, QPoint edge, int target, auto dropPoint) {
        const std::unique_ptr<QMimeData> data = draggedEntry(from);
        QDragEnterEvent enter(edge, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent held(edge, Qt::MoveAction, data.get(), Qt::LeftButton, {});
        // Just one move event is sent. While qWaitFor runs the event loop, the list has to keep
        // scrolling by itself, as it does for a user holding the mouse still.
        QCoreApplication::sendEvent(view.viewport(), &held);
        // Waits at most 20 seconds. When the target does not appear, no drop is sent and the
        // caller's QVERIFY fails.
        if (!QTest::qWaitFor([&] { return inSight(target); }, 20000))
            return false;
        QDropEvent drop(dropPoint(view, target), Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &drop);
        return true;
    };
    // e1 leaves the top and lands after e200, so every other entry moves up by one: e2 is first
    // and e1 stands at 200.
    QVERIFY(dragHeldAt(1, bottomEdge, 200, lowerPart));
    QCOMPARE(world.list().title(1), QStringLiteral("e2"));
    QCOMPARE(world.list().title(200), QStringLiteral("e1"));
    // The list is still scrolled down, so the drag back has to scroll the whole way up again.
    // Dropping e1 before e2 then restores the original order.
    QVERIFY(!inSight(1));
    QVERIFY(dragHeldAt(200, topEdge, 1, upperPart));
    QCOMPARE(world.titles(), titles);
}

// A drop of files from outside the list still appends them and saves the automatic playlist,
// and data that only looks like a dragged entry (another process's) moves nothing.
void TestPlaylistView::filesDroppedFromOutsideAreAdded() {
    PlaylistWorld world;
    QVERIFY(world.app);
    world.fill({"a", "b"});
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    const QPoint at = upperPart(view, 1);

    QMimeData foreign;
    // The data holds a process id and a position. Id + 1 stands for another process, and position
    // 2 dropped above entry 1 would give b, a if it were accepted, so an unchanged order shows
    // that it was refused.
    foreign.setData(QStringLiteral("application/x-zunovo-playlist-entry"),
                    QByteArray::number(QCoreApplication::applicationPid() + 1) + " 2");
    QDropEvent foreignDrop(at, Qt::MoveAction, &foreign, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &foreignDrop);
    QCOMPARE(world.titles(), (QStringList{"a", "b"}));

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/music/new.mp3"))});
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // Files from outside are copied into the list, whereas an entry's own drag is a move.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view.viewport(), &drop);
    // The files go to the end although they were dropped on the upper part of entry 1: the drop
    // point matters only for dragged entries.
    QCOMPARE(world.titles(), (QStringList{"a", "b", "new"}));
    QCOMPARE(automaticTitles(world), (QStringList{"a", "b", "new"}));
}

// After a move the entry that follows the playing one is the one that now stands after it:
// at the end of the track that is the one that starts.
void TestPlaylistView::movedEntriesPlayInTheirNewOrder_data() {
    QTest::addColumn<int>("playing");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("next"); // the file that starts at the end of the playing one
    QTest::addColumn<int>("nextPosition");
    // Entries t1, t2, t3, t4.
    QTest::newRow("the last moved up after the playing first") << 1 << "drag 4 to 2"
                                                               << "t4" << 2;
    // The order becomes t3, t1, t2, t4 with t3 now at 1, so t1 follows at 2. A cursor that kept
    // the old position 3 would go on to t4 instead.
    QTest::newRow("the playing one dragged to the top") << 3 << "drag 3 to 1"
                                                        << "t1" << 2;
    QTest::newRow("the playing one dragged down") << 1 << "drag 1 to 3"
                                                  << "t4" << 4;
    QTest::newRow("the playing one moved with Alt+Down") << 2 << "Alt+Down"
                                                         << "t4" << 4;
    // Here the playing entry stays put and its neighbour changes: t1, t3, t2, t4. What follows is
    // looked up when the track ends and not fixed when it starts.
    QTest::newRow("the one after the playing one moved down with Alt+Down")
        << 1 << "select 2, Alt+Down"
        << "t3" << 2;
}

void TestPlaylistView::movedEntriesPlayInTheirNewOrder() {
    QFETCH(int, playing);
    QFETCH(QString, gesture);
    QFETCH(QString, next);
    QFETCH(int, nextPosition);
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 4);
    addAll(world, paths);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    SelectTrack(world.app->playlistContext(), playing);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(world.app->companion.oMCI->FileName(), paths[playing - 1]);

    const std::map<QString, std::function<void()>> gestures = {
        {"drag 4 to 2", [&] { dropEntry(view, 4, upperPart(view, 2)); }},
        {"drag 3 to 1", [&] { dropEntry(view, 3, upperPart(view, 1)); }},
        {"drag 1 to 3", [&] { dropEntry(view, 1, lowerPart(view, 3)); }},
        {"Alt+Down", [&] { QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier); }},
        {"select 2, Alt+Down",
         [&] {
             // Moves the selection off the playing entry, so that Alt+Down acts on t2 while t1
             // goes on playing.
             SelectTrack(world.app->playlistContext(), 2);
             QTest::keyClick(&view, Qt::Key_Down, Qt::AltModifier);
         }},
    };
    gestures.at(gesture)();
    // Still the same file, still playing.
    QCOMPARE(world.app->companion.oMCI->FileName(), paths[playing - 1]);
    // The tones last ten seconds so that this still holds on a slow machine; a move must neither
    // restart nor stop the sound.
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);

    // Reports the end of the track directly, so the test need not wait for the tone to run out.
    world.app->transport().TrackEnded();
    QCOMPARE(world.app->companion.oMCI->FileName(), world.path(next + ".wav"));
    QCOMPARE(world.app->companion.oMCI->Playstate(), 1);
    // The cursor's track is a long and QCOMPARE wants both sides of the same type, hence the
    // conversion.
    QCOMPARE(world.app->playlist().cursor().track, long(nextPosition));
}

// Supplies main() with an application object, which widgets need before they can be created. The
// .moc file is included after it because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(TestPlaylistView)
#include "test_playlist_view.moc"
