#include "TimeText.h"

#include <QRegularExpression>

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

std::optional<long> secondsFromTimeText(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^(?:(?:(\d+):)?(\d{1,2}):)?(\d+)$)"));
    const auto match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const long hours = match.captured(1).toLong();
    const long minutes = match.captured(2).toLong();
    const long seconds = match.captured(3).toLong();
    if (match.hasCaptured(2) && (seconds > 59 || match.captured(3).size() != 2))
        return std::nullopt;
    if (match.hasCaptured(1) && minutes > 59)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}
