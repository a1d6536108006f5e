// Any file FFmpeg reads (mp3, wav, wma, ...), decoded and resampled to the output's format.
#pragma once

#include "ReadInterrupt.h"
#include "SampleSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

class FfmpegDecoder : public SampleSource {
public:
    // Throws CompanionError when the file holds no decodable audio.
    FfmpegDecoder(const std::string& path, int outputRate);
    ~FfmpegDecoder() override;

    double durationSeconds() const override { return duration_; }
    Facts facts() const override { return facts_; }
    std::size_t read(std::span<float> stereo) override;
    double seek(double seconds) override;
    void interrupt() override { interrupt_.interrupt(); }

private:
    double measureDuration();
    Facts streamFacts() const;
    bool decodeMore();
    bool receiveFrames();
    bool convert(const AVFrame* frame);
    bool openResampler(const AVFrame* frame);
    void restart();

    struct Deleters {
        void operator()(AVFormatContext* p) const;
        void operator()(AVCodecContext* p) const;
        void operator()(AVFrame* p) const;
        void operator()(AVPacket* p) const;
        void operator()(SwrContext* p) const;
    };
    ReadInterrupt interrupt_; // before the context it is put on, so that it outlives it
    std::unique_ptr<AVFormatContext, Deleters> format_;
    std::unique_ptr<AVCodecContext, Deleters> codec_;
    std::unique_ptr<AVFrame, Deleters> frame_;
    std::unique_ptr<AVPacket, Deleters> packet_;
    std::unique_ptr<SwrContext, Deleters> resampler_;
    int streamIndex_ = -1;
    int outputRate_;
    int inputFormat_ = -1; // what the resampler was opened for
    int inputRate_ = 0;
    int inputChannels_ = 0;
    double duration_ = 0.0;
    Facts facts_;
    bool inputDone_ = false;
    bool flushed_ = false;
    double skipUntil_ = 0.0;     // after a seek: frames before this time are dropped
    double nextFrameTime_ = 0.0; // stream time of the next decoded sample, when untimed
    std::vector<float> pending_; // converted, not yet read
    std::size_t pendingOffset_ = 0;
};
