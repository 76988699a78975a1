#pragma once

// Helpers for UTF-8 text. A "character" is what a reader takes for one: a letter together with its marks. Bytes that
// are not UTF-8 are harmless everywhere; they read as the replacement character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Reads the code point at the position, which must lie inside the text, and moves the position past it.
char32_t Next(std::string_view text, std::size_t& position);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t codePoint);

// The position after each character: the places where the text may be cut. The second form puts them into the
// vector in place of what it held, so that its room serves again.
std::vector<std::size_t> CharacterEnds(std::string_view text);
void CharacterEnds(std::string_view text, std::vector<std::size_t>& ends);
std::size_t CountCharacters(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// The position after each word and its spaces: the places where a line may end. Thai is cut by dictionary, Chinese
// between characters and Korean at its spaces.
std::vector<std::size_t> WordEnds(std::string_view text);
void WordEnds(std::string_view text, std::vector<std::size_t>& ends);

} // namespace Utf8
