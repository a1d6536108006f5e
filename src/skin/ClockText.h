// The time as the player shows it: "mm:ss" text and the four digits drawn for it, elapsed or
// left of the track.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct TimeText {
    // Minutes and seconds, at least two digits each; empty when the seconds are no number.
    QString text;
    // The four digits to draw (minusDigit for a minus sign); none when the elapsed time is
    // negative or the text is empty.
    std::optional<std::array<int16_t, 4>> digits;
};

// The minus sign's place on a digit sheet that has one: after the ten digits and the blank.
inline constexpr int16_t minusDigit = 11;

// The time of a number of seconds given as text, taken down to whole seconds.
TimeText FormatTime(const QString& seconds);

// What is left of a track of `duration` seconds at `position`, counted down: "-m:ss" with the
// minus in the minute-tens place while the minutes fit in one digit. Ten minutes or more show
// both minute digits and no minus, as a minus in their place would show a wrong time; from 100
// minutes on the digits stay at 99:59. Nothing is left past the end.
TimeText RemainingTime(long position, long duration);
