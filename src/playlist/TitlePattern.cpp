/*
 * Tests whether a whole text fits a wildcard pattern, with letter case counting. A pattern without
 * special characters is compared directly. Any other is first cut into tokens, which are then
 * walked along the text, going back to the last "*" on a mismatch. Because the pattern is read
 * completely before matching starts, a malformed list throws StepFailed whatever the text is.
 */
#include "playlist/TitlePattern.h"

#include "companion/FailurePolicy.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

struct Token {
    enum Kind { Literal, AnyOne, Digit, Set, AnyRun } kind = Literal;
    char16_t literal = 0;
    bool negated = false;
    // Inclusive bounds; a single character is stored as a range from itself to itself.
    std::vector<std::pair<char16_t, char16_t>> ranges;

    bool matches(char16_t c) const {
        switch (kind) {
        case Literal:
            return c == literal;
        case AnyOne:
            return true;
        case Digit:
            return c >= u'0' && c <= u'9';
        case Set: {
            bool inList = false;
            for (const auto& [low, high] : ranges)
                inList = inList || (c >= low && c <= high);
            return inList != negated;
        }
        // A run has no single character to test; matchesPattern handles it before calling this.
        case AnyRun:
            break;
        }
        return false;
    }
};

// Reads "[...]" from `pattern` at `at` (just past the "["); leaves `at` past the "]".
// An empty list matches no character at all and so yields no token.
std::optional<Token> readSet(QStringView pattern, qsizetype& at) {
    Token token;
    token.kind = Token::Set;
    if (at < pattern.size() && pattern[at] == u'!') {
        token.negated = true;
        ++at;
    }
    // The first "]" closes the list, so "]" cannot be a member of it.
    const qsizetype close = pattern.indexOf(u']', at);
    if (close < 0)
        throw StepFailed();
    const QStringView list = pattern.sliced(at, close - at);
    at = close + 1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const char16_t low = list[i].unicode();
        // A "-" makes a range when it has a character on both sides: "a-cx" gives a to c and then
        // x. At the start or end of the list it stands for itself.
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            const char16_t high = list[i + 2].unicode();
            if (high < low)
                throw StepFailed();
            token.ranges.emplace_back(low, high);
            i += 2;
        } else {
            token.ranges.emplace_back(low, low);
        }
    }
    // "a[]b" therefore matches "ab", whereas "[!]" stays a token that excludes nothing and takes
    // any one character.
    if (token.ranges.empty() && !token.negated)
        return std::nullopt;
    return token;
}

std::vector<Token> tokens(QStringView pattern) {
    std::vector<Token> result;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const char16_t c = pattern[at++].unicode();
        Token token;
        switch (c) {
        case u'?':
            token.kind = Token::AnyOne;
            break;
        case u'*':
            token.kind = Token::AnyRun;
            break;
        case u'#':
            token.kind = Token::Digit;
            break;
        case u'[':
            if (std::optional<Token> set = readSet(pattern, at))
                result.push_back(std::move(*set));
            // readSet has already moved `at` past the list, and the unused token must not be
            // added.
            continue;
        default:
            token.literal = c;
        }
        result.push_back(std::move(token));
    }
    return result;
}

// "]" is not looked for, as outside a list it is an ordinary character.
bool plain(QStringView pattern) {
    for (QChar c : pattern) {
        if (c == u'?' || c == u'*' || c == u'#' || c == u'[')
            return false;
    }
    return true;
}

} // namespace

// For "abcb" and "*b", the run first takes "a" and "b" fits, but text remains. The run then grows
// over "ab" and "abc" until the last "b" ends both text and pattern.
bool matchesPattern(QStringView text, QStringView pattern) {
    if (plain(pattern))
        return text == pattern;
    const std::vector<Token> pat = tokens(pattern);
    // Each token but "*" takes exactly one character, so a "*" only ever has to give back
    // characters one at a time, from the last "*" seen.
    size_t p = 0;
    qsizetype t = 0;
    std::optional<size_t> runAt;
    qsizetype runFrom = 0;
    while (t < text.size()) {
        if (p < pat.size() && pat[p].kind == Token::AnyRun) {
            runAt = p++;
            runFrom = t;
        } else if (p < pat.size() && pat[p].matches(text[t].unicode())) {
            ++p;
            ++t;
        } else if (runAt) {
            // Lets the last run swallow one more character and retries the tokens after it from
            // there.
            p = *runAt + 1;
            t = ++runFrom;
        } else {
            return false;
        }
    }
    // Runs left at the end match nothing, so "ab*" fits "ab"; any other token left over means the
    // text was too short.
    while (p < pat.size() && pat[p].kind == Token::AnyRun)
        ++p;
    return p == pat.size();
}
