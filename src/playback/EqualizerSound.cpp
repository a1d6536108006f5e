#include "playback/EqualizerSound.h"

#include "companion/FailurePolicy.h"
#include "playback/Equalizer.h"
#include "playback/Transport.h"

void ConnectEqualizerSound(const Equalizer& equalizer, Transport& transport) {
    QObject::connect(&equalizer, &Equalizer::soundChanged, &transport, [&equalizer, &transport] {
        // A change the engine misses is heard no worse than before it; the next one retries.
        skipOnFailure(
            [&] { transport.setEqualizer(equalizer.on(), equalizer.preamp(), equalizer.bands()); });
    });
}
