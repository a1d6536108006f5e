// The transport against the real audio engine (SDL's disk driver) on generated files: the
// state table of play, pause, stop, next and previous, and the end of a track.
#include "../companion/BrokenMediaCorpus.h"
#include "PlaybackWorld.h"

#include "app/MprisPlayer.h"
#include "playback/Equalizer.h"
#include "playback/MainTimer.h"
#include "playback/PlayIndicators.h"
#include "playback/Transport.h"
#include "playback/TransportActions.h"
#include "playlist/PlaylistCursor.h"
#include "settings/SettingsStore.h"
#include "skin/SkinCatalogue.h"
#include "windows/SkinEngine.h"

#include <QtTest>

using namespace playbacktest;

namespace {
// A bit rate column's word for "the file's average".
constexpr const char* average = "average";
} // namespace

class TransportTest : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString media;
    QString shortWav[3];
    QString mp3Fast; // 128 kbit/s, 44.1 kHz
    QString mp3Slow; // 16 kbit/s, 8 kHz
    QString longWav; // long enough not to end during a test
    std::unique_ptr<World> w;
    QString heardFile;
    std::unique_ptr<audiotest::HeardAudio> heard;

    // Whether the playing indicators are all shown (true) or all hidden (false).
    bool indicatorsShown() const {
        const PlayerWindow& m = w->main();
        const QWidget* all[] = {m.firstDigit(),   m.secondDigit(), m.thirdDigit(),
                                m.fourthDigit(),  m.bitrateText(), m.frequencyText(),
                                m.positionThumb()};
        const int shown = int(std::count_if(std::begin(all), std::end(all),
                                            [](const QWidget* i) { return !i->isHidden(); }));
        if (shown != 0 && shown != 7)
            QTest::qFail("the indicators are not shown and hidden together", __FILE__, __LINE__);
        return shown == 7;
    }

    void playEntry(int position) {
        SelectTrack(w->app->playlistContext(), position);
        w->transport().PlaySelected(true);
    }

    // Two seconds of a sine at `hertz`.
    QString pitch(const QString& name, int hertz) const {
        return audiotest::generate(
            media, name,
            QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*%1*t):s=44100:c=stereo:d=2").arg(hertz),
            {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
    }
    bool hears(int hertz) const { return heard->hears(hertz, 15); }

    // Which channel lamp shows its lit sprite: 1 mono, 2 stereo, 0 neither.
    int litLamp() const {
        const QImage& lamps = w->app->skin.sheets().Monoster;
        const bool mono = w->main().monoLamp()->picture() == lamps.copy(29, 0, 27, 12);
        const bool stereo = w->main().stereoLamp()->picture() == lamps.copy(0, 0, 28, 12);
        return mono ? (stereo ? 3 : 1) : (stereo ? 2 : 0);
    }

    bool waitForEnd() const {
        return audiotest::waitUntil([&] { return w->mci().EndOfStream(); }, 10000);
    }

    // Whether the bit rate field shows the file's average rate over its two seconds, give or
    // take what the container adds.
    bool showsAverageRate(const QString& path) const {
        const double kilobits = QFileInfo(path).size() * 8.0 / 2.0 / 1000.0;
        for (long shown = std::lround(kilobits * 0.95); shown <= std::lround(kilobits * 1.05);
             ++shown) {
            if (w->shows(w->main().bitrateText(), QString::number(shown)))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        media = root.filePath(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        heardFile = listenThroughDisk(root.path());
        for (int i = 0; i < 3; ++i) {
            shortWav[i] = wavTone(media, QStringLiteral("short%1.wav").arg(i + 1), 0.3);
            QVERIFY(!shortWav[i].isEmpty());
        }
        mp3Fast = mp3Tone(media, QStringLiteral("fast.mp3"), 3, 128, 44100);
        mp3Slow = mp3Tone(media, QStringLiteral("slow.mp3"), 3, 16, 8000);
        longWav = wavTone(media, QStringLiteral("long.wav"), 30);
        QVERIFY(!mp3Fast.isEmpty() && !mp3Slow.isEmpty() && !longWav.isEmpty());
    }
    void init() {
        w = std::make_unique<World>(root);
        QVERIFY(w->ok());
    }
    void cleanup() { w.reset(); }

    void playStartsTheSelectedEntry() {
        w->fill({longWav, mp3Fast});
        QVERIFY(w->main().positionThumb()->isHidden());
        QVERIFY(!w->app->transportActions().pauseItem().isEnabled());
        playEntry(2);
        QCOMPARE(w->mci().Playstate(), 1);
        QCOMPARE(w->mci().FileName(), mp3Fast);
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        QCOMPARE(w->app->playlist().cursor().title, QStringLiteral("Track 2"));
        QVERIFY(indicatorsShown());
        QVERIFY(w->app->transportActions().pauseItem().isEnabled());
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("Pa&use"));
    }

    // The equalizer's settings heard through the transport: the 1 kHz band at +12 dB makes a
    // 1 kHz tone 12 dB louder and leaves one at 60 Hz as it was; off takes the boost away.
    void theEqualizerIsHeard() {
        const QString chord = audiotest::generate(
            media, QStringLiteral("eq-chord.wav"),
            QStringLiteral("aevalsrc=exprs=0.2*sin(2*PI*1000*t)+0.2*sin(2*PI*60*t):s=48000:"
                           "c=stereo:d=3"),
            {QStringLiteral("-c:a"), QStringLiteral("pcm_f32le")});
        QVERIFY(!chord.isEmpty());
        heard = std::make_unique<audiotest::HeardAudio>(heardFile);
        // The equalizer as the settings file leaves it, read as a start reads it, before
        // anything plays: the start hands it on.
        w = std::make_unique<World>(root, "[Equalizer]\nOn=true\nBands=\"0,0,0,0,12,0,0,0,0,0\"\n");
        QVERIFY(w->ok());
        LoadSoundSettings(w->app->settingsContext());
        Equalizer& equalizer = w->pb().equalizer;
        QVERIFY(equalizer.on());
        // The output outlives this player: leave its equalizer off for the next test.
        const auto off = qScopeGuard([&] { w->mci().setEqualizer(false, 0.0, {}); });
        w->fill({chord});
        playEntry(1);
        const std::vector<float> boosted = heard->nextSamples(0.1, 0.1);
        equalizer.setOn(false);
        const std::vector<float> plain = heard->nextSamples(0.15, 0.1);
        QVERIFY(!boosted.empty() && !plain.empty());
        const auto change = [&](double hertz) {
            return 20.0 * std::log10(audiotest::amplitudeAt(boosted, hertz) /
                                     audiotest::amplitudeAt(plain, hertz));
        };
        QVERIFY2(std::abs(change(1000) - 12.0) <= 1.5, qPrintable(QString::number(change(1000))));
        QVERIFY2(std::abs(change(60)) <= 1.0, qPrintable(QString::number(change(60))));
    }

    void pauseAndResume() {
        w->fill({longWav});
        playEntry(1);
        w->transport().PauseResume();
        QCOMPARE(w->mci().Playstate(), 2);
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("&Resume"));
        w->transport().PauseResume();
        QCOMPARE(w->mci().Playstate(), 1);
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("Pa&use"));
    }

    // The paused file resumes; the track information and CurrentTrack follow the selection.
    void playWhilePausedResumesThePausedFile() {
        w->fill({mp3Fast, mp3Slow});
        playEntry(1);
        QTRY_VERIFY_WITH_TIMEOUT(w->mci().CurrentPosition() >= 1, 5000);
        w->transport().PauseResume();
        const long pausedAt = w->mci().CurrentPosition();
        playEntry(2);
        QCOMPARE(w->mci().Playstate(), 1);
        QCOMPARE(w->mci().FileName(), mp3Fast);
        QVERIFY(w->mci().CurrentPosition() >= pausedAt);
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        QCOMPARE(w->app->playlist().cursor().title, QStringLiteral("Track 2"));
        QVERIFY(w->shows(w->main().bitrateText(), QStringLiteral("16")));
        QVERIFY(w->shows(w->main().frequencyText(), QStringLiteral("80")));
    }

    void stopResetsEverything() {
        w->fill({longWav});
        playEntry(1);
        w->transport().StopPlayback();
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(w->app->playlist().cursor().file.isEmpty());
        QVERIFY(!indicatorsShown());
        QVERIFY(!w->app->transportActions().pauseItem().isEnabled());
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("Pa&use"));
        QCOMPARE(w->main().positionThumb()->x(), 16);
        QVERIFY(w->shows(w->main().bitrateText(), QStringLiteral("0")));
        QVERIFY(w->shows(w->main().frequencyText(), QStringLiteral("0")));
    }

    // A skin change shows what Stop showed: stopped, both lamps stay unlit under the new skin,
    // though the engine still names the last file; playing or paused, the lamp of the file's
    // channels is lit in the new skin.
    void theLampsAfterASkinChange_data() {
        QTest::addColumn<bool>("mono");
        QTest::addColumn<QString>("then"); // "stop", "pause" or "play"
        QTest::addColumn<int>("lamp");     // lit: 0 neither, 1 mono, 2 stereo
        QTest::newRow("stereo, stopped") << false << "stop" << 0;
        QTest::newRow("mono, stopped") << true << "stop" << 0;
        QTest::newRow("stereo, paused") << false << "pause" << 2;
        QTest::newRow("mono, playing") << true << "play" << 1;
    }
    void theLampsAfterASkinChange() {
        QFETCH(bool, mono);
        QFETCH(QString, then);
        QFETCH(int, lamp);
        const QString monoWav =
            audiotest::generate(media, QStringLiteral("mono-long.wav"),
                                QStringLiteral("sine=frequency=440:sample_rate=22050:d=30"),
                                {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
        QVERIFY(!monoWav.isEmpty());
        w->fill({mono ? monoWav : mp3Fast});
        playEntry(1);
        QCOMPARE(litLamp(), mono ? 1 : 2);
        if (then == QLatin1String("stop"))
            w->transport().StopPlayback();
        else if (then == QLatin1String("pause"))
            w->transport().PauseResume();
        QCOMPARE(litLamp(), lamp);

        // Another skin.
        SkinEngine& skin = w->app->skin;
        QVERIFY(skin.catalogue().count() > 1);
        const int other = skin.catalogue().selected() == 0 ? 1 : 0;
        QVERIFY(skin.SelectSkin(other));
        QVERIFY(skin.ApplySkin());
        QCOMPARE(litLamp(), lamp);
        if (lamp == 0) {
            const QImage& lamps = skin.sheets().Monoster;
            QCOMPARE(w->main().stereoLamp()->picture(), lamps.copy(0, 12, 28, 12));
            QCOMPARE(w->main().monoLamp()->picture(), lamps.copy(29, 12, 27, 12));
            QVERIFY(!indicatorsShown());
        }
    }

    // Pause when idle plays whatever the engine holds, without showing the indicators.
    void pauseWhenIdlePlaysWhatTheEngineHolds() {
        w->fill({longWav});
        ShowPlayIndicators(w->pb(), false);
        // Pressed as the user presses it: nothing loaded, nothing plays.
        w->app->transportActions().pauseResume().trigger();
        QCOMPARE(w->mci().Playstate(), 0);
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("Pa&use"));
        playEntry(1);
        w->transport().StopPlayback();
        w->app->transportActions().pauseResume().trigger();
        QCOMPARE(w->mci().Playstate(), 1);
        QCOMPARE(w->mci().FileName(), longWav);
        QCOMPARE(w->app->transportActions().pauseItem().text(), QStringLiteral("Pa&use"));
        QVERIFY(!indicatorsShown());
    }

    void aDeletedFileDoesNothingVisible() {
        w->fill({longWav, media + QStringLiteral("/gone.wav")});
        ShowPlayIndicators(w->pb(), false);
        playEntry(2);
        QCOMPARE(w->mci().Playstate(), 0);
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        QVERIFY(!indicatorsShown());
    }

    // Bit rate, frequency and lamps of every format that plays: MPEG from its header, the
    // rest from the decoder; what is not known is blank, never the previous file's value.
    // Formats without a bit rate of their own (FLAC, Opus, ADTS) show the file's average.
    void streamFacts_data() {
        QTest::addColumn<QString>("file");         // in the media folder
        QTest::addColumn<QStringList>("encoding"); // ffmpeg options of a 2-second tone
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("channels"); // the lamp lit: 1 mono, 2 stereo
        const auto row = [](const char* name, const char* file, const QStringList& encoding,
                            const char* bitrate, const QString& frequency, int channels) {
            QTest::newRow(name) << QString::fromLatin1(file) << encoding
                                << QString::fromLatin1(bitrate) << frequency << channels;
        };
        const QStringList made; // by initTestCase or below
        row("MP3, 128 kbit/s, 44.1 kHz", "fast.mp3", made, "128", "44", 2);
        row("WAV, 16-bit stereo 44.1 kHz", "long.wav", made, "1k4", "44", 2);
        row("WAV, 16-bit mono 22.05 kHz", "mono.wav", made, "353", "22", 1);
        row("WMA, 128 kbit/s", "tone.wma", made, "128", "44", 2);
        // The synthesizer renders stereo at the output's rate; MIDI has no bit rate.
        row("MIDI", "steps.mid", made, "", QString::number(audiotest::rate).left(2), 2);
        row("FLAC", "tone.flac", {"-c:a", "flac"}, average, "44", 2);
        row("Ogg Vorbis, 128 kbit/s", "tone.ogg", {"-c:a", "libvorbis", "-b:a", "128k"}, "128",
            "44", 2);
        row("Opus, at 48 kHz whatever it was made from", "tone.opus", {"-c:a", "libopus"}, average,
            "48", 2);
        row("M4A AAC, 128 kbit/s", "tone.m4a", {"-c:a", "aac", "-b:a", "128k"}, "128", "44", 2);
        row("ADTS AAC", "tone.aac", {"-c:a", "aac", "-b:a", "96k"}, average, "44", 2);
        row("AIFF, 16-bit mono 22.05 kHz", "mono.aiff",
            {"-c:a", "pcm_s16be", "-ac", "1", "-ar", "22050"}, "353", "22", 1);
    }
    void streamFacts() {
        QFETCH(QString, file);
        QFETCH(QStringList, encoding);
        QFETCH(QString, bitrate);
        QFETCH(QString, frequency);
        QFETCH(int, channels);
        QVERIFY(!audiotest::generate(media, QStringLiteral("mono.wav"),
                                     QStringLiteral("sine=frequency=440:sample_rate=22050:d=2"),
                                     {QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")})
                     .isEmpty());
        QVERIFY(!audiotest::generate(media, QStringLiteral("tone.wma"), audiotest::toneSource(2),
                                     {QStringLiteral("-c:a"), QStringLiteral("wmav2"),
                                      QStringLiteral("-b:a"), QStringLiteral("128k")})
                     .isEmpty());
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/steps.mid"), audiotest::stepsMidi()));
        if (!encoding.isEmpty())
            QVERIFY(
                !audiotest::generate(media, file, audiotest::toneSource(2), encoding).isEmpty());
        // A mono MP3 at another rate first, so that nothing of it may stay.
        const QString before =
            audiotest::generate(media, QStringLiteral("before.mp3"),
                                QStringLiteral("sine=frequency=440:sample_rate=32000:d=2"),
                                {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                 QStringLiteral("-b:a"), QStringLiteral("32k")});
        QVERIFY(!before.isEmpty());
        w->fill({before, media + u'/' + file});
        playEntry(1);
        QVERIFY(w->shows(w->main().bitrateText(), QStringLiteral("32")));
        QVERIFY(w->shows(w->main().frequencyText(), QStringLiteral("32")));
        QCOMPARE(litLamp(), 1);
        playEntry(2);
        QCOMPARE(w->mci().Playstate(), 1);
        if (bitrate == QLatin1String(average))
            QVERIFY(showsAverageRate(media + u'/' + file));
        else
            QVERIFY(w->shows(w->main().bitrateText(), bitrate));
        QVERIFY(w->shows(w->main().frequencyText(), frequency));
        QCOMPARE(litLamp(), channels);
    }

    void endOfTrack_data() {
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("ended");
        QTest::addColumn<int>("next"); // 0: playback stops
        QTest::newRow("not the last: the following") << false << false << 3 << 1 << 2;
        QTest::newRow("not the last, repeat: the following") << false << true << 3 << 2 << 3;
        QTest::newRow("the last, repeat: entry 1") << false << true << 3 << 3 << 1;
        QTest::newRow("the last, no repeat: stops") << false << false << 3 << 3 << 0;
        // The list object never draws the entry that has just ended.
        QTest::newRow("shuffle: the drawn entry") << true << false << 2 << 1 << 2;
        QTest::newRow("shuffle, repeat: the drawn entry") << true << true << 2 << 2 << 1;
        QTest::newRow("shuffle, one entry: that entry") << true << false << 1 << 1 << 1;
    }
    void endOfTrack() {
        QFETCH(bool, shuffle);
        QFETCH(bool, repeat);
        QFETCH(int, entries);
        QFETCH(int, ended);
        QFETCH(int, next);
        w->app->options.shuffle = shuffle;
        w->app->options.repeat = repeat;
        w->fill(QStringList(shortWav, shortWav + entries));
        playEntry(ended);
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        if (next == 0) {
            QCOMPARE(w->mci().Playstate(), 0);
            QVERIFY(!w->mci().EndOfStream());
            QVERIFY(!indicatorsShown());
            QVERIFY(w->app->playlist().cursor().file.isEmpty());
            return;
        }
        QCOMPARE(w->app->playlist().cursor().track, long(next));
        QCOMPARE(w->list().selected(), next);
        QCOMPARE(w->mci().FileName(), shortWav[next - 1]);
        QCOMPARE(w->mci().Playstate(), 1);
        QVERIFY(!w->mci().EndOfStream());
        // The next tick, before that entry ends, starts nothing more.
        MainTimerTick(w->pb());
        QCOMPARE(w->app->playlist().cursor().track, long(next));
    }

    // The sound goes on into the following entry with no gap; the tick after the join moves the
    // cursor, the selection, the title line and the desktop's track to it, and the end of the
    // list stops playback without starting the last entry a second time.
    void theWindowFollowsTheSoundIntoTheNextEntry() {
        const QString first = pitch(QStringLiteral("first.wav"), 500);
        const QString second = pitch(QStringLiteral("second.wav"), 1500);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        w->fill({first, second});
        QObject exported;
        QList<QVariantMap> changes;
        MprisPlayer mpris(exported, w->pb(), [&](const QVariantMap& c) { changes << c; });
        QSignalSpy started(&w->transport(), &Transport::trackStarted);
        playEntry(1);
        const QVariant firstId = mpris.metadata().value(QStringLiteral("mpris:trackid"));
        MainTimerTick(w->pb()); // tells the engine what follows
        QTRY_COMPARE_WITH_TIMEOUT(w->mci().JoinsHeard(), 1L, 5000);
        QVERIFY(!w->mci().EndOfStream());
        changes.clear();
        MainTimerTick(w->pb());
        QCOMPARE(w->app->playlist().cursor().track, 2L);
        QCOMPARE(w->list().selected(), 2);
        QCOMPARE(w->app->playlist().cursor().title, QStringLiteral("Track 2"));
        QVERIFY(w->shows(w->main().titleText(), QStringLiteral("Track 2 (0:02)")));
        QCOMPARE(w->mci().Playstate(), 1);
        QCOMPARE(started.count(), 2);
        QCOMPARE(started.last().at(0).toLongLong(), 2LL);
        const QVariant secondId = mpris.metadata().value(QStringLiteral("mpris:trackid"));
        QVERIFY(secondId.isValid() && secondId != firstId);
        // Announced as one change once the start's signals are in.
        QTRY_VERIFY(std::any_of(changes.begin(), changes.end(), [](const QVariantMap& c) {
            return c.contains(QStringLiteral("Metadata"));
        }));

        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
        QCOMPARE(started.count(), 2);
    }

    // What the user does while the next entry is already on its way breaks the chain, and
    // nothing stale follows: each entry starts once, in the order the rules give, to the end
    // of the list. A file that cannot be opened is passed over.
    void whatBreaksTheChain_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("action"); // done after a second of the first entry
        QTest::addColumn<QList<qlonglong>>("starts");
        const QStringList three{"a.wav", "b.wav", "c.wav"};
        QTest::newRow("nothing: all three") << three << "none" << QList<qlonglong>{1, 2, 3};
        QTest::newRow("stop") << three << "stop" << QList<qlonglong>{1};
        QTest::newRow("next") << three << "next" << QList<qlonglong>{1, 2, 3};
        QTest::newRow("seek back") << three << "seek" << QList<qlonglong>{1, 2, 3};
        QTest::newRow("a broken file between")
            << QStringList{"a.wav", "text.mid", "c.wav"} << "none" << QList<qlonglong>{1, 3};
        QTest::newRow("a missing file between")
            << QStringList{"a.wav", "gone.wav", "c.wav"} << "none" << QList<qlonglong>{1, 3};
    }
    void whatBreaksTheChain() {
        QFETCH(QStringList, entries);
        QFETCH(QString, action);
        QFETCH(QList<qlonglong>, starts);
        QVERIFY(!pitch(QStringLiteral("a.wav"), 500).isEmpty());
        QVERIFY(!pitch(QStringLiteral("b.wav"), 1000).isEmpty());
        QVERIFY(!pitch(QStringLiteral("c.wav"), 1500).isEmpty());
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/text.mid"), "no audio at all\n"));
        QStringList paths;
        for (const QString& entry : entries)
            paths << media + u'/' + entry;
        w->fill(paths);
        QSignalSpy started(&w->transport(), &Transport::trackStarted);
        const auto tickUntil = [&](const std::function<bool()>& done) {
            return audiotest::waitUntil(
                [&] {
                    MainTimerTick(w->pb());
                    return done();
                },
                15000);
        };
        playEntry(1);
        QVERIFY(tickUntil([&] { return w->mci().CurrentPosition() >= 1; }));
        TransportActions& actions = w->app->transportActions();
        if (action == QLatin1String("stop"))
            actions.stop().trigger();
        else if (action == QLatin1String("next"))
            actions.next().trigger();
        else if (action == QLatin1String("seek"))
            w->transport().seekInTrack(0);
        QVERIFY(tickUntil([&] { return w->mci().Playstate() == 0; }));
        // Two seconds more: a stale file would have started by now.
        QTest::qWait(2000);
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
        QList<qlonglong> tracks;
        for (const QList<QVariant>& start : started)
            tracks << start.at(0).toLongLong();
        QCOMPARE(tracks, starts);
    }

    void endOfTrackWithAnEmptyPlaylistStops() {
        w->fill({shortWav[0]});
        playEntry(1);
        w->list().clear();
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(!indicatorsShown());
    }

    // A file that exists but does not decode is passed over like a missing one: the list
    // plays on, heard as the first entry, then the third, and then stops.
    void undecodableEntriesArePassedOver_data() {
        QTest::addColumn<QString>("middle");
        QTest::newRow("empty file") << QStringLiteral("empty.mp3");
        QTest::newRow("text, not audio") << QStringLiteral("text.mid");
        QTest::newRow("missing file") << QStringLiteral("gone.wav");
    }
    void undecodableEntriesArePassedOver() {
        QFETCH(QString, middle);
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/empty.mp3"), {}));
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/text.mid"), "no audio at all\n"));
        const QString first = pitch(QStringLiteral("low.wav"), 500);
        const QString third = pitch(QStringLiteral("high.wav"), 1500);
        QVERIFY(!first.isEmpty() && !third.isEmpty());
        heard = std::make_unique<audiotest::HeardAudio>(heardFile);
        w->fill({first, media + u'/' + middle, third});
        playEntry(1);
        QVERIFY(hears(500));
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->app->playlist().cursor().track, 3L);
        QCOMPARE(w->mci().Playstate(), 1);
        QVERIFY(indicatorsShown());
        QVERIFY(hears(1500));
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(!indicatorsShown());
    }

    // A run of broken files of several kinds, made by the corpus tool, between two that
    // play: at the first one's end the transport passes over all of them at once and the
    // last entry is heard.
    void aRunOfBrokenEntriesIsPassedOver() {
        QString error;
        const auto corpus = brokenmedia::makeCorpus(root.filePath(QStringLiteral("broken")), error);
        QVERIFY2(!corpus.empty(), qPrintable(error));
        QStringList entries{pitch(QStringLiteral("before-broken.wav"), 500)};
        for (const char* name : {"cbr-cut-inside-header.mp3", "folder-song.mp3", "pipe-song.mp3",
                                 "midi-65535-tracks.mid", "empty.wav"}) {
            entries << brokenmedia::corpusFile(corpus, QLatin1String(name)).path;
            QVERIFY2(!entries.back().isEmpty(), name);
        }
        entries << pitch(QStringLiteral("after-broken.wav"), 1500);
        QVERIFY(!entries.front().isEmpty() && !entries.back().isEmpty());
        heard = std::make_unique<audiotest::HeardAudio>(heardFile);
        w->fill(entries);
        playEntry(1);
        QVERIFY(hears(500));
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->app->playlist().cursor().track, 7L);
        QCOMPARE(w->mci().FileName(), entries.back());
        QCOMPARE(w->mci().Playstate(), 1);
        QVERIFY(hears(1500));
    }

    // With repeat on, a list of nothing but such files stops at the next track end instead
    // of going round for ever.
    void aListThatCannotPlayStops() {
        QVERIFY(audiotest::writeFile(media + QStringLiteral("/empty.mp3"), {}));
        w->app->options.repeat = true;
        w->fill({shortWav[0]});
        playEntry(1);
        w->list().clear();
        w->fill({media + QStringLiteral("/empty.mp3"), media + QStringLiteral("/gone.wav")});
        QVERIFY(waitForEnd());
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
        QVERIFY(!w->mci().EndOfStream());
        QVERIFY(!indicatorsShown());
        MainTimerTick(w->pb());
        QCOMPARE(w->mci().Playstate(), 0);
    }

    // Through the whole list: each track end starts the following entry once.
    void theListPlaysThroughAndStops() {
        w->fill({shortWav[0], shortWav[1], shortWav[2]});
        playEntry(1);
        QStringList played{w->mci().FileName()};
        while (w->mci().Playstate() == 1 || w->mci().EndOfStream()) {
            QVERIFY(waitForEnd());
            MainTimerTick(w->pb());
            if (w->mci().Playstate() == 1)
                played << w->mci().FileName();
        }
        QCOMPARE(played, QStringList(shortWav, shortWav + 3));
    }
};

QTEST_MAIN(TransportTest)
#include "test_transport.moc"
