// Opening a file for playing: the decoder its content calls for, whatever its extension says.
// Called for the file a Play starts and, on the decoding thread, for the file that follows it.
#pragma once

#include "SampleSource.h"

#include <QString>

#include <memory>

// Throws CompanionError when the file is missing, not a regular file, or holds no sound.
std::unique_ptr<SampleSource> openSource(const QString& path, int outputRate);
