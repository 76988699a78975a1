#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>

// Something went so wrong that the running call cannot go on. A failure ends only the engine's call that it happened
// in (one frame call, routine step or input event); it is logged there, and the game goes on.
class Failure : public std::runtime_error {
public:
    template <class... Values>
    explicit Failure(fmt::format_string<Values...> format, Values&&... values)
        : std::runtime_error(fmt::format(format, std::forward<Values>(values)...)) {}
};

void LogFailure(const std::exception& failure);

// Runs one of the engine's calls into the game. Answers false when it failed.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        LogFailure(failure);
        return false;
    }
}
