#pragma once

// Reading and cutting up the text of source files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Readers see the old file or the new one, never a part of it. Missing folders are made.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between white space and commas.
std::vector<std::string> Words(std::string_view text);
std::string Lower(std::string text);
// The number of the line that holds the byte at this offset, counted from 1.
int LineAt(std::string_view text, size_t offset);

} // namespace Content
