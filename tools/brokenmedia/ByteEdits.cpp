/*
 * Overwrites number fields in place and builds filler bytes for damaged files. The put functions
 * call checkRoom before their first write, so a throw leaves the bytes as they were.
 */
#include "ByteEdits.h"

#include <random>
#include <stdexcept>

namespace brokenmedia {
namespace {

void checkRoom(const QByteArray& bytes, qsizetype at, int size) {
    // A field may end exactly at the end: in 10 bytes, 4 fit at 6 but not at 7.
    if (at < 0 || at + size > bytes.size())
        throw std::out_of_range("a header field lies past the end of the file");
}

} // namespace

QByteArray allZero(qsizetype size) {
    return QByteArray(size, '\0');
}

QByteArray randomBehind(const QByteArray& bytes, qsizetype keep, std::uint32_t seed) {
    QByteArray result = bytes.left(keep);
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    // Does nothing when `keep` covers the whole input, which then comes back unchanged.
    while (result.size() < bytes.size())
        result += static_cast<char>(byte(generator));
    return result;
}

void putBigEndian(QByteArray& bytes, qsizetype at, std::uint64_t value, int size) {
    checkRoom(bytes, at, size);
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * (size - 1 - i))) & 0xFF);
}

void putLittleEndian(QByteArray& bytes, qsizetype at, std::uint64_t value, int size) {
    checkRoom(bytes, at, size);
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 200 is 1 * 128 + 72, so it becomes 00 00 01 48. Bits above the 28th are dropped.
void putSyncsafe(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    checkRoom(bytes, at, 4);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (7 * (3 - i))) & 0x7F);
}

} // namespace brokenmedia
