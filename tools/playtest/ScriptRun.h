#pragma once

// One run from start to verdict: starts the game, plays the script line by line, ends the game and reports.

#include "playtest/Options.h"

#include <istream>

// Answers the status to exit with.
int RunScript(std::istream& script, const Options& options);
