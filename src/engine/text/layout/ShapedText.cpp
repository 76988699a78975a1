#include "engine/text/layout/ShapedText.h"

#include "engine/text/Utf8.h"
#include "engine/text/fonts/Fonts.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

using Kind = ShapedCharacter::Kind;

constexpr float kTabWidth = 1;

class Shaper {
public:
    Shaper(std::string_view source, SystemLanguage language, float fontSize)
        : mMarkup(source), mEnds(Utf8::CharacterEnds(mMarkup.Plain())), mLanguage(language), mFontSize(fontSize) {}

    ShapedText Run() && {
        const std::vector<std::size_t> wordEnds = Utf8::WordEnds(mMarkup.Plain());
        for (std::size_t index = 0; index < mEnds.size(); ++index) {
            mText.characters.push_back(Describe(index));
            mText.characters.back().endsWord = std::ranges::binary_search(wordEnds, mEnds[index]);
        }
        for (std::size_t first = 0; first < mEnds.size();)
            first = ShapeRun(first);
        mText.quads = mMarkup.Quads();
        return std::move(mText);
    }

private:
    std::size_t Begin(std::size_t index) const { return index == 0 ? 0 : mEnds[index - 1]; }
    std::string_view Bytes(std::size_t index) const {
        return std::string_view(mMarkup.Plain()).substr(Begin(index), mEnds[index] - Begin(index));
    }

    ShapedCharacter Describe(std::size_t index) const {
        ShapedCharacter character{.origin = mMarkup.OriginOf(Begin(index))};
        character.origin.sourceEnd = mMarkup.OriginOf(mEnds[index] - 1).sourceEnd;
        const char32_t first = Utf8::Decode(Bytes(index)).front();
        if (character.origin.quad) {
            MakeRoomFor(mMarkup.Quads()[*character.origin.quad], character);
        } else if (first == '\n' || first == '\r') {
            character.kind = Kind::LineEnd;
        } else if (u_iscntrl(first)) {
            character.kind = Kind::Space;
            character.advance = first == '\t' ? kTabWidth : 0;
        } else {
            character.kind = u_isUWhiteSpace(first) ? Kind::Space : Kind::Letter;
            character.font = Fonts::For(Bytes(index), mLanguage);
        }
        return character;
    }

    void MakeRoomFor(const InlineQuad& quad, ShapedCharacter& character) const {
        const float height = quad.isRelative ? quad.size : quad.size / mFontSize;
        character.kind = Kind::Quad;
        character.advance = height * quad.widthPerHeight;
        character.top = ShapedText::kMiddle + height / 2;
        character.bottom = ShapedText::kMiddle - height / 2;
    }

    // Shapes the characters that share the first one's font, and answers the index after them.
    std::size_t ShapeRun(std::size_t first) {
        const Font* font = mText.characters[first].font;
        std::size_t end = first + 1;
        while (end < mEnds.size() && mText.characters[end].font == font)
            ++end;
        if (font)
            for (const ShapedGlyph& glyph : font->Shape(mMarkup.Plain(), Begin(first), Begin(end)))
                Add(glyph);
        return end;
    }

    void Add(const ShapedGlyph& glyph) {
        const std::size_t index = std::ranges::upper_bound(mEnds, glyph.position) - mEnds.begin();
        ShapedCharacter& character = mText.characters[index];
        character.glyphs.push_back(glyph);
        character.advance += glyph.advance;
        character.top = std::max(character.top, glyph.ink.max.y);
        character.bottom = std::min(character.bottom, glyph.ink.min.y);
        if (glyph.id == 0 && !mText.missingGlyph)
            mText.missingGlyph = Fonts::FirstMissing(Bytes(index), mLanguage);
    }

    const Markup mMarkup;
    const std::vector<std::size_t> mEnds;
    const SystemLanguage mLanguage;
    const float mFontSize;
    ShapedText mText;
};

} // namespace

ShapedText ShapedText::From(std::string_view source, SystemLanguage language, float fontSize) {
    return Shaper(source, language, fontSize).Run();
}
