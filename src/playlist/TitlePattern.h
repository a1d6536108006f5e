// The pattern rule by which titles are compared when doubles are removed and when the list is
// searched as the user types.
#pragma once

#include <QStringView>

// Whether the whole of `text` matches `pattern`, character codes compared exactly. In the
// pattern "?" matches any one character, "*" any run of characters (none too), "#" one digit,
// "[list]" one character of the list ("a-z" in it a range) and "[!list]" one character not in
// it; every other character matches only itself. A pattern with an unclosed "[" or a range
// whose ends are reversed is no pattern: it throws StepFailed.
bool matchesPattern(QStringView text, QStringView pattern);
