// Play lengths as the playlist shows them: seconds to "m:ss" (or "h:mm:ss") and back.
#pragma once

#include <QString>

#include <optional>

// "0:00", "3:07", "59:59", "1:00:00". A negative length (unknown) gives the empty text.
QString timeText(long seconds);

// Reads "m:ss", "mm:ss", "h:mm:ss" or a plain number of seconds; nothing for anything else.
std::optional<long> secondsFromTimeText(const QString& text);
