// Unpacks skin archives into the cache on a worker thread, so that a large archive never holds
// up the windows, and reports each one back on the thread that owns it. A failure is traced
// under the failure category where it happens.
#pragma once

#include "skin/SkinArchiveCache.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

class SkinUnpacker : public QObject {
    Q_OBJECT
public:
    explicit SkinUnpacker(SkinArchiveCache cache, QObject* parent = nullptr);
    // Waits for the archive being unpacked; what it reports then is dropped.
    ~SkinUnpacker() override;

    const SkinArchiveCache& cache() const { return cache_; }

    // Unpacks `archive` unless that is under way already.
    void start(const QString& archive);

signals:
    // `archive` is unpacked (its folder is in the cache) or, when `unpacked` is false, failed.
    void finished(const QString& archive, bool unpacked);

private:
    const SkinArchiveCache cache_;
    QSet<QString> running_;
    QThreadPool workers_;
};
