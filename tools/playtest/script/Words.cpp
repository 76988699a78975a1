/*
 * Splits a script's line into words and reads words as seconds, counts and times. SplitIntoWords
 * alternates SkipBlanks and TakeWord, which both shorten the same view from its front until it is
 * empty.
 */
#include "playtest/script/Words.h"

#include "engine/core/errors/Failure.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr std::string_view kBlanks = " \t\r";
// A thousand years: more than any script needs, and little enough to count in frames or on the clock.
constexpr double kMostSeconds = 3.2e10;

void SkipBlanks(std::string_view& rest) {
    // When only blanks are left the search gives npos, which min turns into the whole length.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
}

// Quotes may open and close within a word: a" "b is one word of three letters, and "" is an empty
// word. Outside quotes a backslash is an ordinary letter.
std::string TakeWord(std::string_view& rest) {
    std::string word;
    bool isQuoted = false;
    for (; !rest.empty() && (isQuoted || kBlanks.find(rest.front()) == kBlanks.npos); rest.remove_prefix(1)) {
        if (isQuoted && rest.starts_with("\\\"")) {
            word += '"';
            // Drops the backslash; the loop's own step then drops the quote.
            rest.remove_prefix(1);
        } else if (rest.front() == '"') {
            isQuoted = !isQuoted;
        } else {
            word += rest.front();
        }
    }
    if (isQuoted)
        throw Failure("a double quote is not closed");
    return word;
}

} // namespace

std::vector<std::string> SplitIntoWords(std::string_view line) {
    std::vector<std::string> words;
    SkipBlanks(line);
    // Only a hash at the start makes a comment, so a path such as List/#0 can stand later in the
    // line.
    if (line.starts_with('#'))
        return words;
    for (; !line.empty(); SkipBlanks(line))
        words.push_back(TakeWord(line));
    return words;
}

double ReadSignedSeconds(std::string_view word) {
    const auto seconds = ParseNumber<double>(word);
    // Written as a negated <= so that NaN, which fails every comparison, is refused too.
    if (!seconds || !(std::abs(*seconds) <= kMostSeconds))
        throw Failure("\"{}\" is not a number of seconds", word);
    return *seconds;
}

double ReadSeconds(std::string_view word) {
    const double seconds = ReadSignedSeconds(word);
    if (seconds < 0)
        throw Failure("{} seconds are less than none", word);
    return seconds;
}

int ReadCount(std::string_view word) {
    const auto count = ParseNumber<int>(word);
    if (!count || *count < 0)
        throw Failure("\"{}\" is not a count", word);
    return *count;
}

std::int64_t ReadTime(const std::string& word) {
    std::tm time{};
    const char* const rest = strptime(word.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Text left over after the seconds is refused as well.
    if (!rest || *rest)
        throw Failure("\"{}\" is not a time like 2026-03-02T12:00:00", word);
    // Takes the fields as they stand, without applying the machine's time zone.
    return timegm(&time);
}
