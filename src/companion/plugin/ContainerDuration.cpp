/*
 * Opens a regular file with FFmpeg under a read deadline and takes the length its headers give.
 * Only when they give none does it probe the streams, which reads further into the file, and ask
 * again.
 */
#include "ContainerDuration.h"

#include "ReadInterrupt.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
}

#include <memory>

namespace {

struct FormatContextCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using FormatContext = std::unique_ptr<AVFormatContext, FormatContextCloser>;

// The longest stream duration the headers state, in seconds.
std::optional<double> statedSeconds(const AVFormatContext& context) {
    // The container's own duration counts in AV_TIME_BASE units, so 90,500,000 gives 90.5 seconds;
    // the streams are consulted only without it.
    if (context.duration != AV_NOPTS_VALUE && context.duration > 0)
        return double(context.duration) / AV_TIME_BASE;
    std::optional<double> longest;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream& stream = *context.streams[i];
        if (stream.duration == AV_NOPTS_VALUE || stream.duration <= 0)
            continue;
        // Each stream counts in its own time base: 441000 ticks of 1/44100 make 10 seconds.
        const double seconds = double(stream.duration) * av_q2d(stream.time_base);
        if (!longest || seconds > *longest)
            longest = seconds;
    }
    return longest;
}

} // namespace

std::optional<double> containerSeconds(const QString& path) {
    if (!QFileInfo(path).isFile()) // opening a pipe would wait for a writer
        return std::nullopt;
    // The "file:" prefix keeps a colon in the name from being read as a protocol.
    const QByteArray url = "file:" + QFile::encodeName(path);
    AVFormatContext* opened = avformat_alloc_context();
    if (opened == nullptr)
        return std::nullopt;
    // Declared before the owning context, so it is destroyed only after that context has closed.
    ReadInterrupt interrupt;
    interrupt.attachTo(*opened);
    interrupt.setDeadline();
    // A failed open frees the context itself, so the owning pointer takes it over only after
    // success.
    if (avformat_open_input(&opened, url.constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    const FormatContext context(opened);
    if (auto seconds = statedSeconds(*context))
        return seconds;
    if (avformat_find_stream_info(context.get(), nullptr) < 0)
        return std::nullopt;
    return statedSeconds(*context);
}
