#include "MpegAudioInfo.h"

#include "ContainerSignature.h"

#include "companion/Companion.h"

#include <QFile>

#include <mpg123.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Junk before the first frame that is skipped at most (an ID3 version 2 tag does not count).
constexpr long resyncLimit = 1 << 20;

struct Mpg123Deleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Mpg123Handle = std::unique_ptr<mpg123_handle, Mpg123Deleter>;

// A decoder with a file open; closing the file leaves the decoder for the next one.
struct Mpg123Closer {
    void operator()(mpg123_handle* handle) const { mpg123_close(handle); }
};
using OpenDecoder = std::unique_ptr<mpg123_handle, Mpg123Closer>;

// An open file, closed with its owner.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// The file as the decoder reads it: a block at a time, where the decoder's own reads take a
// frame header or a frame body each and so cost a system call apiece.
class BlockReader {
public:
    BlockReader(int fd, int64_t size) : fd_(fd), size_(size) {}

    // Like read(2): what the block holds from the position on, refilled when it holds none.
    ssize_t read(void* to, size_t count) {
        if (!holds(position_) && !fill())
            return -1;
        const size_t held = size_t(blockStart_ + blockBytes_ - position_);
        const size_t taken = std::min(count, held);
        std::memcpy(to, block_.get() + (position_ - blockStart_), taken);
        position_ += int64_t(taken);
        return ssize_t(taken);
    }

    // Like lseek(2); the file's end is its size when it was opened.
    off_t seek(off_t offset, int whence) {
        const int64_t base = whence == SEEK_CUR ? position_ : whence == SEEK_END ? size_ : 0;
        if ((whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) || base + offset < 0) {
            errno = EINVAL;
            return -1;
        }
        position_ = base + offset;
        return off_t(position_);
    }

private:
    // The first block holds the frames that give a length in most files; a decoder that
    // reads on through the frames gets ever larger blocks.
    static constexpr size_t firstBlock = 16 * 1024;
    static constexpr size_t largestBlock = 256 * 1024;

    bool holds(int64_t position) const {
        return position >= blockStart_ && position < blockStart_ + blockBytes_;
    }

    // False on a read error; at the end of the file the block is left empty, which reads as 0.
    bool fill() {
        const bool onward = blockBytes_ > 0 && position_ == blockStart_ + blockBytes_;
        const size_t size = onward ? std::min(capacity_ * 2, largestBlock) : capacity_;
        if (!block_ || size != capacity_) {
            block_ = std::make_unique_for_overwrite<unsigned char[]>(size);
            capacity_ = size;
        }
        ssize_t got = 0;
        do
            got = pread(fd_, block_.get(), capacity_, off_t(position_));
        while (got < 0 && errno == EINTR);
        blockStart_ = position_;
        blockBytes_ = std::max<ssize_t>(got, 0);
        return got >= 0;
    }

    int fd_;
    int64_t size_;
    int64_t position_ = 0;
    int64_t blockStart_ = 0;
    int64_t blockBytes_ = 0;
    size_t capacity_ = firstBlock;
    std::unique_ptr<unsigned char[]> block_;
};

ssize_t readBlocks(void* reader, void* to, size_t count) {
    return static_cast<BlockReader*>(reader)->read(to, count);
}

off_t seekBlocks(void* reader, off_t offset, int whence) {
    return static_cast<BlockReader*>(reader)->seek(offset, whence);
}

QByteArray bytesAt(int fd, std::size_t count, off_t offset) {
    QByteArray bytes(static_cast<qsizetype>(count), '\0');
    const ssize_t got = ::pread(fd, bytes.data(), count, offset);
    bytes.truncate(std::max<ssize_t>(got, 0));
    return bytes;
}

// The coded data of another container can hold byte runs that pass for two MPEG frames in a
// row (a long Opus stream does), so a file that begins as one holds no MPEG audio of ours.
bool beginsAsOtherContainer(int fd) {
    const long long tag = id3v2TagSize(bytesAt(fd, 10, 0));
    return isOtherContainer(bytesAt(fd, containerSignatureBytes, static_cast<off_t>(tag)));
}

