#pragma once

#include "engine/platform/SystemLanguage.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/layout/Markup.h"

#include <span>

// One character as a reader sees it, or one quad. Lengths are fractions of the font size.
struct ShapedCharacter {
    enum class Kind { Letter, Quad, Space, LineEnd };

    Kind kind = Kind::Letter;
    Markup::Origin origin;
    bool endsWord = false;
    float advance = 0;
    float top = 0; // of its ink, from the baseline
    float bottom = 0;
    const Font* font = nullptr;
    std::size_t firstGlyph = 0; // of its text's glyphs
    std::size_t glyphCount = 0;

    bool IsBlank() const { return kind == Kind::Space || kind == Kind::LineEnd; }
};

// A text turned into glyphs, as one endless line. This is the slow part of layout, and it does not depend on the box.
struct ShapedText {
    // Halfway up a capital letter, from the baseline. Lines and quads are centred on it.
    static constexpr float kMiddle = 0.38f;

    // The font size is needed only to tell how large the quads are beside the letters.
    static ShapedText From(std::string_view source, SystemLanguage language, float fontSize);
    // The same in place of what this one held. A text that changes often then needs no new room once it has held its
    // longest.
    void Refill(std::string_view source, SystemLanguage language, float fontSize);

    std::span<const ShapedGlyph> GlyphsOf(const ShapedCharacter& character) const {
        return std::span(glyphs).subspan(character.firstGlyph, character.glyphCount);
    }

    std::vector<ShapedCharacter> characters;
    std::vector<ShapedGlyph> glyphs; // character by character
    std::vector<InlineQuad> quads;
    std::optional<char32_t> missingGlyph;
};
