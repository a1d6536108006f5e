// A playlist of 100,000 entries: loading it from an M3U file, sorting it, removing its doubles
// and searching it as the user types, each beside a yardstick measured in the same run:
// reading the file's bytes and cutting them into lines, and a plain sort of the same titles.
#include "app/PlayerApp.h"
#include "app/Startup.h"
#include "playlist/PlaylistCursor.h"
#include "playlist/PlaylistFiles.h"
#include "playlist/PlaylistModel.h"
#include "playlist/PlaylistOrder.h"
#include "windows/PlaylistWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

namespace {

// An even count, because playlistText halves each index: i / 2 then gives every number from 0 to
// 49,999 exactly twice.
constexpr int entryCount = 100000;

// Titles in a shuffled order, each twice, so that a sort brings doubles together.
QByteArray playlistText() {
    std::vector<int> numbers(entryCount);
    for (int i = 0; i < entryCount; ++i)
        numbers[size_t(i)] = i / 2;
    // The fixed seed gives the same shuffled order on every run, so timings of two runs compare
    // like with like.
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(7));
    QByteArray text = "#EXTM3U\r\n";
    // Title and file name come from the shuffled number, length and album folder from the
    // position. Number 1000 gives "Artist 23 - Song 1000" both times (1000 % 977 = 23), but its
    // two entries usually lie in different album folders.
    for (int i = 0; i < entryCount; ++i) {
        const QByteArray n = QByteArray::number(numbers[size_t(i)]);
        text += "#EXTINF:" + QByteArray::number(60 + i % 600) + ",Artist " +
                QByteArray::number(numbers[size_t(i)] % 977) + " - Song " + n +
                "\r\n/home/user/Music/Album " + QByteArray::number(i / 12) + "/" + n + ".mp3\r\n";
    }
    return text;
}

// Runs the work once, so whatever it changes through its captures stays changed for the steps
// after it.
double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ms, const char* yardstick, double yardstickMs) {
    std::printf("%-34s %9.1f ms   %5.1f x %s (%.1f ms)\n", what, ms, ms / yardstickMs, yardstick,
                yardstickMs);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value already set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    // Declared before the player, so it is destroyed after it and the folder outlasts everything
    // that uses it.
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("big.m3u"));
    {
        // The inner block closes the file, and so flushes it, before anything reads it back.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(playlistText()) < 0)
            return 1;
    }

    // Settings of its own in `folder`, and the built plugin beside this program, bound as the
    // program binds it.
    qputenv("XDG_CONFIG_HOME",
            QDir(folder.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(folder.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    const auto app = std::make_unique<PlayerApp>(QCoreApplication::applicationDirPath());
    if (!BindCompanion(app->settingsContext())) {
        std::fprintf(stderr, "could not bind the plugin\n");
        return 1;
    }
    app->playlistWindow().show();
    PlaylistContext& pl = app->playlistContext();
    PlaylistModel& list = app->playlist().entries();

    QStringList lines;
    // The lines go into a variable outside the lambda, so freeing them is not part of the measured
    // time.
    const double readBytes = milliseconds([&] {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n"));
    });
    const double load = milliseconds([&] { LoadPlaylist(pl, file, false); });
    // Events left over from loading are handled here, outside the timings on either side.
    qt.processEvents();
    if (list.count() != entryCount)
        return 2;

    QStringList titles;
    // Positions in the list count from 1. The titles are copied before SortAscending runs, so the
    // plain sort starts from the same order as the list does.
    for (int i = 1; i <= list.count(); ++i)
        titles << list.title(i);
    const double plainSort = milliseconds([&] {
        std::stable_sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    });

    app->options.removeDuplicates = false;
    // These steps share one list, so their order matters: the descending sort starts from an
    // ascending list, and RemoveDoubles gets a descending one.
    const double sortUp = milliseconds([&] { SortAscending(pl); });
    const double sortDown = milliseconds([&] { SortDescending(pl); });
    const double doubles = milliseconds([&] { RemoveDoubles(pl, true); });
    qt.processEvents();
    // Read only after the doubles are gone, so that `last` names the final remaining entry.
    const int left = list.count();
    const QString last = list.title(left);
    const double search = milliseconds([&] { JumpToTitle(pl, last); });
    const double scroll = milliseconds([&] {
        // Jumps to the end, the start, the middle and next to the end; with 50,000 left that is
        // 50000, 1, 25000 and 49999. Handling events inside the loop counts the window's response
        // in the time.
        for (int position : {left, 1, left / 2, left - 1}) {
            SelectTrack(pl, position);
            qt.processEvents();
        }
    });

    std::printf("%d entries, %d left after removing doubles\n", entryCount, left);
    report("load (LoadPlaylist)", load, "reading the lines", readBytes);
    report("sort A to Z", sortUp, "plain title sort", plainSort);
    report("sort Z to A", sortDown, "plain title sort", plainSort);
    report("remove doubles", doubles, "plain title sort", plainSort);
    report("search as you type, last title", search, "reading the lines", readBytes);
    report("select and show 4 entries", scroll, "reading the lines", readBytes);
    // The scroll loop ended on left - 1, so any other selection gives exit code 3. Code 1 means
    // the setup failed, 2 a wrong entry count after loading.
    return list.selected() == left - 1 ? 0 : 3;
}
