// The whole player's CPU while a track plays: the real executable started on an MP3 (its
// user-interface thread with the 200 ms timer, the engine's threads, everything), measured
// from /proc over some seconds of playback. Beside it in the same run: mpg123 decoding the
// same file (-t: decode only, no output); the same player playing to SDL's dummy output and
// idle; and mpv playing the same file to its null output, measured the same way over the same
// seconds (skipped when mpv is not installed); the player again with its equalizer on, every
// band in use and the visualizer off; and the player with its window on the X display named by
// DISPLAY (an Xvfb server, say; offscreen when none is named), once with the visualizer's analyser
// running and once with the visualizer off. Prints ratios; asserts nothing.
//
// One measurement of a process that wakes a few dozen times a second varies as much between
// runs as the differences it is to show (mpv's own by half), with what else the machine does.
// So mpv and every row of the player are measured in turn, round after round; each row's ratio
// to mpv is taken within its round, and the medians over the rounds are printed, with their
// spread and each round's figures.
//
// Usage: bench_play_cpu [seconds of playback per measurement, default 10] [rounds, default 5]
#include "BenchSupport.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int fileSeconds = 60;
// The splash window hands over after three seconds; playback has begun during it.
constexpr int settleSeconds = 4;

double childrenCpuSeconds() {
    return bench::cpuSeconds(RUSAGE_CHILDREN);
}

// CPU seconds of a running process, all its threads, to the nanosecond (the clock ticks of
// /proc/PID/stat are ten milliseconds, a fifth of what a player uses in ten seconds); -1 once
// it has ended (with no event loop here, an ended child stays a zombie). The threads are
// summed as they run now: one that ended meanwhile would be missed, which is why the
// measuring starts after the start-up has settled.
double processCpuSeconds(qint64 pid) {
    QFile statFile(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!statFile.open(QIODevice::ReadOnly))
        return -1;
    const QString stat = QString::fromLatin1(statFile.readAll());
    const QString state = stat.mid(stat.lastIndexOf(')') + 2, 1);
    if (state == u"Z" || state == u"X")
        return -1;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double nanoseconds = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e9;
}

// Lets a started process settle, then measures its CPU seconds per second over `seconds`,
// calling `mark` right after each of the two readings; ends the process. -1 when it did not
// run through.
double measureCpu(QProcess& process, int seconds, const std::function<void()>& mark) {
    if (!process.waitForStarted())
        return -1;
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    const double before = processCpuSeconds(process.processId());
    mark();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double after = processCpuSeconds(process.processId());
    mark();
    process.terminate();
    process.waitForFinished(10000);
    return before >= 0 && after >= 0 ? (after - before) / seconds : -1;
}

struct Measured {
    double cpuPerSecond = -1;
    double audioSeconds = 0; // what the output device was given meanwhile
};

