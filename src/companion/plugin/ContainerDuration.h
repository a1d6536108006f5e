// The playing time of a file that FFmpeg reads (wav, wma and the like), from its container.
#pragma once

#include <QString>

#include <optional>

// Seconds as the container states them, reading no more of the file than the container's
// headers unless they leave the length open. Nothing when it is no regular file or FFmpeg
// cannot read it.
std::optional<double> containerSeconds(const QString& path);
