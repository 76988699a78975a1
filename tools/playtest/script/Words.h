#pragma once

// A script's line as words, and words as numbers. What cannot be read fails with a sentence for the script's author.

#include "engine/core/Strings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

using Words = std::span<const std::string>;

// Blanks part the words, except within double quotes; there \" is a quote. A comment has no words.
std::vector<std::string> SplitIntoWords(std::string_view line);

double ReadSignedSeconds(std::string_view word);
double ReadSeconds(std::string_view word);
int ReadCount(std::string_view word);
// A local time such as 2026-03-02T12:00:00, in the seconds of LocalClock.
std::int64_t ReadTime(const std::string& word);
