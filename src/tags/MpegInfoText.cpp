/*
 * Reads one file's MPEG header through an object the caller lends and joins its facts into two
 * texts, or gives a single message when the header is not valid.
 */
#include "tags/MpegInfoText.h"

#include "companion/Companion.h"

#include <QStringList>

namespace {
// One fact a line, CR LF between them.
const QString LineBreak = QStringLiteral("\r\n");
} // namespace

MpegInfoText ReadMpegInfo(clsMP3info& header, const QString& path) {
    header.setFileName(path);
    header.GetHeader();
    // A file without a valid header is an ordinary result and raises nothing here: the message
    // goes left and the right text stays empty.
    if (!header.ValidHeader())
        return {QStringLiteral("No valid header. Could not retrieve MPEG information."), {}};
    const QStringList left{header.id(),
                           QStringLiteral("Frequency: ") + header.Frequency() +
                               QStringLiteral(" Hz"),
                           QStringLiteral("Bitrate: ") + header.Bitrate() + QStringLiteral(" Kbps"),
                           QStringLiteral("Channel mode: ") + header.mode(),
                           header.filesize(),
                           header.length(),
                           header.frames()};
    const QStringList right{header.Padded(),   header.PrivateBit(), header.Copyrighted(),
                            header.Original(), header.Emphasis(),   header.ProtectionChecksum(),
                            header.ModeExt()};
    return {left.join(LineBreak), right.join(LineBreak)};
}
