#include "app/MprisRoot.h"

#include "companion/FileTypes.h"

#include <QTimer>

MprisRoot::MprisRoot(QObject& exported, std::function<void()> raise, std::function<void()> quit)
    : QDBusAbstractAdaptor(&exported), raise_(std::move(raise)), quit_(std::move(quit)) {}

QStringList MprisRoot::supportedMimeTypes() const {
    // The media types the player plays; its playlists are no media an MPRIS client opens.
    QStringList types;
    for (const FileType& type : fileTypes()) {
        if (type.kind == FileType::Kind::Audio)
            types << type.mimeTypes;
    }
    types.removeDuplicates();
    return types;
}

void MprisRoot::Raise() {
    raise_();
}

void MprisRoot::Quit() {
    // After the reply has gone: the exit ends the event loop that would send it.
    QTimer::singleShot(0, this, [this] { quit_(); });
}
