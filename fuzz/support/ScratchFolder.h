// A private folder that lives as long as the fuzz target, where each input is written as the
// file that the code under test reads. Files keep fixed names and are overwritten each run.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// The folder, made on first use.
QString scratchFolder();

// Writes `bytes` to `name` in the scratch folder (sub-folders are made) and returns its path.
// A write that fails ends the run: the target would test nothing.
QString writeScratchFile(const QString& name, const QByteArray& bytes);

// The bytes of one input, without copying them.
QByteArray inputBytes(const uint8_t* data, size_t size);

} // namespace fuzzing
