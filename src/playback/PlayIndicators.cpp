#include "playback/PlayIndicators.h"

#include "companion/FailurePolicy.h"
#include "playback/PlaybackContext.h"
#include "skin/StreamInfo.h"
#include "windows/PlayerWindow.h"
#include "windows/SkinEngine.h"

void ConnectPlayIndicators(PlaybackContext& pb) {
    QObject::connect(&pb.transport, &Transport::trackStarted, &pb.transport,
                     [&pb](long, const QString& path) {
                         // Facts that cannot be read stay blank; the indicators come on anyway.
                         stopOnFailure([&] { ShowTrackInfo(pb, path); });
                         ShowPlayIndicators(pb, true);
                     });
    QObject::connect(&pb.transport, &Transport::stateChanged, &pb.transport,
                     [&pb](PlayState state) {
                         if (state == PlayState::Stopped) {
                             SkinSlider& slider = pb.window.positionSlider();
                             slider.place(slider.track().left);
                             ShowPlayIndicators(pb, false);
                         }
                         ShowPlayState(pb, state);
                     });
    // A new skin shows the stream facts of what plays in its own font and lamps.
    QObject::connect(&pb.skin, &SkinEngine::applied, &pb.transport,
                     [&pb] { RefreshStreamInformation(pb); });
}

void ShowPlayIndicators(PlaybackContext& pb, bool visible) {
    PlayerWindow& main = pb.window;
    for (QWidget* indicator :
         {main.firstDigit(), main.secondDigit(), main.thirdDigit(), main.fourthDigit(),
          main.bitrateText(), main.frequencyText(), main.positionThumb()})
        indicator->setVisible(visible);
}

void ShowPlayState(PlaybackContext& pb, PlayState state) {
    if (state != PlayState::Stopped)
        return;
    stopOnFailure([&] {
        PlayerWindow& main = pb.window;
        pb.skin.DrawSkinText(*main.bitrateText(), QStringLiteral("0"));
        pb.skin.DrawSkinText(*main.frequencyText(), QStringLiteral("0"));
        main.showChannels(false, false);
    });
}

void ShowTrackInfo(PlaybackContext& pb, const QString& path) {
    ShowStreamInfo(pb,
                   readStreamInfo(need(pb.companion.oMP3Info), pb.transport.streamFacts(), path));
}

void ShowStreamInfo(PlaybackContext& pb, const StreamInfo& info) {
    PlayerWindow& main = pb.window;
    pb.skin.DrawSkinText(*main.bitrateText(), info.bitrate);
    pb.skin.DrawSkinText(*main.frequencyText(), info.frequency);
    main.showChannels(info.channels == StreamInfo::Channels::Mono,
                      info.channels == StreamInfo::Channels::Stereo);
}

void RefreshStreamInformation(PlaybackContext& pb) {
    bool shown = false;
    skipOnFailure([&] {
        const Transport& transport = pb.transport;
        // Stopped, the engine still names the last file, but the face stays as Stop left it.
        if (transport.state() == PlayState::Stopped)
            return;
        ShowStreamInfo(pb, readStreamInfo(need(pb.companion.oMP3Info), transport.streamFacts(),
                                          transport.heldFile()));
        shown = true;
    });
    // Nothing playing or paused, or no readable stream (nothing opened yet, as at start-up):
    // both lamps off, so that no lamp of the previous skin stays.
    if (!shown)
        pb.window.showChannels(false, false);
}
