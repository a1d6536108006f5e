// The playlist titles of many files, read on a thread of their own so that the windows keep
// turning while a large folder is added; they are taken on the owner's thread, in the files'
// order.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <mutex>
#include <optional>
#include <thread>

struct ReadTitle {
    QString path;
    QString title;
};

class TitleReading : public QObject {
    Q_OBJECT
public:
    // Each file's title comes from its tags when `fromTags` and it has a title there, from
    // its name up to the last "." otherwise.
    TitleReading(QStringList paths, bool fromTags);
    // Stops the reading; titles not yet taken are dropped.
    ~TitleReading() override;
    TitleReading(const TitleReading&) = delete;
    TitleReading& operator=(const TitleReading&) = delete;

    // The next file's title once it is read; nothing while it is still being read.
    std::optional<ReadTitle> next();
    // Whether every title has been taken.
    bool finished() const;

signals:
    // Titles wait to be taken: sent from the reading thread when the first of them arrives
    // after `next` has emptied the queue, so it arrives queued on the owner's thread.
    void titlesWaiting();

private:
    void read(const std::stop_token& stop);

    const QStringList paths_;
    const bool fromTags_;
    mutable std::mutex lock_;
    std::deque<ReadTitle> read_;
    qsizetype taken_ = 0;
    std::jthread reader_; // last: it starts once the rest is in place
};

// The title of a file named without tags: its name up to the last ".".
QString fileNameTitle(const QString& path);
