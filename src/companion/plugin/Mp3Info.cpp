/*
 * Puts the header facts of an MPEG file into display texts and finds playing times for several
 * kinds of file. The texts share one stored header: a path is set, GetHeader reads the file, and
 * the text methods then describe what was read, or return an empty text when there is nothing.
 * Playing times do not touch that state; they take their own path and choose a reader by the file
 * name's suffix.
 */
#include "Mp3Info.h"

#include "ContainerDuration.h"
#include "MidiLength.h"
#include "PluginObjects.h"
#include "TimeText.h"

#include "companion/FailurePolicy.h"

#include <QFileInfo>

#include <cmath>

namespace {

QString yesNo(const QString& label, bool value) {
    return label + (value ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QString versionText(MpegAudioInfo::Version version) {
    switch (version) {
    case MpegAudioInfo::Version::Mpeg2:
        return QStringLiteral("MPEG 2");
    case MpegAudioInfo::Version::Mpeg25:
        return QStringLiteral("MPEG 2.5");
    default:
        return QStringLiteral("MPEG 1");
    }
}

// The empty first entry lets the layer number serve as the index; a number outside 1 to 3 shows as
// "?".
QString layerText(int layer) {
    static const char* const numerals[] = {"", "I", "II", "III"};
    return QLatin1String(layer >= 1 && layer <= 3 ? numerals[layer] : "?");
}

QString modeText(MpegAudioInfo::Mode mode) {
    switch (mode) {
    case MpegAudioInfo::Mode::JointStereo:
        return QStringLiteral("Joint Stereo");
    case MpegAudioInfo::Mode::DualChannel:
        return QStringLiteral("Dual Channel");
    case MpegAudioInfo::Mode::Mono:
        return QStringLiteral("Mono");
    default:
        return QStringLiteral("Stereo");
    }
}

// Any value other than 1 and 3, such as the reserved 2, reads as "None".
QString emphasisText(int emphasis) {
    switch (emphasis) {
    case 1:
        return QStringLiteral("50/15 ms");
    case 3:
        return QStringLiteral("CCITT J.17");
    default:
        return QStringLiteral("None");
    }
}

// The mode extension only means something in joint stereo: layer III switches its two
// stereo codings, layers I and II choose the first band coded as intensity stereo.
QString modeExtensionText(const MpegAudioInfo& info) {
    if (info.mode != MpegAudioInfo::Mode::JointStereo)
        return QStringLiteral("None");
    // Bit 2 stands for MS stereo and bit 1 for intensity stereo, so an extension of 2 gives "MS
    // stereo on, intensity stereo off".
    if (info.layer == 3)
        return QStringLiteral("MS stereo %1, intensity stereo %2")
            .arg(info.modeExtension & 2 ? QStringLiteral("on") : QStringLiteral("off"),
                 info.modeExtension & 1 ? QStringLiteral("on") : QStringLiteral("off"));
    // Extensions 0 to 3 give first bands 4, 8, 12 and 16; the mask keeps the value to two bits.
    return QStringLiteral("Bands %1 to 31").arg(4 + 4 * (info.modeExtension & 3));
}

// Expects the suffix in lower case and without its dot, as playingSeconds prepares it; the same
// goes for isMidiName.
bool isMpegName(const QString& suffix) {
    return suffix == u"mp3" || suffix == u"mp2" || suffix == u"mp1" || suffix == u"mpga";
}

bool isMidiName(const QString& suffix) {
    return suffix == u"mid" || suffix == u"midi" || suffix == u"rmi" || suffix == u"kar";
}

} // namespace

// Stores the path only: the texts go on describing the file read before until GetHeader is called.
void Mp3Info::setFileName(const QString& path) {
    fileName_ = path;
}

void Mp3Info::GetHeader() {
    // Reading throws when the file cannot be opened, and the error goes on to the caller. Clearing
    // first keeps the previous file's facts from showing as this one's.
    info_.reset();
    info_ = readMpegAudioInfo(fileName_);
}

// False before the first GetHeader, after one that threw, and when the file holds no MPEG audio.
bool Mp3Info::ValidHeader() const {
    return info_.has_value();
}

// The bare number in kbit/s, without label or unit; Frequency likewise gives bare Hz.
QString Mp3Info::Bitrate() const {
    return fact([](const MpegAudioInfo& info) { return QString::number(info.bitrate); });
}

QString Mp3Info::Frequency() const {
    return fact([](const MpegAudioInfo& info) { return QString::number(info.frequency); });
}

QString Mp3Info::mode() const {
    return fact([](const MpegAudioInfo& info) { return modeText(info.mode); });
}

// Joins both parts into a text such as "MPEG 1 Layer III".
QString Mp3Info::id() const {
    return fact([](const MpegAudioInfo& info) {
        return versionText(info.version) + QStringLiteral(" Layer ") + layerText(info.layer);
    });
}

QString Mp3Info::filesize() const {
    return fact([](const MpegAudioInfo& info) {
        return QStringLiteral("File size: %1 bytes").arg(info.fileSize);
    });
}

QString Mp3Info::length() const {
    return fact([](const MpegAudioInfo& info) {
        // Rounds to the nearest whole second, halves upward: 214.5 shows as 215.
        return QStringLiteral("Length: %1 seconds").arg(std::lround(info.seconds));
    });
}

QString Mp3Info::frames() const {
    return fact(
        [](const MpegAudioInfo& info) { return QStringLiteral("Frames: %1").arg(info.frames); });
}

QString Mp3Info::Padded() const {
    return fact(
        [](const MpegAudioInfo& info) { return yesNo(QStringLiteral("Padded: "), info.padded); });
}

QString Mp3Info::PrivateBit() const {
    return fact([](const MpegAudioInfo& info) {
        return yesNo(QStringLiteral("Private bit: "), info.privateBit);
    });
}

QString Mp3Info::Copyrighted() const {
    return fact([](const MpegAudioInfo& info) {
        return yesNo(QStringLiteral("Copyrighted: "), info.copyrighted);
    });
}

QString Mp3Info::Original() const {
    return fact([](const MpegAudioInfo& info) {
        return yesNo(QStringLiteral("Original: "), info.original);
    });
}

QString Mp3Info::Emphasis() const {
    return fact([](const MpegAudioInfo& info) {
        return QStringLiteral("Emphasis: ") + emphasisText(info.emphasis);
    });
}

QString Mp3Info::ProtectionChecksum() const {
    return fact([](const MpegAudioInfo& info) {
        return yesNo(QStringLiteral("CRC: "), info.protectedByCrc);
    });
}

QString Mp3Info::ModeExt() const {
    return fact([](const MpegAudioInfo& info) {
        return QStringLiteral("Mode extension: ") + modeExtensionText(info);
    });
}

// Works from the given path, not the one set by setFileName, so it needs no GetHeader. The time is
// rounded to whole seconds before it becomes text; an unknown time gives an empty text.
QString Mp3Info::gettime(QString& path, bool /*flag*/) {
    const std::optional<double> seconds = playingSeconds(path);
    return seconds ? timeText(std::lround(*seconds)) : QString();
}

// The suffix, what follows the last dot, only decides which reader comes first. It is put in lower
// case so that "SONG.MP3" counts as MPEG too.
std::optional<double> playingSeconds(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (isMpegName(suffix)) {
        // The MPEG reader opens regular files only, so it makes the check below itself.
        try {
            // Estimating spares a read of the whole file when the first frames share one bit rate,
            // whereas GetHeader uses the default and counts.
            if (const auto info = readMpegAudioInfo(path, MpegLengthBy::Estimate))
                return info->seconds;
        } catch (const CompanionError& error) {
            // A file that cannot be opened is traced and reported as having no time, so this error
            // does not reach the caller.
            failure::trace("no playing time", error, failure::Site::here());
            return std::nullopt;
        }
        // Reached when the file opened but gave no MPEG audio, for instance another container
        // under an MPEG name.
        return containerSeconds(path);
    }
    if (!QFileInfo(path).isFile()) // a folder, a pipe or nothing at all
        return std::nullopt;
    if (isMidiName(suffix))
        return midiFileSeconds(path);
    return containerSeconds(path);
}

// The new object holds no path and no header: setFileName and then GetHeader must come before its
// texts say anything.
std::unique_ptr<clsMP3info> makeMP3info() {
    return std::make_unique<Mp3Info>();
}
