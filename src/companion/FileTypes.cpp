/*
 * Holds one table of file types, built on first use, and derives the other answers from it: a view
 * of the whole, a lookup by number, and the audio extensions and name patterns. A type added to
 * the table reaches them all, and its row sets its place in each list.
 */
#include "companion/FileTypes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
using Kind = FileType::Kind;

FileType audio(const char* extension, int16_t number, QStringList mimeTypes) {
    return {QString::fromLatin1(extension), Kind::Audio, number, std::move(mimeTypes)};
}

FileType playlist(const char* extension, int16_t number, QStringList mimeTypes) {
    return {QString::fromLatin1(extension), Kind::Playlist, number, std::move(mimeTypes)};
}

// Only what the engine plays: FFmpeg decodes all but MIDI, which the synthesizer plays.
const std::array<FileType, 15>& table() {
    // The array's size is part of its type, so a new row needs the count raised here and in the
    // return type. Being static, it outlives the span and pointers handed out.
    static const std::array<FileType, 15> types = {
        audio("mp3", 1, {"audio/mpeg"}),
        audio("wav", 2, {"audio/x-wav", "audio/wav"}),
        audio("wma", 3, {"audio/x-ms-wma"}),
        audio("mid", 4, {"audio/midi", "audio/x-midi"}),
        audio("midi", 5, {"audio/midi", "audio/x-midi"}),
        playlist("m3u", 6, {"audio/x-mpegurl", "audio/mpegurl"}),
        playlist("pls", 7, {"audio/x-scpls"}),
        audio("flac", 9, {"audio/flac", "audio/x-flac"}),
        audio("ogg", 10, {"audio/x-vorbis+ogg", "audio/ogg"}),
        audio("oga", 11, {"audio/ogg", "audio/x-vorbis+ogg"}),
        audio("opus", 12, {"audio/x-opus+ogg", "audio/ogg"}),
        audio("m4a", 13, {"audio/mp4", "audio/x-m4a"}),
        audio("aac", 14, {"audio/aac", "audio/x-aac"}),
        audio("aif", 15, {"audio/x-aiff", "audio/aiff"}),
        audio("aiff", 16, {"audio/x-aiff", "audio/aiff"}),
    };
    return types;
}
} // namespace

std::span<const FileType> fileTypes() {
    return table();
}

const FileType* fileTypeNumbered(int16_t number) {
    // The numbers skip 8, so the search compares the number field instead of indexing: 9 finds
    // flac, which is the eighth row.
    const auto found = std::ranges::find(table(), number, &FileType::number);
    return found == table().end() ? nullptr : &*found;
}

QStringList audioExtensions() {
    QStringList extensions;
    for (const FileType& type : table()) {
        if (type.kind == Kind::Audio)
            extensions << type.extension;
    }
    return extensions;
}

QStringList audioNamePatterns() {
    QStringList patterns;
    for (const QString& extension : audioExtensions())
        patterns << QStringLiteral("*.") + extension;
    return patterns;
}
