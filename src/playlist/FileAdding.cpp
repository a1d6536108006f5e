#include "playlist/FileAdding.h"

#include "companion/FailurePolicy.h"
#include "playlist/PlaylistContext.h"
#include "playlist/PlaylistModel.h"
#include "playlist/TitleReading.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// How long the list fills before the windows get their turn again: well under a frame's
// worth of delay a user would notice.
constexpr qint64 sliceMilliseconds = 8;

bool hasExtension(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).contains(QLatin1Char('.'));
}

// One add: the titles come from the reading thread; the lengths come from the companion,
// which is asked on this thread only.
class InOrderAdd {
public:
    InOrderAdd(PlaylistContext& pl, clsMP3info& lengths, const QStringList& paths)
        : list_(pl.playlist.entries()), lengths_(lengths), reading_(paths, pl.options.tagTitles) {
        QObject::connect(&reading_, &TitleReading::titlesWaiting, &loop_, [this] { takeSlice(); });
    }

    int run() {
        // What was read before the connection was made sent its wake to nobody: take it now.
        takeSlice();
        if (!reading_.finished())
            loop_.exec();
        if (!reading_.finished())
            qCDebug(lcFailure, "adding files ended early: the program is leaving");
        return first_;
    }

private:
    void takeSlice() {
        QElapsedTimer slice;
        slice.start();
        while (slice.elapsed() < sliceMilliseconds) {
            std::optional<ReadTitle> title = reading_.next();
            if (!title) {
                if (reading_.finished())
                    loop_.quit();
                return; // the reading thread wakes us when the next one is read
            }
            append(*title);
        }
        QTimer::singleShot(0, &loop_, [this] { takeSlice(); });
    }

    void append(const ReadTitle& title) {
        QString file = title.path;
        QString length;
        skipOnFailure([&] { length = lengths_.gettime(file, true); });
        list_.append(title.title, length, title.path);
        if (first_ == 0)
            first_ = list_.count();
    }

    PlaylistModel& list_;
    clsMP3info& lengths_;
    int first_ = 0;
    QEventLoop loop_;
    TitleReading reading_; // after the loop: its signal is connected to it
};

} // namespace

int AddFiles(PlaylistContext& pl, const QStringList& paths) {
    QStringList named;
    for (const QString& path : paths) {
        if (!path.isEmpty() && hasExtension(path))
            named << path;
    }
    if (named.isEmpty())
        return 0;
    InOrderAdd add(pl, need(pl.companion.oMP3Info), named);
    return add.run();
}
