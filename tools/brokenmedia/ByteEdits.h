// Small edits on a file's bytes: cutting, blanking, scrambling, and numbers written into
// header fields in the byte order each format uses.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace brokenmedia {

// The same number of bytes, all zero.
QByteArray allZero(qsizetype size);

// The first `keep` bytes as they are, the rest up to the original size pseudo-random from
// `seed`: the same seed gives the same bytes.
QByteArray randomBehind(const QByteArray& bytes, qsizetype keep, std::uint32_t seed);

// Writes `value` over the bytes at `at`. Throws std::out_of_range past the end.
void putBigEndian(QByteArray& bytes, qsizetype at, std::uint64_t value, int size);
void putLittleEndian(QByteArray& bytes, qsizetype at, std::uint64_t value, int size);
// The 28-bit "syncsafe" size of an ID3 version 2 tag: seven bits in each of four bytes.
void putSyncsafe(QByteArray& bytes, qsizetype at, std::uint32_t value);

} // namespace brokenmedia
