/*
 * Listens to the log for as long as it lives and keeps each distinct error text once; the allowed
 * texts are applied only when the errors are asked for.
 */
#include "playtest/ErrorWatch.h"

#include <algorithm>

ErrorWatch::ErrorWatch() {
    Log::onMessage += {this, &ErrorWatch::OnMessage};
}

ErrorWatch::~ErrorWatch() {
    Log::onMessage -= {this, &ErrorWatch::OnMessage};
}

std::vector<ErrorWatch::Error> ErrorWatch::Unallowed() const {
    std::vector<Error> errors;
    for (const auto& [text, line] : mFirstLineOfError) {
        const auto covers = [&](const std::string& allowed) { return text.find(allowed) != std::string::npos; };
        if (std::ranges::none_of(mAllowedTexts, covers))
            errors.push_back({line, text});
    }
    // The map yields its texts in alphabetical order, which a stable sort keeps among errors of
    // the same line.
    std::ranges::stable_sort(errors, {}, &Error::line);
    return errors;
}

void ErrorWatch::OnMessage(LogLevel level, std::string_view text) {
    // A text that is already there keeps its first line, since emplace does not overwrite.
    if (level == LogLevel::Error || level == LogLevel::Failure)
        mFirstLineOfError.emplace(text, mLine);
}