Mpg123Handle makeDecoder() {
    int error = MPG123_OK;
    Mpg123Handle handle(mpg123_new(nullptr, &error));
    if (!handle)
        throw CompanionError(QStringLiteral("The MPEG decoder could not be created."));
    // The information frame is parsed here, so the library hands it over as a plain frame;
    // nothing is decoded, so no output format matters.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS,
                 MPG123_QUIET | MPG123_IGNORE_INFOFRAME | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle.get(), MPG123_RESYNC_LIMIT, resyncLimit, 0);
    if (mpg123_replace_reader_handle(handle.get(), readBlocks, seekBlocks, nullptr) != MPG123_OK)
        throw CompanionError(QStringLiteral("The MPEG decoder does not take a reader."));
    return handle;
}

// Each thread keeps one decoder: making one builds its tables anew, which costs more than
// reading the first frames of a file. Closing a file makes the decoder forget all of it.
OpenDecoder openDecoder(BlockReader& reader) {
    thread_local const Mpg123Handle decoder = makeDecoder();
    OpenDecoder opened(decoder.get()); // closed as well when the opening fails half-way
    if (mpg123_open_handle(decoder.get(), &reader) != MPG123_OK)
        return {};
    return opened;
}

bool nextFrame(mpg123_handle* handle) {
    const int result = mpg123_framebyframe_next(handle);
    return result == MPG123_OK || result == MPG123_NEW_FORMAT;
}

uint32_t bigEndian32(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 |
           uint32_t(bytes[3]);
}

struct FrameCountHeader {
    MpegAudioInfo::LengthSource source;
    int64_t frames;
};

// A Xing or Info header sits after the side information; a VBRI header 32 bytes after the
// frame header. `body` is the frame less its 4-byte header.
std::optional<FrameCountHeader> frameCountHeader(const mpg123_frameinfo2& frame,
                                                 const unsigned char* body, size_t size) {
    const bool mono = frame.mode == MPG123_M_MONO;
    const size_t sideInfo = frame.version == MPG123_1_0 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    for (const size_t offset : {sideInfo, sideInfo + 2}) { // some encoders count a CRC
        if (frame.layer != 3 || offset + 12 > size)
            continue;
        const unsigned char* tag = body + offset;
        const bool xing = std::memcmp(tag, "Xing", 4) == 0;
        if (!xing && std::memcmp(tag, "Info", 4) != 0)
            continue;
        if ((bigEndian32(tag + 4) & 1) == 0) // no frame count in this header
            return std::nullopt;
        using Source = MpegAudioInfo::LengthSource;
        return FrameCountHeader{xing ? Source::XingHeader : Source::InfoHeader,
                                bigEndian32(tag + 8)};
    }
    constexpr size_t vbriOffset = 32;
    if (size >= vbriOffset + 18 && std::memcmp(body + vbriOffset, "VBRI", 4) == 0)
        return FrameCountHeader{MpegAudioInfo::LengthSource::VbriHeader,
                                bigEndian32(body + vbriOffset + 14)};
    return std::nullopt;
}

MpegAudioInfo::Version versionOf(int version) {
    switch (version) {
    case MPG123_2_0:
        return MpegAudioInfo::Version::Mpeg2;
    case MPG123_2_5:
        return MpegAudioInfo::Version::Mpeg25;
    default:
        return MpegAudioInfo::Version::Mpeg1;
    }
}

MpegAudioInfo::Mode modeOf(int mode) {
    switch (mode) {
    case MPG123_M_JOINT:
        return MpegAudioInfo::Mode::JointStereo;
    case MPG123_M_DUAL:
        return MpegAudioInfo::Mode::DualChannel;
    case MPG123_M_MONO:
        return MpegAudioInfo::Mode::Mono;
    default:
        return MpegAudioInfo::Mode::Stereo;
    }
}

