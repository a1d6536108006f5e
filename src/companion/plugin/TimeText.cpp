#include "TimeText.h"

#include <QRegularExpression>

#include <limits>

QString timeText(long seconds) {
    if (seconds < 0)
        return {};
    const long hours = seconds / 3600;
    const long minutes = seconds / 60 % 60;
    const long rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

namespace {
// A part of a time text as a number; 0 for a part that is not there, nothing for one too long
// for a long.
std::optional<long> part(const QRegularExpressionMatch& match, int n) {
    if (!match.hasCaptured(n))
        return 0;
    bool read = false;
    const long value = match.captured(n).toLong(&read);
    return read ? std::optional<long>(value) : std::nullopt;
}
} // namespace

std::optional<long> secondsFromTimeText(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^(?:(?:(\d+):)?(\d{1,2}):)?(\d+)$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<long> hours = part(match, 1);
    const std::optional<long> minutes = part(match, 2);
    const std::optional<long> seconds = part(match, 3);
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    if (match.hasCaptured(2) && (*seconds > 59 || match.captured(3).size() != 2))
        return std::nullopt;
    if (match.hasCaptured(1) && *minutes > 59)
        return std::nullopt;
    // A length a long cannot hold is no length.
    if (*hours > (std::numeric_limits<long>::max() - *minutes * 60 - *seconds) / 3600)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}
