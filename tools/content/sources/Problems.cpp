/*
 * Gathers problems under a lock and prints them in order. The set sorts by file, line and message,
 * and drops repeats.
 */
#include "content/sources/Problems.h"

#include <cstdlib>

namespace Content {

void Problems::Record(const Place& place, std::string message) {
    const std::scoped_lock lock(mMutex);
    mProblems.emplace(place, std::move(message));
}

std::vector<std::string> Problems::Lines() const {
    const std::scoped_lock lock(mMutex);
    std::vector<std::string> lines;
    for (const auto& [place, message] : mProblems)
        lines.push_back(fmt::format("{}: error: {}", place.Text(), message));
    return lines;
}

// Takes no lock itself, since Lines does and the mutex is not recursive.
int Problems::Report() const {
    const std::vector<std::string> lines = Lines();
    for (const std::string& line : lines)
        fmt::print(stderr, "{}\n", line);
    return lines.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Content