// The header facts of the frame the decoder parsed last.
void takeHeaderFacts(mpg123_handle* handle, MpegAudioInfo& info) {
    mpg123_frameinfo2 frame{};
    mpg123_info2(handle, &frame);
    unsigned long header = 0;
    mpg123_framedata(handle, &header, nullptr, nullptr);
    info.version = versionOf(frame.version);
    info.layer = frame.layer;
    info.bitrate = frame.bitrate;
    info.frequency = frame.rate;
    info.mode = modeOf(frame.mode);
    info.modeExtension = frame.mode_ext;
    info.padded = (header >> 9) & 1;
    info.privateBit = frame.flags & MPG123_PRIVATE;
    info.copyrighted = frame.flags & MPG123_COPYRIGHT;
    info.original = frame.flags & MPG123_ORIGINAL;
    info.emphasis = frame.emphasis;
    info.protectedByCrc = frame.flags & MPG123_CRC;
    info.firstFrameOffset = mpg123_framepos(handle);
}

// True when the next `frames` frames all have the bit rate of the one parsed last, as in a
// file of constant bit rate; the decoder is left further on.
bool constantBitrateAhead(mpg123_handle* handle, int frames) {
    mpg123_frameinfo2 frame{};
    mpg123_info2(handle, &frame);
    const int bitrate = frame.bitrate;
    for (int i = 0; i < frames && nextFrame(handle); ++i) {
        mpg123_info2(handle, &frame);
        if (frame.bitrate != bitrate)
            return false;
    }
    return true;
}

// Frames of constant bit rate that make a file count as such for an estimate.
constexpr int framesForEstimate = 64;

// Opens the regular file at `path` for reading and tells its facts; throws when it cannot.
// Only a regular file is opened: opening a pipe would wait for a writer.
FileDescriptor openRegularFile(const QString& path, struct stat& facts) {
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &facts) != 0 || !S_ISREG(facts.st_mode))
        throw CompanionError(QStringLiteral("Cannot open \"%1\".").arg(path));
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw CompanionError(QStringLiteral("Cannot open \"%1\".").arg(path));
    return FileDescriptor(fd);
}

} // namespace

bool holdsMpegAudio(const QString& path) {
    struct stat facts {};
    const FileDescriptor file = openRegularFile(path, facts);
    if (beginsAsOtherContainer(file.get()))
        return false;
    BlockReader reader(file.get(), facts.st_size);
    const OpenDecoder handle = openDecoder(reader);
    return handle && nextFrame(handle.get());
}

std::optional<MpegAudioInfo> readMpegAudioInfo(const QString& path, MpegLengthBy lengthBy) {
    struct stat facts {};
    const FileDescriptor file = openRegularFile(path, facts);
    if (beginsAsOtherContainer(file.get()))
        return std::nullopt;
    BlockReader reader(file.get(), facts.st_size);
    const OpenDecoder handle = openDecoder(reader);
    if (!handle || !nextFrame(handle.get()))
        return std::nullopt;

    MpegAudioInfo info;
    info.fileSize = facts.st_size;
    takeHeaderFacts(handle.get(), info);
    mpg123_frameinfo2 first{};
    mpg123_info2(handle.get(), &first);
    unsigned char* body = nullptr;
    size_t bodySize = 0;
    mpg123_framedata(handle.get(), nullptr, &body, &bodySize);
    const int samplesPerFrame = mpg123_spf(handle.get());

    if (const auto counted = frameCountHeader(first, body, bodySize)) {
        info.lengthSource = counted->source;
        info.frames = counted->frames;
        // The information frame carries no audio: show the first frame that does.
        if (nextFrame(handle.get()))
            takeHeaderFacts(handle.get(), info);
    } else if (lengthBy == MpegLengthBy::Estimate &&
               constantBitrateAhead(handle.get(), framesForEstimate) &&
               mpg123_framelength(handle.get()) > 0) {
        // The library reckons the frames from the file size less its tags.
        info.lengthSource = MpegAudioInfo::LengthSource::Estimate;
        info.frames = mpg123_framelength(handle.get());
    } else {
        if (mpg123_scan(handle.get()) != MPG123_OK)
            return std::nullopt;
        info.lengthSource = MpegAudioInfo::LengthSource::FrameCount;
        info.frames = std::max<int64_t>(mpg123_framelength(handle.get()), 0);
    }
    if (info.frequency > 0 && samplesPerFrame > 0)
        info.seconds = double(info.frames) * samplesPerFrame / double(info.frequency);
    return info;
}
