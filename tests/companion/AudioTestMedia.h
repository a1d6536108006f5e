// Audio test helpers: media generated at test time, and what SDL's "disk" driver wrote,
// read back as what a listener would have heard.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace audiotest {

// The engine opens a driver that states no rate of its own (dummy, disk) at 48 kHz,
// float, stereo.
constexpr int rate = 48000;

// Runs a program (the first argument, looked for on PATH unless it is a path) and waits for
// it; true when it exits with 0. Its standard output goes to `output` when one is named.
// Spawned without QProcess, whose clone() ThreadSanitizer cannot follow.
inline bool run(const QStringList& arguments, const char* output = nullptr) {
    std::vector<QByteArray> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the ffmpeg command on a lavfi source; returns the output path (empty on failure).
inline QString generate(const QString& folder, const QString& name, const QString& source,
                        const QStringList& outputArguments) {
    const QString path = QDir(folder).filePath(name);
    QStringList arguments{"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin",
                          "-y",     "-f",           "lavfi",     "-i",    source};
    arguments += outputArguments;
    arguments << path;
    return run(arguments) ? path : QString();
}

// A 1 kHz tone at half of full scale.
inline QString toneSource(double seconds) {
    return QStringLiteral("aevalsrc=exprs=0.5*sin(2*PI*1000*t):s=44100:c=stereo:d=%1").arg(seconds);
}
// A tone at half of full scale, as heard: well above this level while it plays, far below
// the silent one when it does not.
constexpr double Audible = 0.05;
constexpr double Silent = 0.001;

// Two silent seconds, then seconds 2 to 5 each at its own pitch: 300 + 100 × second Hz.
// The silent start makes a bit-rate guess of the length of a VBR MP3 far off.
inline QString stepsSource() {
    return QStringLiteral("aevalsrc=exprs=if(lt(t\\,2)\\,0\\,0.5*sin(2*PI*(300+100*floor(t))*t))"
                          ":s=44100:c=stereo:d=6");
}
inline double stepFrequency(int second) {
    return 300.0 + 100.0 * second;
}

// The kinds of file FFmpeg plays beside mp3, wav and wma, as the ffmpeg command makes them:
// a table row's name, the file's extension and the encoder's options.
struct LaterKind {
    const char* row;
    const char* extension;
    QStringList options;
};
inline const std::vector<LaterKind>& laterKinds() {
    static const std::vector<LaterKind> kinds = {
        {"flac", "flac", {"-c:a", "flac"}},
        {"ogg vorbis", "ogg", {"-c:a", "libvorbis", "-b:a", "128k"}},
        {"oga vorbis", "oga", {"-c:a", "libvorbis", "-b:a", "128k"}},
        {"opus", "opus", {"-c:a", "libopus", "-b:a", "96k"}},
        {"m4a aac", "m4a", {"-c:a", "aac", "-b:a", "128k"}},
        {"aac adts", "aac", {"-c:a", "aac", "-b:a", "128k"}},
        {"aiff", "aiff", {"-c:a", "pcm_s16be"}},
        {"aif", "aif", {"-c:a", "pcm_s16be"}},
    };
    return kinds;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A Standard MIDI File (format 0, 480 ticks a quarter): an organ note in second 0 and in
// second 3, silence between; the tempo halves at second 2, so the file lasts 4 seconds
// (a reader that ignores the tempo change would say 3).
inline QByteArray stepsMidi() {
    QByteArray track;
    const auto delta = [&track](std::uint32_t ticks) {
        QByteArray bytes(1, static_cast<char>(ticks & 0x7F));
        while ((ticks >>= 7) != 0)
            bytes.prepend(static_cast<char>(0x80 | (ticks & 0x7F)));
        track += bytes;
    };
    const auto event = [&](std::uint32_t ticks, std::initializer_list<int> bytes) {
        delta(ticks);
        for (const int b : bytes)
            track += static_cast<char>(b);
    };
    event(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}); // 500000 µs a quarter
    event(0, {0xC0, 16});                        // drawbar organ: an even level
    event(0, {0x90, 72, 110});
    event(960, {0x80, 72, 0});                     // 1 s
    event(960, {0xFF, 0x51, 3, 0x0F, 0x42, 0x40}); // 2 s: 1000000 µs a quarter
    event(480, {0x90, 72, 110});                   // 3 s
    event(480, {0x80, 72, 0});                     // 4 s
    event(0, {0xFF, 0x2F, 0});

    QByteArray file("MThd");
    const auto be = [&file](std::uint32_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            file += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    be(6, 4);
    be(0, 2);
    be(1, 2);
    be(480, 2);
    file += "MTrk";
    be(static_cast<std::uint32_t>(track.size()), 4);
    return file + track;
}

inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// The amplitude of the component at `hertz` in the left channel of interleaved stereo samples
// at the output's rate: one bin of the Fourier transform. Over a whole number of the tone's
// periods (a tenth of a second holds whole periods of any multiple of 10 Hz) tones at other
// such frequencies do not leak into it.
inline double amplitudeAt(const std::vector<float>& stereo, double hertz) {
    const std::size_t frames = stereo.size() / 2;
    if (frames == 0)
        return 0.0;
    double re = 0.0;
    double im = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * M_PI * hertz * static_cast<double>(i) / rate;
        re += stereo[2 * i] * std::cos(phase);
        im -= stereo[2 * i] * std::sin(phase);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(frames);
}

struct Listening {
    double left = 0.0; // RMS level of each channel
    double right = 0.0;
    double frequency = 0.0;   // of the louder channel, by its zero crossings
    double largestStep = 0.0; // between neighbouring samples of a channel: a click is a big one
};

// Chooses SDL's disk driver, writing into `folder`; must run before the first Play of the
// process (the device is opened once per process). Returns the file that the heard audio
// goes to.
inline QString listenThroughDisk(const QString& folder) {
    const QString heard = QDir(folder).filePath(QStringLiteral("heard.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(heard));
    return heard;
}

// The raw float stereo stream that SDL's disk driver writes, as it grows.
class HeardAudio {
public:
    explicit HeardAudio(QString path) : path_(std::move(path)) {}

    qint64 frames() const { return QFileInfo(path_).size() / frameBytes; }

    // Waits until `count` frames more than `from` have been written.
    bool waitPast(qint64 from, qint64 count, int timeoutMs = 5000) const {
        return waitUntil([&] { return frames() >= from + count; }, timeoutMs);
    }

    // Listens to the `seconds` that follow `from` + `skip` seconds, once written.
    Listening listen(qint64 from, double skip, double seconds) const {
        const auto start = from + static_cast<qint64>(skip * rate);
        const auto count = static_cast<qint64>(seconds * rate);
        QFile file(path_);
        if (!waitPast(start, count) || !file.open(QIODevice::ReadOnly) ||
            !file.seek(start * frameBytes)) {
            // Silence read back would pass for a muted output: fail instead.
            QTest::qFail("the output file did not grow", __FILE__, __LINE__);
            return {};
        }
        const QByteArray bytes = file.read(count * frameBytes);
        std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
        return analyse(samples);
    }

    // The interleaved stereo samples of the frames from `from` on that have been written.
    std::vector<float> samples(qint64 from) const {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(from, 0) * frameBytes))
            return {};
        const QByteArray bytes = file.read((frames() - std::max<qint64>(from, 0)) * frameBytes);
        std::vector<float> samples(static_cast<std::size_t>(bytes.size() / frameBytes) * 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
        return samples;
    }

    // The interleaved stereo samples of the `seconds` that follow `skip` seconds from now,
    // once written; empty when the output stops growing first.
    std::vector<float> nextSamples(double skip, double seconds) const {
        const qint64 from = frames() + static_cast<qint64>(skip * rate);
        const auto count = static_cast<qint64>(seconds * rate);
        if (!waitPast(from, count))
            return {};
        std::vector<float> heard = samples(from);
        heard.resize(static_cast<std::size_t>(2 * count));
        return heard;
    }

    // Listens from now on.
    Listening listenNow(double skip, double seconds) const {
        return listen(frames(), skip, seconds);
    }

    // The first frame at or after `from` in which the output sounds (a sample beyond
    // `threshold`), waiting up to `timeoutMs` for it to be written; -1 when none comes.
    qint64 onset(qint64 from, double threshold = 0.001, int timeoutMs = 5000) const {
        const QDeadlineTimer deadline(timeoutMs);
        QFile file(path_);
        for (qint64 frame = from; !deadline.hasExpired(); QTest::qWait(5)) {
            const qint64 written = frames();
            if (written <= frame || !(file.isOpen() || file.open(QIODevice::ReadOnly)) ||
                !file.seek(frame * frameBytes))
                continue;
            const QByteArray bytes = file.read((written - frame) * frameBytes);
            std::vector<float> samples(static_cast<std::size_t>(bytes.size() / frameBytes) * 2);
            std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
            const auto loud = std::find_if(samples.begin(), samples.end(), [&](float sample) {
                return std::abs(double{sample}) > threshold;
            });
            if (loud != samples.end())
                return frame + (loud - samples.begin()) / 2;
            frame += static_cast<qint64>(samples.size() / 2);
        }
        return -1;
    }

    // Whether the output sounds at `hertz` within the next `windows` tenths of a second: a
    // decoder may take a moment to start on a busy machine.
    bool hears(int hertz, int windows = 15) const {
        for (int window = 0; window < windows; ++window) {
            const Listening now = listenNow(0.0, 0.1);
            if (QTest::currentTestFailed())
                return false; // nothing more was written: the player has gone quiet
            if (now.left > Audible && std::abs(now.frequency - hertz) < 30)
                return true;
        }
        return false;
    }

    // Whether the output falls silent within the next `windows` tenths of a second.
    bool hearsSilence(int windows = 15) const {
        for (int window = 0; window < windows; ++window) {
            if (listenNow(0.0, 0.1).left < Silent)
                return true;
            if (QTest::currentTestFailed())
                return false;
        }
        return false;
    }

private:
    static Listening analyse(const std::vector<float>& samples) {
        Listening heard;
        const std::size_t frames = samples.size() / 2;
        if (frames == 0)
            return heard;
        for (std::size_t i = 0; i < frames; ++i) {
            heard.left += samples[2 * i] * samples[2 * i];
            heard.right += samples[2 * i + 1] * samples[2 * i + 1];
            if (i > 0) {
                heard.largestStep = std::max(
                    {heard.largestStep, std::abs(double{samples[2 * i] - samples[2 * i - 2]}),
                     std::abs(double{samples[2 * i + 1] - samples[2 * i - 1]})});
            }
        }
        heard.left = std::sqrt(heard.left / frames);
        heard.right = std::sqrt(heard.right / frames);
        const int channel = heard.left >= heard.right ? 0 : 1;
        int crossings = 0;
        for (std::size_t i = 1; i < frames; ++i) {
            if (samples[2 * (i - 1) + channel] < 0.0F && samples[2 * i + channel] >= 0.0F)
                ++crossings;
        }
        heard.frequency = crossings * static_cast<double>(rate) / frames;
        return heard;
    }

    static constexpr qint64 frameBytes = 2 * sizeof(float);
    QString path_;
};

} // namespace audiotest
