#pragma once

#include <fmt/core.h>

#include <compare>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Content {

// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    std::string Text() const { return fmt::format("{}:{}", file, line); }
    auto operator<=>(const Place&) const = default;
};

// A fault that ends the work on one source. The other sources are still built.
class SourceError : public std::runtime_error {
public:
    template <class... Values>
    SourceError(Place place, fmt::format_string<Values...> format, Values&&... values)
        : std::runtime_error(fmt::format(format, std::forward<Values>(values)...)), place(std::move(place)) {}

    Place place;
};

// Everything that is wrong with the content, gathered so that one run reports it all. Any thread may add to it.
class Problems {
public:
    template <class... Values>
    void Add(const Place& place, fmt::format_string<Values...> format, Values&&... values) {
        Record(place, fmt::format(format, std::forward<Values>(values)...));
    }

    // Runs the work and records the SourceError that ends it, if any.
    template <class Work>
    void Attempt(Work&& work) {
        try {
            work();
        } catch (const SourceError& error) {
            Record(error.place, error.what());
        }
    }

    // Each problem once, by file and line, in the form that editors jump to.
    std::vector<std::string> Lines() const;
    // Prints them, and answers the program's exit status.
    int Report() const;

private:
    void Record(const Place& place, std::string message);

    mutable std::mutex mMutex;
    std::set<std::pair<Place, std::string>> mProblems;
};

} // namespace Content
