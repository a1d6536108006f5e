// The transport: play, pause and resume, stop, next, previous and the end of a track, over the
// engine and the playlist; the position, seeking, volume, balance and mute of what plays. It
// is the only owner of the audio engine: everything else asks it. It owns the play state and
// the sound's settings and says what changes through its signals; what the player window
// shows of them is painted on the window side (PlayIndicators, the volume thumb).
// A failing engine call throws CompanionError out of these procedures: the entry point that
// called them (an action, the timer tick, a bus call) catches it once. Only the procedures
// that answer whether a file started catch it themselves, and answer false.
#pragma once

#include "companion/PlayState.h"
#include "companion/PlaybackEngine.h"
#include "playback/TrackChain.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <span>

struct Companion;
struct Options;
struct PlaylistContext;

class Transport : public QObject {
    Q_OBJECT
public:
    Transport(PlaylistContext& playlist, Companion& companion, const Options& options);
    // The sound ends with the transport.
    ~Transport() override;

    // What the engine is doing now.
    PlayState state() const;

    // The loaded file's position and length in whole seconds (0 while nothing is loaded),
    // whether it has played to its end, and what its decoder reports of its stream. These
    // throw CompanionError when the engine fails.
    long position() const;
    long duration() const;
    bool ended() const;
    StreamFacts streamFacts() const;
    // The file the engine holds (the last one opened, also after a stop); empty when none.
    QString heldFile() const;
    bool holdsFile() const { return !heldFile().isEmpty(); }

    // Moves the loaded file to `second`, as the jump-to-time dialog asks.
    void seek(long second);
    // Seeks inside what plays: nothing while paused or at or past its end.
    void seekInTrack(long second);
    // Skips `seconds` forward (or back, when negative), also while paused; a skip to or past
    // either end does nothing.
    void skip(long seconds);

    // The volume in percent (0 silent to 100 full), the balance (-100 left to +100 right)
    // and mute. A setter sends the value to the engine and signals when it changed.
    int volume() const { return volume_; }
    void setVolume(int percent);
    long balance() const { return balance_; }
    void setBalance(long balance);
    bool muted() const { return muted_; }
    void setMuted(bool muted);
    // The equalizer's values: on or off, the preamp and the ten bands (60 Hz first) in dB.
    // Sent to the engine now when it exists, and kept until it does: a start sends them then.
    void setEqualizer(bool on, double preampDb, const std::array<double, 10>& bandsDb);
    // For the visualizer: the newest stereo.size() / 2 frames heard (after volume, balance and
    // the equalizer), interleaved, oldest first; returns their rate in hertz, 0 when nothing
    // has been heard. Never waits on the sound; throws CompanionError when the engine fails.
    int heardSamples(std::span<float> stereo) const { return engine_.heardSamples(stereo); }

    // Takes the selected entry (with its title when `withTitle`), then plays it. Returns
    // whether it started; when it does not, the cursor keeps the file and title of what
    // plays (its track is the selected entry's all the same).
    bool PlaySelected(bool withTitle);
    // Plays the selected entry or, when it does not start, the first entry after it that
    // does. Returns whether one started; when none does, what plays goes on.
    bool PlayFirstPlayable();
    // Starts the cursor's file; a paused file resumes instead. A missing or undecodable file
    // does not start, is logged as a warning and leaves what plays alone; returns whether the
    // file started.
    bool PlayCurrent();
    void StopPlayback();
    void PauseResume();
    // Next and Previous look at the selection for their limits and step from the cursor's
    // track.
    void PlayNext();
    void PlayPrevious();
    // The end of a track: the next entry, entry 1 with repeat, a random one with shuffle;
    // stops after the last entry without repeat and on an empty playlist. Entries that do not
    // start are passed over as if they had ended; when none starts, playback stops.
    void TrackEnded();
    // Plays the cursor's track again, or with `shuffle` the entry the list object draws.
    // Returns whether it started.
    bool PickAndPlay(bool shuffle);

    // Timer step of the chain of tracks the engine plays without a gap: once the engine is
    // heard going on into the file it was told of, the cursor, the selection and what shows
    // the track move to it; and the engine is kept told of the entry that follows what plays
    // (after a change of the list, of repeat or shuffle, or a file that cannot be opened).
    void FollowTheSound();

signals:
    // A file began to play from its start (a paused one resuming is only stateChanged).
    void trackStarted(long track, const QString& path);
    void stateChanged(PlayState state);
    // A track played to its end; what follows has been started (or playback stopped).
    void trackEnded();
    void volumeChanged(int percent);
    void balanceChanged(long balance);
    void mutedChanged(bool muted);

private:
    bool selectAndPlay(long index);
    // The engine went on into `entry`: the cursor, the selection and the title follow.
    void joinHeard(const TrackChain::Entry& entry);
    // One step of the end-of-track rules; nothing when the rules stop playback.
    std::optional<bool> startFollowingEntry(long count);

    // Sends the equalizer's values unless the engine has them already.
    void sendEqualizer();

    PlaylistContext& playlist_;
    Companion& companion_;
    const Options& options_;
    PlaybackEngine engine_;
    TrackChain chain_;
    // As the engine starts.
    int volume_ = 100;
    long balance_ = 0;
    bool muted_ = false;
    struct EqualizerValues {
        bool on = false;
        double preampDb = 0.0;
        std::array<double, 10> bandsDb{};
    };
    // Set by the program and not yet given to the engine.
    std::optional<EqualizerValues> equalizerToSend_;
};
