#include "skin/SkinUnpacker.h"

#include "companion/FailurePolicy.h"

SkinUnpacker::SkinUnpacker(SkinArchiveCache cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache)) {
    // One at a time: a skin is seldom more than a few hundred kilobytes, and the machine's
    // other cores belong to playback.
    workers_.setMaxThreadCount(1);
}

SkinUnpacker::~SkinUnpacker() {
    workers_.clear();
    workers_.waitForDone();
}

void SkinUnpacker::start(const QString& archive) {
    if (running_.contains(archive))
        return;
    running_.insert(archive);
    workers_.start([this, archive] {
        const bool unpacked = stopOnFailure([&] { cache_.unpack(archive); });
        QMetaObject::invokeMethod(
            this,
            [this, archive, unpacked] {
                running_.remove(archive);
                emit finished(archive, unpacked);
            },
            Qt::QueuedConnection);
    });
}