// Starts the player with `arguments`, lets it settle, and measures it for `seconds`. The
// output goes to SDL's `driver`: "disk" writes the audio to a file, which shows that it plays
// (and costs the writing); "dummy" takes it in real time and drops it, as mpv's null output
// does. Each
// start has settings of its own, so the idle player does not find the playlist that the
// playing one saved when it was ended, and a temporary folder of its own, where the player
// keeps the socket that makes it the only one: a player running elsewhere on the machine
// would otherwise take the file over.
Measured measure(const QStringList& arguments, int seconds, const QString& driver,
                 const QByteArray& settingsText = {},
                 const QString& platform = QStringLiteral("offscreen")) {
    const QTemporaryDir dir;
    const QString heard = dir.filePath(QStringLiteral("heard.raw"));
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), heard);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    // The equalizer and the visualizer come on as a user leaves them: from the settings file.
    if (!settingsText.isEmpty()) {
        QDir().mkpath(dir.filePath(QStringLiteral("config/zunovo")));
        QFile settings(dir.filePath(QStringLiteral("config/zunovo/zunovo.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(settingsText);
    }
    player.setProcessEnvironment(env);
    player.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    player.setStandardErrorFile(QProcess::nullDevice());
    player.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zunovo")),
                 arguments);
    QList<qint64> heardBytes;
    Measured result;
    result.cpuPerSecond =
        measureCpu(player, seconds, [&] { heardBytes << QFileInfo(heard).size(); });
    // 48 kHz, stereo, 32-bit float: samples that are not silence are not told apart here.
    if (heardBytes.size() == 2)
        result.audioSeconds = double(heardBytes[1] - heardBytes[0]) / (48000.0 * 2 * sizeof(float));
    return result;
}

// mpv playing `file` to its null output, which takes the audio in real time as a sound card
// would. Its own settings stay out: it finds no configuration in its empty folder. Nothing
// when mpv is not installed; -1 when it did not run through.
std::optional<double> measureMpv(const QString& file, int seconds) {
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (mpv.isEmpty())
        return std::nullopt;
    const QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(mpv, {QStringLiteral("--no-video"), QStringLiteral("--ao=null"), file});
    return measureCpu(process, seconds, [] {});
}

// A row of the table: one way of starting the player.
struct Row {
    const char* label;
    QStringList arguments;
    QString driver;
    QByteArray settingsText = {};
    QString platform = QStringLiteral("offscreen");
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// "median (lowest-highest)" of the figures of the rounds.
void printSpread(const char* format, const std::vector<double>& values) {
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    std::printf(format, median(values));
    std::printf(" (");
    std::printf(format, *lowest);
    std::printf("-");
    std::printf(format, *highest);
    std::printf(")");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int playSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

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

    const QString disk = QStringLiteral("disk");
    const QString dummy = QStringLiteral("dummy");
    // The player window on a real display, where each of its pictures is drawn and sent.
    const bool onDisplay = !qEnvironmentVariableIsEmpty("DISPLAY");
    const QString platform = onDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen");
    const std::vector<Row> rows = {
        {"playing to disk", {file}, disk},
        // The visualizer as it starts: the analyser, drawn offscreen.
        {"playing to SDL's dummy output", {file}, dummy},
        // The preamp and all ten bands away from 0 dB, so that every filter runs; the
        // visualizer off, so that the row shows what the equalizer costs.
        {"equalizer on, visualizer off",
         {file},
         dummy,
         "[Equalizer]\nOn=true\nPreamp=-2\nBands=\"6,4,2,1,-1,-2,1,3,4,5\"\n"
         "[Visualizer]\nMode=2\n"},
        {onDisplay ? "on DISPLAY, analyser running" : "offscreen, analyser running",
         {file},
         dummy,
         "[Visualizer]\nMode=0\nPeaks=true\n",
         platform},
        {onDisplay ? "on DISPLAY, visualizer off" : "offscreen, visualizer off",
         {file},
         dummy,
         "[Visualizer]\nMode=2\n",
         platform},
        {"idle, nothing loaded", {}, disk},
    };
    const bool withMpv = !QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty();

    std::vector<double> mpvFigures;
    std::vector<std::vector<double>> figures(rows.size());
    std::vector<std::vector<double>> ratios(rows.size());
    std::vector<double> audioSeconds(rows.size()); // in the last round
    for (int round = 0; round < rounds; ++round) {
        std::optional<double> mpv;
        if (withMpv) {
            mpv = measureMpv(file, playSeconds);
            if (*mpv < 0) {
                std::fprintf(stderr, "mpv did not run\n");
                return 1;
            }
            mpvFigures.push_back(*mpv);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const Measured measured =
                measure(row.arguments, playSeconds, row.driver, row.settingsText, row.platform);
            if (measured.cpuPerSecond < 0) {
                std::fprintf(stderr, "the player did not run (%s)\n", row.label);
                return 1;
            }
            figures[i].push_back(measured.cpuPerSecond);
            if (mpv && *mpv > 0)
                ratios[i].push_back(measured.cpuPerSecond / *mpv);
            audioSeconds[i] = measured.audioSeconds;
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }

    std::printf("CPU seconds per second (192 kbit/s MP3, %d s file), %d rounds of %d s each;\n"
                "medians, the lowest and highest round in brackets; ratios to mpv within "
                "each round:\n",
                fileSeconds, rounds, playSeconds);
    std::printf("  mpg123 -t (decode only, per second of audio)  %.5f\n", mpg123);
    if (withMpv) {
        std::printf("  mpv --no-video --ao=null                      ");
        printSpread("%.5f", mpvFigures);
        std::printf("\n");
    } else {
        std::printf("  mpv --no-video --ao=null                      not installed, skipped\n");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::printf("  whole player, %-31s ", rows[i].label);
        printSpread("%.5f", figures[i]);
        std::printf("  ratio to mpg123 %.2f\n", median(figures[i]) / mpg123);
        if (!ratios[i].empty()) {
            std::printf("%47sratio to mpv ", "");
            printSpread("%.2f", ratios[i]);
            std::printf("\n");
        }
    }
    std::printf("each round (mpv, then the rows in order):\n");
    for (int round = 0; round < rounds; ++round) {
        std::printf("  %d:", round + 1);
        if (withMpv)
            std::printf(" %.5f |", mpvFigures[static_cast<std::size_t>(round)]);
        for (const std::vector<double>& row : figures)
            std::printf(" %.5f", row[static_cast<std::size_t>(round)]);
        std::printf("\n");
    }
    std::printf("audio the output wrote while measured, last round: %.1f s playing to disk, "
                "%.1f s idle\n",
                audioSeconds.front(), audioSeconds.back());
    return 0;
}
