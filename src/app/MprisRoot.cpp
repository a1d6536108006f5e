#include "app/MprisRoot.h"

#include <QTimer>

MprisRoot::MprisRoot(QObject& exported, std::function<void()> raise, std::function<void()> quit)
    : QDBusAbstractAdaptor(&exported), raise_(std::move(raise)), quit_(std::move(quit)) {}

QStringList MprisRoot::supportedMimeTypes() const {
    // The media types the player is associated with.
    return {QStringLiteral("audio/mpeg"), QStringLiteral("audio/x-wav"),
            QStringLiteral("audio/wav"),  QStringLiteral("audio/x-ms-wma"),
            QStringLiteral("audio/midi"), QStringLiteral("audio/x-midi")};
}

void MprisRoot::Raise() {
    raise_();
}

void MprisRoot::Quit() {
    // After the reply has gone: the exit ends the event loop that would send it.
    QTimer::singleShot(0, this, [this] { quit_(); });
}
