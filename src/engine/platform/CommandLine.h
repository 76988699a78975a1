#pragma once

// What the command lines of the game and its tools have in common.

#include "engine/core/Math.h"

#include <CLI/CLI.hpp>

#include <optional>

// Adds "--size WxH".
CLI::Option* AddSizeOption(CLI::App& commandLine, std::optional<IVec2>& size);

// Answers the status to exit with when the program should not go on: 0 after --help or --version, and 2, after a
// message, for a wrong option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** words);
