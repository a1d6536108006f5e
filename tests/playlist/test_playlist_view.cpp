// The list view as the user works it, and the cursor procedures under it: adding files,
// selecting, the scroller kept in step, Delete, Enter, Esc, clicks with single-click play.
#include "PlaylistWorld.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistCursor.h"
#include "windows/PlaylistListView.h"

#include <QHeaderView>
#include <QTest>

class TestPlaylistView : public QObject {
    Q_OBJECT
private slots:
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
};

namespace {

QPoint rowCentre(PlaylistListView& view, int position) {
    return view.visualRect(view.model()->index(position - 1, 0)).center();
}

// Files the player can open, long enough to be still playing when a busy machine checks.
QStringList tones(PlaylistWorld& world, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << world.tone(QStringLiteral("t%1.wav").arg(i), 10);
    return paths;
}

void addAll(PlaylistWorld& world, const QStringList& paths) {
    for (const QString& path : paths)
        AddFile(world.app->playlistContext(), path, QFileInfo(path).fileName(), false, false);
}

} // namespace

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
    QCOMPARE(world.list().data(world.list().index(0, 1), Qt::TextAlignmentRole).toInt() &
                 Qt::AlignRight,
             int(Qt::AlignRight));
}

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
    QCOMPARE(world.list().selected(), 0);
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
}

void TestPlaylistView::addFileSelectsAndPlays() {
    PlaylistWorld world;
    QVERIFY(world.app);
    const QStringList paths = tones(world, 2);
    addAll(world, {paths[0]});
    AddFile(world.app->playlistContext(), paths[1], "t2.wav", true, false);
    QCOMPARE(world.list().selected(), 2);
    QCOMPARE(world.scroller().Value(), 2);
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    QCOMPARE(world.rows()[1], "t2|0:10|" + paths[1]);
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
    world.scroller().setMax(7);
    world.scroller().setValue(3);
    SelectTrack(world.app->playlistContext(), 1); // empty list: nothing, the scroller untouched
    QCOMPARE(world.scroller().Value(), 3);
    world.fill({"a", "b", "c"});
    SelectTrack(world.app->playlistContext(), 3);
    QCOMPARE(world.list().selected(), 3);
    QCOMPARE(world.scroller().Value(), 3);
    QVERIFY_THROWS_EXCEPTION(StepFailed, SelectTrack(world.app->playlistContext(), 4));
    QVERIFY_THROWS_EXCEPTION(StepFailed, SelectTrack(world.app->playlistContext(), 0));
    QCOMPARE(world.list().selected(), 3);

    TakeSelectedTrack(world.app->playlistContext(), false);
    QCOMPARE(world.app->playlist().cursor().file, QStringLiteral("/music/c.mp3"));
    QVERIFY(world.app->playlist().cursor().title.isEmpty());
    TakeSelectedTrack(world.app->playlistContext(), true);
    QCOMPARE(world.app->playlist().cursor().title, QStringLiteral("c"));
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
    QCOMPARE(world.scroller().thumbTop(), 2 * 15.0 / 4 * 388);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(world.titles(), (QStringList{"a", "c", "d"}));
    // The scroller counts one entry less and stands at the selection.
    QCOMPARE(world.scroller().thumbTop(), 2 * 15.0 / 3 * 388);
}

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
    QVERIFY(world.app->playlist().cursor().file.isEmpty());
    QVERIFY(world.app->companion.oMCI->Playstate() != 1);
}

void TestPlaylistView::mouseReleaseWithSingleClick_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<int>("releaseX"); // -1: over the pressed row
    QTest::addColumn<bool>("plays");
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
    world.app->options.singleClickPlays = single;
    const QStringList paths = tones(world, 2);
    addAll(world, paths);
    PlaylistListView& view = *world.app->playlistWindow().listView();
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    const QPoint row = rowCentre(view, 2);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(world.list().selected(), 2);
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
        PlaylistModel::Batch batch(list);
        for (int i = 1; i <= 100000; ++i)
            list.append(QStringLiteral("Title %1").arg(i), "1:00", "/m/x.mp3");
    }
    world.app->playlistWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&world.app->playlistWindow()));
    PlaylistListView& view = *world.app->playlistWindow().listView();
    SelectTrack(world.app->playlistContext(), 99999);
    QVERIFY(view.viewport()->rect().intersects(view.visualRect(list.index(99998, 0))));
    QCOMPARE(world.scroller().Value(), 99999);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(list.count(), 99999);
    QCOMPARE(list.title(99999), QStringLiteral("Title 100000"));
}

QTEST_MAIN(TestPlaylistView)
#include "test_playlist_view.moc"
