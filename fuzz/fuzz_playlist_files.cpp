// Playlist files as the user opens them: the input's first byte picks M3U, M3U8 or PLS, the rest
// becomes that file, and the playlist procedures read it into a real playlist through the
// companion's own objects. What loaded must then survive being saved in either format and read
// back.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "PluginObjects.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistFiles.h"

#include <QDir>

#include <array>
#include <vector>

namespace {

using fuzzing::check;

// The playlist procedures with the companion objects they call, and no window.
struct PlaylistUnderTest {
    Companion companion;
    Options options;
    Playlist playlist;
    PlaylistContext context{.playlist = playlist,
                            .companion = companion,
                            .options = options,
                            .window = nullptr,
                            .dataFolder = fuzzing::scratchFolder(),
                            .enablePlayerWindows = [](bool) {},
                            .playSelected = [](bool) { return false; }};

    PlaylistUnderTest() {
        companion.oList = makeList();
        companion.oFiles = makeFiles();
        companion.oMP3Info = makeMP3info();
    }
};

struct Row {
    QString title;
    QString length;
    QString path;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> rowsOf(const PlaylistModel& list) {
    std::vector<Row> rows;
    // Every line end ends a line, so nothing loaded holds one that a save could change.
    for (int i = 1; i <= list.count(); ++i)
        rows.push_back({list.title(i), list.lengthText(i), list.path(i)});
    return rows;
}

void checkLoaded(const PlaylistModel& list) {
    check(list.selected() >= 0 && list.selected() <= list.count(),
          "the selection lies outside the list");
    for (int i = 1; i <= list.count(); ++i)
        check(list.path(i).isEmpty() || QDir::isAbsolutePath(list.path(i)),
              "a stored path was not made a full path");
}

// Saves the list in the format of `filterIndex` and reads it back; a save that fails (the
// scratch folder full) has nothing to compare.
void checkSavedAndReadBack(PlaylistUnderTest& world, long filterIndex, const QString& name) {
    const std::vector<Row> before = rowsOf(world.playlist.entries());
    const QString saved = QDir(fuzzing::scratchFolder()).filePath(name);
    try {
        const long leftOut =
            world.companion.oList->saveList(saved, filterIndex, world.playlist.entries());
        check(leftOut == 0, "a loaded entry was left out of the save");
    } catch (const CompanionError&) {
        return;
    }
    LoadPlaylist(world.context, saved, false);
    check(rowsOf(world.playlist.entries()) == before, "a saved playlist reads back changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlaylistUnderTest world;
    if (size == 0)
        return 0;
    static const std::array<QString, 3> names{
        QStringLiteral("input.m3u"), QStringLiteral("input.m3u8"), QStringLiteral("input.pls")};
    const QString path = fuzzing::writeScratchFile(names[data[0] % names.size()],
                                                   fuzzing::inputBytes(data + 1, size - 1));
    LoadPlaylist(world.context, path, false);
    checkLoaded(world.playlist.entries());
    checkSavedAndReadBack(world, 1, QStringLiteral("saved.m3u"));
    checkSavedAndReadBack(world, 2, QStringLiteral("saved.pls"));
    return 0;
}
