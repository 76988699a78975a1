#pragma once

#include "engine/core/errors/Failure.h"
#include "playtest/script/Words.h"

#include <fmt/format.h>

// How a command or a condition is written, such as "print tree [PATH]". Words in lower case stand as they are, those in
// capitals are arguments, one in brackets may be left out, and one that ends in dots takes the rest of the line.
class Phrase {
public:
    Phrase(const char* usage);

    std::string_view Usage() const { return mUsage; }
    std::string_view FirstWord() const { return mKeywords.front(); }
    // None when the words are not of this form.
    std::optional<Words> ArgumentsOf(Words words) const;

private:
    std::string_view mUsage;
    std::vector<std::string> mKeywords;
    std::size_t mFewestArguments = 0;
    std::size_t mMostArguments = 0;
};

// Finds the row of a table whose `phrase` fits the words, and answers it with its arguments. `kind` says what the table
// holds, for the failure when no row fits.
template <class Table>
auto MatchPhrase(const Table& table, Words words, std::string_view kind) {
    std::vector<std::string_view> nearMisses;
    for (const auto& row : table) {
        if (const std::optional<Words> arguments = row.phrase.ArgumentsOf(words))
            return std::pair(&row, *arguments);
        if (row.phrase.FirstWord() == words.front())
            nearMisses.push_back(row.phrase.Usage());
    }
    if (nearMisses.empty())
        throw Failure("there is no {} \"{}\"", kind, words.front());
    throw Failure("this {} is written: {}", kind, fmt::join(nearMisses, " | "));
}
