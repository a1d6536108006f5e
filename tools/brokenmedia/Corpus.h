// The valid files the corpus is made from, and the groups of cases written from them.
#pragma once

#include "CorpusFolder.h"
#include "MediaLayout.h"

#include <QByteArray>
#include <QString>

namespace brokenmedia {

struct BaseFile {
    QString stem;   // begins the name of every case made from it
    QString suffix; // its extension
    Format format;
    QString what; // what it is, for the manifest
    QByteArray bytes;
};

struct BaseFiles {
    BaseFile xingMp3;
    BaseFile cbrMp3;
    BaseFile id3Mp3;
    BaseFile wav;
    BaseFile wma;
    BaseFile midi;
};

// The file as it is, then cut inside its first header, right after it, in the middle and one
// byte short; zero bytes of its size; random bytes behind its first header.
void writeDamagedCopies(CorpusFolder& folder, const BaseFile& base);
// One file of zero bytes for each extension.
void writeEmptyFiles(CorpusFolder& folder);
// Size fields that claim far more than the file holds, and MIDI headers with impossible values.
void writeAbsurdSizes(CorpusFolder& folder, const BaseFiles& bases);
// Files of a gigabyte, sparse so that they take no disk space: MIDI and MP3 files padded with
// zero bytes, and nothing but zero bytes named like an MP3.
void writeHugeFiles(CorpusFolder& folder, const BaseFiles& bases);
// Audio under another format's extension, text named like a song, a pipe and a folder named
// like songs, and a file nobody may read.
void writeOddNames(CorpusFolder& folder, const BaseFiles& bases);

} // namespace brokenmedia
