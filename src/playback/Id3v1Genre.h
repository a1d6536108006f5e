// The genre an ID3v1 tag names, read from the 128 bytes at the end of a file alone: cheap
// enough for the moment a file starts to play.
#pragma once

#include <QString>

// The genre's name ("Rock"); empty when the file has no ID3v1 tag, no genre, or cannot be read.
QString id3v1GenreName(const QString& path);
