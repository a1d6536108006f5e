// The elapsed time as the player shows it: "mm:ss" text and the four digits drawn for it.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct TimeText {
    // Minutes and seconds, at least two digits each; empty when the seconds are no number.
    QString text;
    // The four digits to draw; none when the text has a minus sign or is empty.
    std::optional<std::array<int16_t, 4>> digits;
};

// The time of a number of seconds given as text, taken down to whole seconds.
TimeText FormatTime(const QString& seconds);
