// The whole player's CPU while a track plays: the real executable started on an MP3 (its
// user-interface thread with the 200 ms timer, the engine's threads, everything), measured
// from /proc over some seconds of playback, beside mpg123 decoding the same file (-t: decode
// only, no output) in the same run, and beside the same player idle. Prints ratios; asserts
// nothing.
//
// Usage: bench_play_cpu [seconds of playback to measure, default 10]
#include "BenchSupport.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int fileSeconds = 60;
// The splash window hands over after three seconds; playback has begun during it.
constexpr int settleSeconds = 4;

double childrenCpuSeconds() {
    return bench::cpuSeconds(RUSAGE_CHILDREN);
}

// User and system CPU seconds of a running process, all its threads.
double processCpuSeconds(qint64 pid) {
    QFile statFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!statFile.open(QIODevice::ReadOnly))
        return -1;
    const QString stat = QString::fromLatin1(statFile.readAll());
    const QStringList fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

struct Measured {
    double cpuPerSecond = -1;
    double audioSeconds = 0; // what the output device was given meanwhile
};

// Starts the player with `arguments`, lets it settle, and measures it for `seconds`. The
// output goes to SDL's disk driver, so that the audio it writes shows that it plays.
Measured measure(const QTemporaryDir& dir, const QStringList& arguments, int seconds) {
    const QString heard = dir.filePath(QStringLiteral("heard.raw"));
    QFile::remove(heard);
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heard);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    player.setStandardErrorFile(QProcess::nullDevice());
    player.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zunovo")),
                 arguments);
    Measured result;
    if (!player.waitForStarted())
        return result;
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    const double before = processCpuSeconds(player.processId());
    const qint64 bytesBefore = QFileInfo(heard).size();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double after = processCpuSeconds(player.processId());
    const qint64 bytesAfter = QFileInfo(heard).size();
    player.terminate();
    player.waitForFinished(10000);
    if (before >= 0 && after >= 0)
        result.cpuPerSecond = (after - before) / seconds;
    // 48 kHz, stereo, 32-bit float: samples that are not silence are not told apart here.
    result.audioSeconds = double(bytesAfter - bytesBefore) / (48000.0 * 2 * sizeof(float));
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int playSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("music.mp3"));
    if (!bench::makeMusicMp3(file.toStdString(), fileSeconds)) {
        std::fprintf(stderr, "cannot generate the test file with ffmpeg\n");
        return 1;
    }

    // Yardstick: mpg123 decoding the whole file, nothing played.
    const double childrenBefore = childrenCpuSeconds();
    if (!bench::run("mpg123 -q -t '" + file.toStdString() + "'")) {
        std::fprintf(stderr, "mpg123 failed\n");
        return 1;
    }
    const double mpg123 = (childrenCpuSeconds() - childrenBefore) / fileSeconds;

    const Measured playing = measure(dir, {file}, playSeconds);
    const Measured idle = measure(dir, {}, playSeconds);
    if (playing.cpuPerSecond < 0 || idle.cpuPerSecond < 0) {
        std::fprintf(stderr, "the player did not run\n");
        return 1;
    }

    std::printf("CPU seconds per second (192 kbit/s MP3, %d s file):\n", fileSeconds);
    std::printf("  mpg123 -t (decode only, per second of audio)  %.5f\n", mpg123);
    std::printf("  whole player, playing (%2d s measured)         %.5f  ratio to mpg123 %.2f\n",
                playSeconds, playing.cpuPerSecond, playing.cpuPerSecond / mpg123);
    std::printf("  whole player, idle, nothing loaded            %.5f  ratio to mpg123 %.2f\n",
                idle.cpuPerSecond, idle.cpuPerSecond / mpg123);
    std::printf("  audio the output wrote while measured: %.1f s playing, %.1f s idle\n",
                playing.audioSeconds, idle.audioSeconds);
    return 0;
}
