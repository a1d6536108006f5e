/*
 * Turns a time into the clock's text and the four digits drawn for it. FormatTime takes seconds as
 * text and gives an empty result when they cannot be read; RemainingTime counts down from two
 * whole numbers and always gives digits. For example, 125 seconds elapsed give "02:05", and 125
 * left give "-2:05".
 */
#include "skin/ClockText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Whole seconds, taken down toward minus infinity; nothing for text that is no number or
// does not fit 32 bits.
std::optional<int32_t> wholeSeconds(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double down = std::floor(value);
    // Checked before the cast, because converting a double outside the range of int32_t is
    // undefined.
    if (down < std::numeric_limits<int32_t>::min() || down > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(down);
}

// At least two digits, a minus sign before them: 5 gives 05, -1 gives -01.
QString twoDigits(int32_t value) {
    // Widened first, since the lowest int32_t has no positive counterpart in 32 bits.
    const QString digits = QString::number(std::abs(int64_t(value))).rightJustified(2, u'0');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

std::optional<int16_t> digitOf(QChar c) {
    if (c < u'0' || c > u'9')
        return std::nullopt;
    return int16_t(c.unicode() - u'0');
}

} // namespace

TimeText FormatTime(const QString& seconds) {
    const std::optional<int32_t> v = wholeSeconds(seconds);
    if (!v)
        return {};
    const QString m = twoDigits(*v / 60);
    // Division goes toward zero, so -61 gives minute -1 and remainder -1; the remainder is shown
    // as 0, and the text is "-01:00" without digits.
    const int32_t remainder = *v % 60;
    const QString s = twoDigits(remainder < 0 ? 0 : remainder);
    TimeText time{m + u':' + s, std::nullopt};
    const auto a = digitOf(m.front());
    const auto b = digitOf(m.back());
    const auto c = digitOf(s.front());
    const auto d = digitOf(s.back());
    // A minus sign is no digit: nothing is drawn then.
    if (a && b && c && d)
        time.digits = {*a, *b, *c, *d};
    return time;
}

TimeText RemainingTime(long position, long duration) {
    const int64_t left = std::max<int64_t>(0, int64_t(duration) - int64_t(position));
    const int64_t minutes = std::min<int64_t>(left / 60, 99);
    // When the minutes are capped, the seconds are held at 59: 6125 left is 102 minutes and shows
    // as 99:59.
    const auto seconds = int16_t(minutes == left / 60 ? left % 60 : 59);
    const auto tens = int16_t(seconds / 10);
    const auto units = int16_t(seconds % 10);
    if (minutes < 10)
        return {QStringLiteral("-%1:%2%3").arg(minutes).arg(tens).arg(units),
                std::array<int16_t, 4>{minusDigit, int16_t(minutes), tens, units}};
    return {QStringLiteral("%1:%2%3").arg(minutes).arg(tens).arg(units),
            std::array<int16_t, 4>{int16_t(minutes / 10), int16_t(minutes % 10), tens, units}};
}
