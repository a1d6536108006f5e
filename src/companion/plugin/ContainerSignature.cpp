#include "ContainerSignature.h"

namespace {
bool holds(const QByteArray& head, int at, const char* text) {
    return head.mid(at, 4) == QByteArray::fromRawData(text, 4);
}
} // namespace

bool isOtherContainer(const QByteArray& head) {
    if (head.size() < 2)
        return false;
    const auto byte = [&head](int at) { return static_cast<unsigned char>(head[at]); };
    // ADTS shares the MPEG frame sync but has layer bits 00, which no MPEG audio frame has.
    const bool adts = byte(0) == 0xFF && (byte(1) & 0xF6) == 0xF0;
    // The first half of the ASF header object's identifier.
    const bool asf =
        head.startsWith(QByteArray::fromRawData("\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8));
    return adts || asf || holds(head, 0, "OggS") || holds(head, 0, "fLaC") ||
           holds(head, 0, "MThd") || (holds(head, 0, "RIFF") && holds(head, 8, "WAVE")) ||
           (holds(head, 0, "FORM") && (holds(head, 8, "AIFF") || holds(head, 8, "AIFC"))) ||
           holds(head, 4, "ftyp");
}

long long id3v2TagSize(const QByteArray& head) {
    if (head.size() < 10 || !head.startsWith("ID3"))
        return 0;
    long long size = 10;
    for (int i = 6; i < 10; ++i) // four syncsafe bytes, seven bits each
        size += static_cast<long long>(head[i] & 0x7F) << (7 * (9 - i));
    const bool footer = (head[5] & 0x10) != 0;
    return footer ? size + 10 : size;
}
