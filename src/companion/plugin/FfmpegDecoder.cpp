/*
 * Opens an audio file with FFmpeg and turns its best audio stream into interleaved stereo floats
 * at the output rate. The constructor does the slow part under a deadline: opening, probing and,
 * where the headers give no reliable length, counting packets. Afterwards read() empties pending_,
 * and when that runs dry decodeMore() pulls packets through the decoder and convert() trims and
 * resamples each frame into it. A seek throws away all buffered state through restart() and lands
 * at or before the target. convert() then drops what lies before skipUntil_, so the two share that
 * field and nextFrameTime_.
 */
#include "FfmpegDecoder.h"

#include "companion/Companion.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

QString describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Never returns, so callers can use what they have just checked without an else branch.
[[noreturn]] void fail(const std::string& path, const QString& why) {
    throw CompanionError(
        QStringLiteral("Cannot play %1: %2").arg(QString::fromStdString(path), why));
}

} // namespace

// FFmpeg's free functions take the address of the pointer and null it. Here that is the
// parameter's own copy, which is enough because unique_ptr gives up its pointer itself.
void FfmpegDecoder::Deleters::operator()(AVFormatContext* p) const {
    avformat_close_input(&p);
}
void FfmpegDecoder::Deleters::operator()(AVCodecContext* p) const {
    avcodec_free_context(&p);
}
void FfmpegDecoder::Deleters::operator()(AVFrame* p) const {
    av_frame_free(&p);
}
void FfmpegDecoder::Deleters::operator()(AVPacket* p) const {
    av_packet_free(&p);
}
void FfmpegDecoder::Deleters::operator()(SwrContext* p) const {
    swr_free(&p);
}

FfmpegDecoder::FfmpegDecoder(const std::string& path, int outputRate) : outputRate_(outputRate) {
    // Broken files make FFmpeg log a line per bad frame; the player reports failures itself.
    static std::once_flag quiet;
    // The log level belongs to the whole process, so it is set once however many decoders are
    // made, even from several threads.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_FATAL); });

    // Allocated by hand rather than by avformat_open_input, because the interrupt has to be on the
    // context before opening starts to read.
    AVFormatContext* opened = avformat_alloc_context();
    if (opened == nullptr)
        fail(path, describe(AVERROR(ENOMEM)));
    interrupt_.attachTo(*opened);
    interrupt_.setDeadline();
    // On failure avformat_open_input frees the context itself, so format_ takes ownership only
    // after it has succeeded.
    if (const int error = avformat_open_input(&opened, path.c_str(), nullptr, nullptr); error < 0)
        fail(path, describe(error));
    format_.reset(opened);
    // Reads some packets to fill in what the headers leave out, so it has to come before the
    // stream is chosen.
    if (const int error = avformat_find_stream_info(format_.get(), nullptr); error < 0)
        fail(path, describe(error));

    const AVCodec* codec = nullptr;
    streamIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (streamIndex_ < 0 || codec == nullptr)
        fail(path, QStringLiteral("no audio that can be decoded"));
    // The demuxer may then skip packets of the other streams, a cover picture for instance,
    // instead of handing them over.
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (static_cast<int>(i) != streamIndex_)
            format_->streams[i]->discard = AVDISCARD_ALL;
    }

    codec_.reset(avcodec_alloc_context3(codec));
    frame_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    if (!codec_ || !frame_ || !packet_)
        fail(path, describe(AVERROR(ENOMEM)));
    // The decoder needs the stream's parameters, including any setup data from the container,
    // before avcodec_open2.
    avcodec_parameters_to_context(codec_.get(), format_->streams[streamIndex_]->codecpar);
    codec_->thread_count = 1; // decoding already has its own thread
    // The decoder drops an encoder's delay (a LAME tag's, Opus's pre-skip) and moves the
    // frame's time past it only when it knows the packets' time base; without it the first
    // frame would seem to start before the file and be cut a second time.
    codec_->pkt_timebase = format_->streams[streamIndex_]->time_base;
    if (const int error = avcodec_open2(codec_.get(), codec, nullptr); error < 0)
        fail(path, describe(error));

    // Has to follow avcodec_open2, since measuring may call restart(), which flushes the codec.
    duration_ = measureDuration();
    interrupt_.liftDeadline(); // from here on only the end of playback cuts reading short
    facts_ = streamFacts();
}

SampleSource::Facts FfmpegDecoder::streamFacts() const {
    const AVCodecParameters& stream = *format_->streams[streamIndex_]->codecpar;
    // A codec without a fixed rate leaves it to the container's average.
    const std::int64_t bits = stream.bit_rate > 0 ? stream.bit_rate : format_->bit_rate;
    // Bits become thousands of bits, rounded: 127600 gives 128. Unknown or negative values are
    // reported as 0.
    return {bits > 0 ? std::lround(static_cast<double>(bits) / 1000.0) : 0,
            std::max(stream.sample_rate, 0), std::max(stream.ch_layout.nb_channels, 0)};
}

