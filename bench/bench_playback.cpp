// Playback cost: the engine's CPU time per second of audio, beside mpg123 decoding the same
// file (-t: decode only, no output) in the same run. Prints ratios; asserts nothing.
//
// Usage: bench_playback [seconds of real-time playback, default 10]
#include "FfmpegDecoder.h"
#include "PluginObjects.h"

#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int fileSeconds = 60;

using bench::cpuSeconds;

// CPU seconds each thread of this process has used, by thread name.
void printThreadTimes() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile statFile(tasks.filePath(task + "/stat"));
        if (!statFile.open(QIODevice::ReadOnly))
            continue;
        const QString stat = QString::fromLatin1(statFile.readAll());
        const int close = stat.lastIndexOf(')');
        const QString name = stat.mid(stat.indexOf('(') + 1, close - stat.indexOf('(') - 1);
        const QStringList fields = stat.mid(close + 2).split(' ');
        const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
        std::printf("    thread %-16s %.3f s\n", qPrintable(name), ticks / sysconf(_SC_CLK_TCK));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int playSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    QTemporaryDir dir;
    const std::string file = dir.filePath("music.mp3").toStdString();
    if (!bench::makeMusicMp3(file, fileSeconds)) {
        std::fprintf(stderr, "cannot generate the test file with ffmpeg\n");
        return 1;
    }

    // Yardstick: mpg123 decoding the whole file, nothing played.
    const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
    if (!bench::run("mpg123 -q -t '" + file + "'")) {
        std::fprintf(stderr, "mpg123 failed\n");
        return 1;
    }
    const double mpg123 = (cpuSeconds(RUSAGE_CHILDREN) - childrenBefore) / fileSeconds;

    // The engine's decoder alone, as fast as it goes, to the output's format.
    double decodeOnly = 0.0;
    {
        const double before = cpuSeconds(RUSAGE_THREAD);
        FfmpegDecoder decoder(file, 48000);
        std::vector<float> chunk(2 * 4096);
        while (decoder.read(chunk) > 0) {
        }
        decodeOnly = (cpuSeconds(RUSAGE_THREAD) - before) / fileSeconds;
    }

    // The engine playing in real time: decoding thread, mixing and output together.
    const std::unique_ptr<clsMCI> mci = makeMCI();
    mci->setFileName(QString::fromStdString(file));
    mci->Play(); // opens the output once, outside the measured part
    mci->StopT();
    // The engine's own threads: the whole process less this (polling) thread.
    const double before = cpuSeconds(RUSAGE_SELF) - cpuSeconds(RUSAGE_THREAD);
    mci->Play();
    while (mci->CurrentPosition() < playSeconds && !mci->EndOfStream())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double playback =
        (cpuSeconds(RUSAGE_SELF) - cpuSeconds(RUSAGE_THREAD) - before) / playSeconds;
    std::printf("CPU by thread after playing (the decoding thread is the one started last):\n");
    printThreadTimes();
    mci->StopT();

    std::printf("CPU seconds per second of audio (192 kbit/s MP3, %d s file):\n", fileSeconds);
    std::printf("  mpg123 -t (decode only)          %.5f\n", mpg123);
    std::printf("  engine decoder (decode only)     %.5f  ratio to mpg123 %.2f\n", decodeOnly,
                decodeOnly / mpg123);
    std::printf("  engine playback (%2d s, real time) %.5f  ratio to mpg123 %.2f\n", playSeconds,
                playback, playback / mpg123);
    return 0;
}
