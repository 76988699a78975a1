/*
 * Reads a usage text once into keywords and a range of argument counts, against which ArgumentsOf
 * then checks a line's words.
 */
#include "playtest/script/Phrase.h"

#include <algorithm>
#include <cctype>
#include <limits>

Phrase::Phrase(const char* usage) : mUsage(usage) {
    for (const std::string& word : SplitIntoWords(usage)) {
        if (std::islower(word.front())) {
            mKeywords.push_back(word);
            continue;
        }
        mFewestArguments += word.starts_with('[') ? 0 : 1;
        // "show BLUEPRINT [COLOR]" gives one to two arguments. A word with dots must come last, as
        // adding one to the maximum would wrap to zero.
        mMostArguments = word.ends_with("...") ? std::numeric_limits<std::size_t>::max() : mMostArguments + 1;
    }
}

std::optional<Words> Phrase::ArgumentsOf(Words words) const {
    if (words.size() < mKeywords.size() || !std::ranges::equal(words.first(mKeywords.size()), mKeywords))
        return std::nullopt;
    const Words arguments = words.subspan(mKeywords.size());
    if (arguments.size() < mFewestArguments || arguments.size() > mMostArguments)
        return std::nullopt;
    return arguments;
}
