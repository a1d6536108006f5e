/*
 * Values and their texts are converted strictly: text that does not fit gives nothing instead of a
 * default.
 */
#include "settings/SettingText.h"

namespace settingtext {

QString booleanText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<bool> booleanFromText(const QString& text) {
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

std::optional<int> choiceFromText(const QString& text, int last) {
    bool ok = false;
    // With `last` 3, " 2 " gives 2, while "4", "-1" and "2x" give nothing.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > last)
        return std::nullopt;
    return value;
}

} // namespace settingtext
