// What the playback benchmarks share: running a command, CPU time from getrusage, and the
// music-like MP3 they measure.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <string>

namespace bench {

inline bool run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// CPU seconds (user + system) of RUSAGE_SELF, RUSAGE_CHILDREN or RUSAGE_THREAD.
inline double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A 192 kbit/s stereo MP3 with the spread of music rather than a bare tone: chords over pink
// noise. Returns false when ffmpeg cannot make it.
inline bool makeMusicMp3(const std::string& file, int seconds) {
    const std::string length = std::to_string(seconds);
    const std::string source = "aevalsrc=exprs=0.2*sin(2*PI*220*t)+0.15*sin(2*PI*277*t)+0.1*sin(2*"
                               "PI*330*t*(1+0.01*sin(t))):s=44100:c=stereo:d=" +
                               length;
    return run("ffmpeg -hide_banner -loglevel error -y -f lavfi -i '" + source +
               "' -f lavfi -i anoisesrc=c=pink:a=0.05:d=" + length +
               " -filter_complex amix=inputs=2 -ac 2 -c:a libmp3lame -b:a 192k '" + file + "'");
}

} // namespace bench
