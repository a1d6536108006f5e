// How soon a file given on the command line is heard: the wall time from starting the player
// to the first non-zero sample its output writes, beside mpv started the same way on the same
// file in the same run. The player writes through SDL's disk driver; mpv through its pcm
// output (--ao=pcm). Rounds alternate between the two after one unmeasured start of each (it
// fills the page cache); the player keeps its private settings folders across rounds, so
// every measured start is a registered player opening a file, as a user's is. The player uses
// the X display when one is set (run under xvfb-run), else the offscreen platform. Prints
// every round, the medians, their ratio and the load; asserts nothing.
//
// Usage: bench_first_sample [rounds, default 9]
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int fileSeconds = 5;
constexpr auto pollInterval = std::chrono::microseconds(500);
constexpr auto giveUpAfter = std::chrono::seconds(20);

// Watches a growing output file for its first byte that is not zero: a sample in any of the
// formats written here (integer or float) is silent only when all its bytes are zero.
class FirstSoundWatch {
public:
    explicit FirstSoundWatch(QString path) : file_(std::move(path)) {}

    bool heard() {
        if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
            return false;
        const QByteArray added = file_.readAll();
        return std::any_of(added.begin(), added.end(), [](char byte) { return byte != 0; });
    }

private:
    QFile file_;
};

// Starts `process` and returns the seconds until `output` holds sound; ends the process.
std::optional<double> secondsToFirstSound(QProcess& process, const QString& program,
                                          const QStringList& arguments, const QString& output) {
    QFile::remove(output);
    FirstSoundWatch watch(output);
    const auto start = Clock::now();
    process.start(program, arguments);
    std::optional<double> seconds;
    while (Clock::now() - start < giveUpAfter) {
        if (watch.heard()) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
        std::this_thread::sleep_for(pollInterval);
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return seconds;
}

struct Player {
    QTemporaryDir home;
    QString output = home.filePath(QStringLiteral("heard.raw"));

    std::optional<double> measure(const QString& file) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("DISPLAY")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), output);
        // Its own settings, data, cache and runtime folders: the runtime folder holds the
        // socket that makes it the only player, so one running elsewhere cannot take the file.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            const QString folder = home.filePath(QString::fromLatin1(name));
            QDir().mkpath(folder);
            chmod(QFile::encodeName(folder).constData(), 0700);
            env.insert(QString::fromLatin1(name), folder);
        }
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return secondsToFirstSound(
            process,
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zunovo")), {file},
            output);
    }
};

struct Mpv {
    QString program = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    QTemporaryDir home;
    QString output = home.filePath(QStringLiteral("heard.raw"));

    std::optional<double> measure(const QString& file) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path()); // no configuration of its own
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return secondsToFirstSound(process, program,
                                   {QStringLiteral("--no-video"), QStringLiteral("--ao=pcm"),
                                    QStringLiteral("--ao-pcm-file=") + output,
                                    QStringLiteral("--ao-pcm-waveheader=no"), file},
                                   output);
    }
};

struct Spread {
    double median = 0;
    double lowest = 0;
    double highest = 0;
};

Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, values.front(), values.back()};
}

void printLoad(const char* when) {
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("music.mp3"));
    if (!bench::makeMusicMp3(file.toStdString(), fileSeconds)) {
        std::fprintf(stderr, "cannot generate the test file with ffmpeg\n");
        return 1;
    }
    Mpv mpv;
    if (mpv.program.isEmpty()) {
        std::fprintf(stderr, "mpv is not installed: there is no yardstick\n");
        return 1;
    }
    Player player;
    if (!player.measure(file) || !mpv.measure(file)) {
        std::fprintf(stderr, "a first start did not make a sound\n");
        return 1;
    }

    printLoad("before");
    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 1; round <= rounds; ++round) {
        const std::optional<double> ourTime = player.measure(file);
        const std::optional<double> mpvTime = mpv.measure(file);
        if (!ourTime || !mpvTime) {
            std::fprintf(stderr, "round %d: no sound from %s\n", round,
                         ourTime ? "mpv" : "the player");
            return 1;
        }
        std::printf("round %2d: player %.4f s, mpv %.4f s, ratio %.2f\n", round, *ourTime, *mpvTime,
                    *ourTime / *mpvTime);
        ours.push_back(*ourTime);
        theirs.push_back(*mpvTime);
    }
    printLoad("after");

    const Spread a = spreadOf(ours);
    const Spread b = spreadOf(theirs);
    std::printf("exec to the first non-zero sample, %d rounds (median, lowest-highest):\n", rounds);
    std::printf("  player (SDL disk driver) %.4f s  (%.4f-%.4f)\n", a.median, a.lowest, a.highest);
    std::printf("  mpv --ao=pcm             %.4f s  (%.4f-%.4f)\n", b.median, b.lowest, b.highest);
    std::printf("  ratio of the medians     %.2f\n", a.median / b.median);
    return 0;
}
