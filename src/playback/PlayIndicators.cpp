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
                         if (state == PlayState::Stopped)
                             stopOnFailure([&] { pb.skin.player().PaintPosThumb(); });
                     });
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
        pb.skin.player().ShowNoChannel();
    });
}

void ShowTrackInfo(PlaybackContext& pb, const QString& path) {
    pb.skin.ShowStreamInfo(
        readStreamInfo(need(pb.companion.oMP3Info), pb.transport.streamFacts(), path));
}
