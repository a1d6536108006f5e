// Time texts: the input, as UTF-8, is read as a playlist length ("m:ss", "h:mm:ss"), as the
// seconds a playlist file stores, as the jump-to-time box's "mm:ss" and as the seconds the time
// display formats.
#include "support/Check.h"
#include "support/ScratchFolder.h"

#include "ShellFiles.h"
#include "TimeText.h"
#include "skin/ClockText.h"

#include <algorithm>

namespace {

using fuzzing::check;

// The jump-to-time box holds at most 99:59.
constexpr long longestJump = 99 * 60 + 59;

bool isDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void checkLengthText(const QString& text) {
    const std::optional<long> seconds = secondsFromTimeText(text);
    if (isDigits(text.trimmed())) {
        bool fits = false;
        const long number = text.trimmed().toLong(&fits);
        check(fits ? seconds == number : !seconds,
              "a plain number of seconds does not read as that number");
    }
    if (!seconds)
        return;
    check(*seconds >= 0, "a length text reads as a negative length");
    check(secondsFromTimeText(timeText(*seconds)) == seconds,
          "a length does not read back from its own text");
}

void checkStoredSeconds(ShellFiles& files, const QString& text) {
    QString shown;
    try {
        shown = files.gettime(text);
    } catch (const CompanionError&) {
        return; // no number
    }
    const long seconds = text.trimmed().toLong();
    if (seconds >= 0)
        check(secondsFromTimeText(shown) == seconds, "a stored length does not read back");
    else
        check(shown.isEmpty(), "an unknown length shows a text");
}

void checkJumpText(ShellFiles& files, const QString& text) {
    long seconds = 0;
    try {
        seconds = files.ConvertMinSec(text);
    } catch (const CompanionError&) {
        return; // no time
    }
    check(seconds >= 0 && seconds <= longestJump, "a jump time outside 00:00 to 99:59");
    const std::optional<long> asLength = secondsFromTimeText(text);
    check(!asLength || *asLength == seconds, "a time reads differently as a length");
}

// What the time display shows of a number of seconds reads back in the jump-to-time box.
void checkDisplayedTime(ShellFiles& files, const QString& text) {
    const QString shown = FormatTime(text).text;
    if (shown.isEmpty())
        return;
    bool number = false;
    const double seconds = text.trimmed().toDouble(&number);
    check(number, "a time shown for text that is no number");
    if (seconds >= 0 && seconds < longestJump + 1)
        check(files.ConvertMinSec(shown) == long(seconds), "a shown time does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ShellFiles files;
    const QString text = QString::fromUtf8(fuzzing::inputBytes(data, size));
    checkLengthText(text);
    checkStoredSeconds(files, text);
    checkJumpText(files, text);
    checkDisplayedTime(files, text);
    return 0;
}
