#pragma once

#include "engine/core/objects/Delegate.h"

#include <fmt/core.h>

#include <string_view>

// Failure is an error that ended one of the engine's calls.
enum class LogLevel { Info, Warning, Error, Failure };

// The game's log. It goes to standard error and to whoever listens.
class Log {
public:
    // What a listener logs itself is written, but not handed to the listeners again.
    static inline Delegate<void(LogLevel, std::string_view)> onMessage;
    // Off for a program whose listeners do all the reporting.
    static inline bool isPrinted = true;
    // A player's terminal shows what went wrong; the game's inner workings are printed for the playtest driver and
    // for --verbose. Listeners hear every level.
    static inline LogLevel printedFrom = LogLevel::Warning;

    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Values>(values)...));
    }
    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
    }
    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
    }

    static void Write(LogLevel level, std::string_view text);
};
