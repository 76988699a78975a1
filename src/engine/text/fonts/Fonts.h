#pragma once

#include "engine/platform/SystemLanguage.h"

#include <optional>
#include <string_view>

class Font;

// The game's fonts, in the order in which they are asked for a character: Comfortaa, Noto Thai, Noto Sans CJK; a
// Cyrillic letter asks Andika first. Each is opened when a text first needs it and then stays open. Chinese and Korean
// share many characters but write them differently; the language chooses among their forms.
class Fonts {
public:
    // The font for one character with its marks. When none has it, the first one, which draws an empty box. Null only
    // when no font is installed at all.
    static const Font* For(std::string_view character, SystemLanguage language);

    // Whether the character belongs to no script of its own, as digits, spaces and punctuation do.
    static bool IsNeutral(std::string_view character);
    // For such a character beside a letter drawn in `beside`. Among Cyrillic letters it takes their face, so that a
    // word, its number and its comma match; elsewhere it is as For.
    static const Font* ForNeutral(std::string_view character, SystemLanguage language, const Font* beside);

    // The first code point of the text that should be seen and that no font has.
    static std::optional<char32_t> FirstMissing(std::string_view text, SystemLanguage language);
};
