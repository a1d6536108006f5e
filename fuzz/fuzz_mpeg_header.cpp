// An MPEG audio file's header facts as the tag editor and the playlist's time column read them:
// the input becomes an .mp3 file, read for its first frame and its Xing, Info or VBRI header,
// both by counting frames and by the estimate the playlist uses.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "Mp3Info.h"

#include <cmath>

namespace {

using fuzzing::check;

void checkFacts(const MpegAudioInfo& info, qsizetype fileSize) {
    check(info.fileSize == fileSize, "the file size is wrong");
    check(info.firstFrameOffset >= 0 && info.firstFrameOffset < fileSize,
          "the first frame lies outside the file");
    check(info.frames >= 0, "a negative frame count");
    check(std::isfinite(info.seconds) && info.seconds >= 0, "a length that is no length");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        fuzzing::writeScratchFile(QStringLiteral("input.mp3"), fuzzing::inputBytes(data, size));
    for (const MpegLengthBy by : {MpegLengthBy::Count, MpegLengthBy::Estimate}) {
        if (const auto info = readMpegAudioInfo(path, by))
            checkFacts(*info, qsizetype(size));
    }
    Mp3Info object;
    object.setFileName(path);
    object.GetHeader();
    if (object.ValidHeader()) {
        // Every fact the tag editor shows has a text.
        for (const QString& fact :
             {object.Bitrate(), object.Frequency(), object.mode(), object.id(), object.filesize(),
              object.length(), object.frames(), object.Padded(), object.PrivateBit(),
              object.Copyrighted(), object.Original(), object.Emphasis(),
              object.ProtectionChecksum(), object.ModeExt()})
            check(!fact.isEmpty(), "a header fact without a text");
    }
    QString file = path;
    object.gettime(file, true);
    return 0;
}