FfmpegDecoder::~FfmpegDecoder() = default;

// Returns seconds. A stated length is taken at once unless it was only estimated from the bit
// rate; otherwise the packets are read to the end and the file is put back to its start.
double FfmpegDecoder::measureDuration() {
    const AVStream* stream = format_->streams[streamIndex_];
    const double stated = format_->duration != AV_NOPTS_VALUE && format_->duration > 0
                              ? static_cast<double>(format_->duration) / AV_TIME_BASE
                              : 0.0;
    if (stated > 0.0 && format_->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE)
        return stated;

    // No length in the headers (a VBR MP3 without Xing, VBRI or Info frame): a guess from
    // the first frame's bit rate can be far off, so count the packets instead. Reading them
    // also indexes the file, which makes later seeks exact.
    const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    std::int64_t end = start;
    while (av_read_frame(format_.get(), packet_.get()) >= 0) {
        if (packet_->stream_index == streamIndex_) {
            const std::int64_t at = packet_->pts != AV_NOPTS_VALUE ? packet_->pts : packet_->dts;
            // Packets may come out of time order, so the furthest end wins. One without a time
            // extends the end by its duration: from 1000, a packet at 1000 lasting 500 gives 1500,
            // and an untimed one of 500 then gives 2000.
            end = at != AV_NOPTS_VALUE ? std::max(end, at + packet_->duration)
                                       : end + packet_->duration;
        }
        av_packet_unref(packet_.get());
    }
    // Counting that ran out of time keeps the guess; going back to the start is not cut short.
    const bool counted = !interrupt_.deadlinePassed();
    interrupt_.liftDeadline();
    restart();
    // If the demuxer cannot seek by time, the bytes are rewound instead, so that playback does not
    // begin at the end of the file.
    if (av_seek_frame(format_.get(), streamIndex_, start, AVSEEK_FLAG_BACKWARD) < 0)
        avio_seek(format_->pb, 0, SEEK_SET);
    return counted ? static_cast<double>(end - start) * av_q2d(stream->time_base) : stated;
}

// Forgets everything decoded but not yet read, and the end-of-input flags, so that decoding can go
// on from another place. It leaves skipUntil_ and nextFrameTime_ alone; seek() sets those itself.
void FfmpegDecoder::restart() {
    avcodec_flush_buffers(codec_.get());
    resampler_.reset();
    pending_.clear();
    pendingOffset_ = 0;
    inputDone_ = false;
    flushed_ = false;
}

// Counts in frames of two floats and returns how many were written. Fewer than asked for means
// that decodeMore() had nothing more to give.
std::size_t FfmpegDecoder::read(std::span<float> stereo) {
    const std::size_t wanted = stereo.size() / 2;
    std::size_t done = 0;
    while (done < wanted) {
        if (pendingOffset_ == pending_.size()) {
            // decodeMore() does nothing while pending_ holds samples, so the used-up ones must go
            // first or this loop would never advance.
            pending_.clear();
            pendingOffset_ = 0;
            if (!decodeMore())
                break;
            continue;
        }
        // With 512 frames wanted and 400 floats left, 200 frames are copied now and the next round
        // decodes for the other 312.
        const std::size_t count = std::min(wanted - done, (pending_.size() - pendingOffset_) / 2);
        std::copy_n(pending_.begin() + static_cast<std::ptrdiff_t>(pendingOffset_), count * 2,
                    stereo.begin() + static_cast<std::ptrdiff_t>(done * 2));
        pendingOffset_ += count * 2;
        done += count;
    }
    return done;
}

// Runs until pending_ holds samples, and returns false at the end or when no resampler can be
// opened. A frame that convert() drops entirely leaves pending_ empty, so the loop simply goes on.
bool FfmpegDecoder::decodeMore() {
    while (pending_.empty()) {
        const int received = avcodec_receive_frame(codec_.get(), frame_.get());
        if (received == 0) {
            const bool converted = convert(frame_.get());
            av_frame_unref(frame_.get());
            if (!converted)
                return false;
            continue;
        }
        // The end is passed twice: the first time empties the resampler, whose last samples may
        // still fill pending_, and the second, with flushed_ set, reports the end.
        if (received == AVERROR_EOF || (received != AVERROR(EAGAIN) && inputDone_)) {
            if (flushed_)
                return false;
            flushed_ = true;
            convert(nullptr); // what the resampler still holds
            continue;
        }
        // The decoder wants input (or rejected the last packet as corrupt: go on past it).
        if (inputDone_)
            return false;
        if (av_read_frame(format_.get(), packet_.get()) < 0) {
            inputDone_ = true;
            // A null packet puts the decoder into draining mode, so that it gives out the frames
            // it still holds before reporting the end.
            avcodec_send_packet(codec_.get(), nullptr);
            continue;
        }
        if (packet_->stream_index == streamIndex_)
            avcodec_send_packet(codec_.get(), packet_.get());
        av_packet_unref(packet_.get());
    }
    return true;
}

