#pragma once

#include "engine/core/errors/Log.h"

#include <map>
#include <string>
#include <vector>

// Collects the errors that the game logs while a script runs, each with the line during which it first came.
class ErrorWatch {
public:
    struct Error {
        int line = 0;
        std::string text;
    };

    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;

    void SetLine(int line) { mLine = line; }
    // Also covers errors that came earlier, since those of the start-up come before any line.
    void Allow(std::string text) { mAllowedTexts.push_back(std::move(text)); }
    // In the order of their lines.
    std::vector<Error> Unallowed() const;

private:
    void OnMessage(LogLevel level, std::string_view text);

    int mLine = 0;
    std::map<std::string, int> mFirstLineOfError;
    std::vector<std::string> mAllowedTexts;
};
