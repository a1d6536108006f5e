// The pattern rule of the playlist's search and of removing doubles: the input, as UTF-8, is
// a pattern and a title separated by the first line break.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "companion/FailurePolicy.h"
#include "playlist/TitlePattern.h"

namespace {

using fuzzing::check;

// The pattern that matches exactly `text`: each wildcard character stands alone in a list.
QString literalPattern(const QString& text) {
    QString pattern;
    for (const QChar c : text) {
        if (c == u'?' || c == u'*' || c == u'#' || c == u'[')
            pattern += QStringLiteral("[") + c + u']';
        else
            pattern += c;
    }
    return pattern;
}

bool matches(const QString& text, const QString& pattern) {
    try {
        return matchesPattern(text, pattern);
    } catch (const StepFailed&) {
        return false; // no pattern: nothing matches it
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(fuzzing::inputBytes(data, size));
    const qsizetype split = input.indexOf(u'\n');
    const QString pattern = split < 0 ? input : input.left(split);
    const QString text = split < 0 ? QString() : input.mid(split + 1);

    check(matches(text, literalPattern(text)), "a title does not match its literal pattern");
    if (matches(text, pattern)) {
        check(matches(text + QStringLiteral("tail"), pattern + u'*'),
              "a trailing * does not take what follows a match");
        check(matches(QStringLiteral("head") + text, u'*' + pattern),
              "a leading * does not take what precedes a match");
    }
    return 0;
}