// Appends one decoded frame to pending_, or what the resampler still holds when frame is null.
// True does not mean that samples were added; false means only that the resampler could not be
// opened.
bool FfmpegDecoder::convert(const AVFrame* frame) {
    std::size_t dropFrames = 0;
    if (frame != nullptr) {
        const AVStream* stream = format_->streams[streamIndex_];
        const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        // Times count from the stream's start, in seconds. A frame without a timestamp is taken to
        // follow the one before it.
        const double at = frame->best_effort_timestamp != AV_NOPTS_VALUE
                              ? static_cast<double>(frame->best_effort_timestamp - start) *
                                    av_q2d(stream->time_base)
                              : nextFrameTime_;
        const double length = frame->sample_rate > 0
                                  ? static_cast<double>(frame->nb_samples) / frame->sample_rate
                                  : 0.0;
        nextFrameTime_ = at + length;
        if (nextFrameTime_ <= skipUntil_)
            return true; // wholly before the seek target
        // The target lies inside this frame, so its head is cut, counted at the output rate: a
        // frame starting at 9.98 s for a target of 10 s loses 960 frames at 48000 Hz.
        if (at < skipUntil_)
            dropFrames = static_cast<std::size_t>(std::lround((skipUntil_ - at) * outputRate_));
        // The target has been reached, so the frames that follow are no longer trimmed against it.
        skipUntil_ = -1.0;

        // The format can change in mid-stream, and a resampler only fits the input it was opened
        // for.
        if (!resampler_ || frame->format != inputFormat_ || frame->sample_rate != inputRate_ ||
            frame->ch_layout.nb_channels != inputChannels_) {
            if (!openResampler(frame))
                return false;
        }
    }
    if (!resampler_)
        return true;

    // An upper bound that includes samples held back from earlier calls; the buffer is cut to the
    // real count afterwards.
    const int room = swr_get_out_samples(resampler_.get(), frame ? frame->nb_samples : 0);
    if (room <= 0)
        return true;
    const std::size_t old = pending_.size();
    pending_.resize(old + static_cast<std::size_t>(room) * 2);
    auto* out = reinterpret_cast<std::uint8_t*>(pending_.data() + old);
    const int made =
        swr_convert(resampler_.get(), &out, room,
                    frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
                    frame ? frame->nb_samples : 0);
    // A negative result is an error and counts as no samples.
    pending_.resize(old + static_cast<std::size_t>(std::max(made, 0)) * 2);
    const std::size_t drop = std::min(dropFrames * 2, pending_.size() - old);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(old),
                   pending_.begin() + static_cast<std::ptrdiff_t>(old + drop));
    return true;
}

bool FfmpegDecoder::openResampler(const AVFrame* frame) {
    AVChannelLayout in{};
    // A file may give a channel count without saying which speakers they are; the usual layout for
    // that count is assumed, and mono if there is no count.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&in, std::max(frame->ch_layout.nb_channels, 1));
    else
        av_channel_layout_copy(&in, &frame->ch_layout);
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    const bool ok = swr_alloc_set_opts2(&made, &out, AV_SAMPLE_FMT_FLT, outputRate_, &in,
                                        static_cast<AVSampleFormat>(frame->format),
                                        frame->sample_rate, 0, nullptr) == 0 &&
                    swr_init(made) == 0;
    av_channel_layout_uninit(&in);
    // Owned before the check, so that a context that failed to initialise is freed too.
    resampler_.reset(made);
    if (!ok) {
        resampler_.reset();
        return false;
    }
    inputFormat_ = frame->format;
    inputRate_ = frame->sample_rate;
    // The frame's own count, not the one assumed above, because convert() compares it with the
    // next frame's.
    inputChannels_ = frame->ch_layout.nb_channels;
    return true;
}

double FfmpegDecoder::seek(double seconds) {
    restart();
    const AVStream* stream = format_->streams[streamIndex_];
    const std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // From seconds through microseconds to the stream's units: 2.5 s at a time base of 1/1000 is
    // 2500, added to the stream's start.
    const std::int64_t target =
        start + av_rescale_q(static_cast<std::int64_t>(seconds * AV_TIME_BASE), AV_TIME_BASE_Q,
                             stream->time_base);
    if (av_seek_frame(format_.get(), streamIndex_, target, AVSEEK_FLAG_BACKWARD) < 0) {
        // Cannot seek there: decode from the start and drop what comes before the target.
        if (av_seek_frame(format_.get(), streamIndex_, start, AVSEEK_FLAG_BACKWARD) < 0)
            avio_seek(format_->pb, 0, SEEK_SET);
        nextFrameTime_ = 0.0;
    } else {
        // Frames without timestamps are taken to begin at the target, so none of them is dropped.
        // After the fallback above they count from 0 instead and are skipped up to it.
        nextFrameTime_ = seconds;
    }
    skipUntil_ = seconds;
    return seconds;
}
