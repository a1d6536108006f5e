// The kinds of file the player opens, in one table: the file dialogs, the folder scan, the
// options page's list and the file associations all read it, so they cannot disagree.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

struct FileType {
    enum class Kind { Audio, Playlist };
    QString extension; // lower case, without the dot
    Kind kind;
    // What clsReg::PublicReg calls the type. 1 to 7 are the types the program began with and
    // keep their numbers; 8 stands for all types at once, so later types count on from 9.
    int16_t number;
    QStringList mimeTypes; // as the shared MIME database names them, aliases included
};

inline constexpr int16_t AllFileTypesNumber = 8;

// Every type, in the order of the options page's list.
std::span<const FileType> fileTypes();
// The type PublicReg knows by `number`; nothing for 8 and for numbers no type has.
const FileType* fileTypeNumbered(int16_t number);

// The extensions of the audio types ("mp3", "wav", ...), in table order.
QStringList audioExtensions();
// The same as name patterns ("*.mp3", ...), as a folder listing takes them.
QStringList audioNamePatterns();
