/*
 * A reading thread turns the paths into titles one by one and queues them under the lock, while
 * the owner takes them with `next`. The signal marks only the step from an empty queue to a filled
 * one, so each wake must be answered by calling `next` until it returns nothing.
 */
#include "playlist/TitleReading.h"

#include "playlist/TrackTags.h"

#include <utility>

QString fileNameTitle(const QString& path) {
    // "/a/b.c.mp3" gives "b.c"; a name without a dot stays whole.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.left(name.lastIndexOf(QLatin1Char('.')));
}

TitleReading::TitleReading(QStringList paths, bool fromTags)
    : paths_(std::move(paths)), fromTags_(fromTags),
      reader_([this](const std::stop_token& stop) { read(stop); }) {}

TitleReading::~TitleReading() {
    reader_.request_stop();
    reader_.join();
}

void TitleReading::read(const std::stop_token& stop) {
    for (const QString& path : paths_) {
        if (stop.stop_requested())
            return;
        QString title = fromTags_ ? tagTitle(readTrackTags(path)) : QString();
        if (title.isEmpty())
            title = fileNameTitle(path);
        bool wake = false;
        {
            const std::scoped_lock held(lock_);
            wake = read_.empty();
            read_.push_back({path, std::move(title)});
        }
        // Sent with the lock released, so that a slot run directly could call `next` without
        // deadlock.
        if (wake)
            emit titlesWaiting();
    }
}

std::optional<ReadTitle> TitleReading::next() {
    const std::scoped_lock held(lock_);
    if (read_.empty())
        return std::nullopt;
    ReadTitle title = std::move(read_.front());
    read_.pop_front();
    ++taken_;
    return title;
}

bool TitleReading::finished() const {
    const std::scoped_lock held(lock_);
    return taken_ == paths_.size();
}
