// A bound player for the playback tests: the real companion objects, the generated skin,
// media generated at test time, and a playlist filled with them. The main timer is stopped
// so that a test runs its ticks itself.
#pragma once

#include "../companion/AudioTestMedia.h"
#include "TestSupport.h"

#include "app/PlayerApp.h"
#include "playback/MainTimer.h"
#include "playlist/PlaylistModel.h"
#include "skin/PictureArea.h"
#include "windows/PlayerWindow.h"

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace playbacktest {

using audiotest::listenThroughDisk;

// A tone as WAV (no MPEG header).
inline QString wavTone(const QString& folder, const QString& name, double seconds) {
    return audiotest::generate(folder, name, audiotest::toneSource(seconds),
                               {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
}

// A tone as MP3 at a bit rate (kbit/s) and sampling rate (Hz).
inline QString mp3Tone(const QString& folder, const QString& name, double seconds, int kbits,
                       int rate) {
    return audiotest::generate(folder, name, audiotest::toneSource(seconds),
                               {QStringLiteral("-ar"), QString::number(rate),
                                QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                QStringLiteral("-b:a"), QStringLiteral("%1k").arg(kbits)});
}

struct World {
    std::unique_ptr<PlayerApp> app;

    explicit World(const QTemporaryDir& root, const QByteArray& settings = {})
        : app(testsupport::boundPlayer(root, settings)) {
        if (!app)
            return;
        app->skin.PaintSkin();
        if (auto* timer = app->playerWindow().findChild<MainTimer*>())
            timer->setHeld(true);
    }
    bool ok() const { return app != nullptr; }

    PlayerWindow& main() const { return app->playerWindow(); }
    PlaylistModel& list() const { return app->playlist().entries(); }
    clsMCI& mci() const { return *app->companion.oMCI; }
    PlaybackContext& pb() const { return app->playbackContext(); }
    Transport& transport() const { return app->transport(); }

    // Appends entries titled "Track 1", "Track 2", ... for the paths.
    void fill(const QStringList& paths) const {
        for (const QString& path : paths)
            list().append(QStringLiteral("Track %1").arg(list().count() + 1), QString(), path);
    }

    // What `text` looks like in the skin's font, to compare a text area with.
    QImage textImage(const QString& text) const {
        QWidget host;
        PictureArea scratch(QStringLiteral("scratch"), QRect(0, 0, 154, 6), &host);
        app->skin.DrawSkinText(scratch, text);
        return scratch.picture();
    }
    bool shows(const PictureArea* area, const QString& text) const {
        return area->picture() == textImage(text);
    }
};

} // namespace playbacktest
