/*
 * Gathers the bit rate, frequency and channel texts for a loaded file, either all from its MPEG
 * header or all from the decoder's facts.
 */
#include "skin/StreamInfo.h"

#include "companion/Companion.h"
#include "companion/PlaybackEngine.h"

namespace {
// Matches the header's mode text exactly, case included; any other text gives Unknown.
StreamInfo::Channels channelsOfMode(const QString& mode) {
    if (mode == QLatin1String("Stereo") || mode == QLatin1String("Joint Stereo"))
        return StreamInfo::Channels::Stereo;
    if (mode == QLatin1String("Dual Channel") || mode == QLatin1String("Mono"))
        return StreamInfo::Channels::Mono;
    return StreamInfo::Channels::Unknown;
}

StreamInfo::Channels channelsOfCount(int channels) {
    if (channels == 1)
        return StreamInfo::Channels::Mono;
    return channels > 1 ? StreamInfo::Channels::Stereo : StreamInfo::Channels::Unknown;
}
} // namespace

StreamInfo readStreamInfo(clsMP3info& header, const StreamFacts& decoded, const QString& path) {
    // The name must be set before the header is read, and the validity test concerns that reading.
    header.setFileName(path);
    header.GetHeader();
    if (header.ValidHeader())
        return {bitrateText(header.Bitrate().toLong()), frequencyText(header.Frequency().toLong()),
                channelsOfMode(header.mode())};
    return {bitrateText(decoded.kilobitsPerSecond), frequencyText(decoded.samplesPerSecond),
            channelsOfCount(decoded.channels)};
}

QString bitrateText(long kilobits) {
    if (kilobits <= 0)
        return {};
    if (kilobits < 1000)
        return QString::number(kilobits);
    // The digit after the k is cut, not rounded: 1999 gives 1999 / 100 % 10 = 9, so "1k9". From
    // 10000 up there is no room for it.
    if (kilobits < 10000)
        return QStringLiteral("%1k%2").arg(kilobits / 1000).arg(kilobits / 100 % 10);
    if (kilobits < 100000)
        return QStringLiteral("%1k").arg(kilobits / 1000);
    return {};
}

QString frequencyText(long hertz) {
    return hertz > 0 ? QString::number(hertz).left(2) : QString();
}
