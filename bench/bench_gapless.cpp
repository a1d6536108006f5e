// The join between two files: one continuous 441 Hz sine of 4 s cut at 2 s into two files, for
// WAV, FLAC, MP3 (LAME), Ogg Vorbis and Opus, played as a pair by the engine through SDL's
// "disk" driver, and beside it in the same run by mpv (--gapless-audio=yes, raw float to a
// file; skipped when mpv is not installed). Prints, for each, the sound's length and its
// error, the longest silence within it and the largest deviation from one unbroken sine.
// Asserts nothing.
//
// Usage: bench_gapless
#include "PluginObjects.h"

#include "BenchSupport.h"
#include "SineJoin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int rate = 48000;
constexpr double hertz = 441.0;
constexpr std::size_t fadeInFrames = rate / 100 + 1;

struct Kind {
    const char* name;
    const char* extension;
    const char* options;
};

constexpr Kind kinds[] = {
    {"WAV", "wav", ""},
    {"FLAC", "flac", "-c:a flac"},
    {"MP3 (LAME 192k)", "mp3", "-c:a libmp3lame -b:a 192k"},
    {"Ogg Vorbis", "ogg", "-c:a libvorbis -b:a 128k"},
    {"Opus", "opus", "-c:a libopus -b:a 96k"},
};

bool makeHalf(const std::string& path, int half, const char* options) {
    const std::string source = "aevalsrc=exprs=0.5*sin(2*PI*441*(t+" + std::to_string(2 * half) +
                               ")):s=" + std::to_string(rate) + ":c=stereo:d=2";
    return bench::run("ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi -i '" + source +
                      "' " + options + " '" + path + "'");
}

std::vector<float> readFloats(const QString& path, qint64 fromFrame) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(fromFrame * 2 * qint64{sizeof(float)}))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float) / 2 * 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

qint64 framesIn(const QString& path) {
    return QFileInfo(path).size() / (2 * qint64{sizeof(float)});
}

// The engine plays `first` with `second` named next, to the end of both.
std::optional<sinejoin::Measured> playThroughEngine(clsMCI& mci, const QString& heard,
                                                    const QString& first, const QString& second) {
    const qint64 from = framesIn(heard);
    mci.setFileName(first);
    mci.Play();
    mci.setNextFileName(second);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!mci.EndOfStream()) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Let the output write what followed the end.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    mci.StopT();
    return sinejoin::measure(readFloats(heard, from), rate, hertz, fadeInFrames);
}

std::optional<sinejoin::Measured> playThroughMpv(const QString& folder, const QString& first,
                                                 const QString& second) {
    const QString out = QDir(folder).filePath("mpv.raw");
    const std::string command =
        "mpv --no-config --really-quiet --no-video --gapless-audio=yes --ao=pcm "
        "--ao-pcm-waveheader=no --audio-format=float --audio-samplerate=48000 "
        "--audio-channels=stereo --ao-pcm-file='" +
        out.toStdString() + "' '" + first.toStdString() + "' '" + second.toStdString() + "'";
    if (!bench::run(command))
        return std::nullopt;
    // mpv does not fade in: nothing to leave out.
    return sinejoin::measure(readFloats(out, 0), rate, hertz, 0);
}

void print(const char* who, const std::optional<sinejoin::Measured>& sound) {
    if (!sound || !sound->sounded) {
        std::printf("  %-8s no sound measured\n", who);
        return;
    }
    std::printf("  %-8s length %.4f s (error %+6.1f ms), longest silence %4zu samples, "
                "largest deviation %5.2f %% of the amplitude\n",
                who, sound->seconds, 1000.0 * (sound->seconds - 4.0), sound->longestSilence,
                100.0 * sound->largestDeviation);
}

} // namespace

int main() {
    QTemporaryDir dir;
    const QString heard = dir.filePath("heard.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", QFile::encodeName(heard).constData(), 1);
    const bool haveMpv = !QStandardPaths::findExecutable("mpv").isEmpty();

    std::unique_ptr<clsMCI> mci = makeMCI();
    std::printf("Two halves of one 4 s 441 Hz sine, played as a pair (should be 4.000 s, no "
                "silence, one unbroken sine):\n");
    for (const Kind& kind : kinds) {
        const QString first = dir.filePath(QStringLiteral("half0.") + kind.extension);
        const QString second = dir.filePath(QStringLiteral("half1.") + kind.extension);
        if (!makeHalf(first.toStdString(), 0, kind.options) ||
            !makeHalf(second.toStdString(), 1, kind.options)) {
            std::fprintf(stderr, "cannot make the %s files with ffmpeg\n", kind.name);
            return 1;
        }
        std::printf("%s\n", kind.name);
        print("zunovo", playThroughEngine(*mci, heard, first, second));
        if (haveMpv)
            print("mpv", playThroughMpv(dir.path(), first, second));
    }
    if (!haveMpv)
        std::printf("(mpv is not installed: no comparison)\n");
    return 0;
}
