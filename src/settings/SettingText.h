// The texts of the settings file's values that live in objects of their own (the equalizer's,
// the visualizer's): switches, and small numbers that name a choice.
#pragma once

#include <QString>

#include <optional>

namespace settingtext {

QString booleanText(bool value);
// "true" and "false" exactly, as every other switch of the file.
std::optional<bool> booleanFromText(const QString& text);
// A whole number from 0 to `last`.
std::optional<int> choiceFromText(const QString& text, int last);

// Hands a value that was read to `set`; answers whether there was one.
template <class T, class Set> bool takeIfRead(const std::optional<T>& read, Set set) {
    if (read)
        set(*read);
    return read.has_value();
}

} // namespace settingtext
