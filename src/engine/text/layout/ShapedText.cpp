/*
 * Turns a source text into characters and glyphs in several passes. The markup is taken out and
 * the plain text cut into characters; each is described and given a font, then digits and the like
 * are matched to the letters beside them. Last, neighbours with one font are shaped together.
 * Characters and their ends share one index, and byte positions in the plain text tie the font's
 * glyphs to them.
 */
#include "engine/text/layout/ShapedText.h"

#include "engine/text/Utf8.h"
#include "engine/text/fonts/Fonts.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

namespace {

using Kind = ShapedCharacter::Kind;

constexpr float kTabWidth = 1;

// What shaping needs on the way. Each thread keeps its own, so that the room serves every text after the first.
struct Scratch {
    Markup markup;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> wordEnds;
    std::vector<ShapedGlyph> run;
    ShapingRoom shaping;
};

class Shaper {
public:
    // The ends are byte positions in the plain text, so the markup must be read before they are
    // found. The scratch and the text are held by reference and must outlive the Shaper.
    Shaper(std::string_view source, SystemLanguage language, float fontSize, Scratch& scratch, ShapedText& text)
        : mMarkup(scratch.markup), mEnds(scratch.ends), mWordEnds(scratch.wordEnds), mRun(scratch.run),
          mShaping(scratch.shaping), mLanguage(language), mFontSize(fontSize), mText(text) {
        mMarkup.Read(source);
        Utf8::CharacterEnds(mMarkup.Plain(), mEnds);
        Utf8::WordEnds(mMarkup.Plain(), mWordEnds);
    }

    // All fonts must be settled before the first run is shaped, because runs are cut where the
    // font changes.
    void Run() {
        mText.characters.clear();
        mText.glyphs.clear();
        mText.missingGlyph.reset();
        for (std::size_t index = 0; index < mEnds.size(); ++index) {
            mText.characters.push_back(Describe(index));
            mText.characters.back().endsWord = std::ranges::binary_search(mWordEnds, mEnds[index]);
        }
        MatchNeutralsToLetters();
        for (std::size_t first = 0; first < mEnds.size();)
            first = ShapeRun(first);
        // The whole list in its order, since each origin holds an index into it.
        mText.quads = mMarkup.Quads();
    }

private:
    // Also holds for the index one past the last character, where it gives the end of the text.
    // ShapeRun counts on that.
    std::size_t Begin(std::size_t index) const { return index == 0 ? 0 : mEnds[index - 1]; }
    std::string_view Bytes(std::size_t index) const {
        return std::string_view(mMarkup.Plain()).substr(Begin(index), mEnds[index] - Begin(index));
    }
    // Finds the first end beyond the position. With ends 1, 4 and 5, positions 1 to 3 belong to
    // character 1.
    std::size_t CharacterAt(std::size_t position) const {
        return std::ranges::upper_bound(mEnds, position) - mEnds.begin();
    }

    ShapedCharacter Describe(std::size_t index) const {
        ShapedCharacter character{.origin = mMarkup.OriginOf(Begin(index))};
        // The origin came from the first byte; a character of several code points ends in the
        // source where its last one does.
        character.origin.sourceEnd = mMarkup.OriginOf(mEnds[index] - 1).sourceEnd;
        std::size_t position = 0;
        const char32_t first = Utf8::Next(Bytes(index), position);
        // Asks the origin, not the code point: a replacement character that stood in the source
        // itself has no quad and goes on to the other cases.
        if (character.origin.quad) {
            MakeRoomFor(mMarkup.Quads()[*character.origin.quad], character);
        } else if (first == '\n' || first == '\r') {
            character.kind = Kind::LineEnd;
        } else if (u_iscntrl(first)) {
            // Without a font it is never shaped, so the advance set here stays: one font size for
            // a tab, nothing for the others.
            character.kind = Kind::Space;
            character.advance = first == '\t' ? kTabWidth : 0;
        } else {
            character.kind = u_isUWhiteSpace(first) ? Kind::Space : Kind::Letter;
            character.font = Fonts::For(Bytes(index), mLanguage);
        }
        return character;
    }

    // A digit, a space or a comma follows the letter before it; those before the first letter follow that letter.
    void MatchNeutralsToLetters() {
        // Found ahead for what precedes the first letter: in "5 кг" the 5 is matched with the font
        // of "к". Stays null when the text has no letters. Quads and line ends have no font and
        // are passed over, so a letter's font carries across them.
        const Font* beside = nullptr;
        for (std::size_t index = 0; index < mEnds.size() && !beside; ++index)
            if (mText.characters[index].font && !Fonts::IsNeutral(Bytes(index)))
                beside = mText.characters[index].font;
        for (std::size_t index = 0; index < mEnds.size(); ++index) {
            ShapedCharacter& character = mText.characters[index];
            if (!character.font)
                continue;
            if (Fonts::IsNeutral(Bytes(index)))
                character.font = Fonts::ForNeutral(Bytes(index), mLanguage, beside);
            else
                beside = character.font;
        }
    }

    void MakeRoomFor(const InlineQuad& quad, ShapedCharacter& character) const {
        // A quad of 40 units beside letters of 32 is 1.25 high, and so reaches from 1.005 down to
        // -0.245. A relative size is such a fraction already.
        const float height = quad.isRelative ? quad.size : quad.size / mFontSize;
        character.kind = Kind::Quad;
        character.advance = height * quad.widthPerHeight;
        character.top = ShapedText::kMiddle + height / 2;
        character.bottom = ShapedText::kMiddle - height / 2;
    }

    // Shapes the characters that share the first one's font, and answers the index after them.
    std::size_t ShapeRun(std::size_t first) {
        // A run without a font, of quads or control characters, is stepped over and gets no
        // glyphs.
        const Font* font = mText.characters[first].font;
        std::size_t end = first + 1;
        while (end < mEnds.size() && mText.characters[end].font == font)
            ++end;
        if (font) {
            // The font gets the whole text with the run's range, so glyph positions count from the
            // start of the text and suit CharacterAt.
            font->Shape(mMarkup.Plain(), Begin(first), Begin(end), mShaping, mRun);
            MakeRoomForRun(first, end);
            for (const ShapedGlyph& glyph : mRun)
                Add(glyph);
        }
        return end;
    }

    // Counts the glyphs of the run that each of its characters has, and keeps that much room for each in the text's
    // glyphs, one character after the other. Add fills it in the order in which the font gave them.
    void MakeRoomForRun(std::size_t first, std::size_t end) {
        for (const ShapedGlyph& glyph : mRun)
            ++mText.characters[CharacterAt(glyph.position)].glyphCount;
        std::size_t next = mText.glyphs.size();
        for (ShapedCharacter& character : std::span(mText.characters).subspan(first, end - first)) {
            character.firstGlyph = next;
            // Back to zero, so that Add can use the count as its place to write. If 5 glyphs are
            // there and the run's belong to its characters 0, 1, 0, the two characters start at 5
            // and 7 and the total becomes 8.
            next += std::exchange(character.glyphCount, 0);
        }
        mText.glyphs.resize(next);
    }

    void Add(const ShapedGlyph& glyph) {
        const std::size_t index = CharacterAt(glyph.position);
        ShapedCharacter& character = mText.characters[index];
        // Glyphs of one character stay together here even when the font gave another's between
        // them.
        mText.glyphs[character.firstGlyph + character.glyphCount++] = glyph;
        character.advance += glyph.advance;
        // Both bounds start at the baseline, so ink that lies wholly below it leaves the top at 0.
        character.top = std::max(character.top, glyph.ink.max.y);
        character.bottom = std::min(character.bottom, glyph.ink.min.y);
        // Glyph 0 is a font's sign for a character that it lacks. Once one is found, no more are
        // looked for.
        if (glyph.id == 0 && !mText.missingGlyph)
            mText.missingGlyph = Fonts::FirstMissing(Bytes(index), mLanguage);
    }

    Markup& mMarkup;
    std::vector<std::size_t>& mEnds;
    std::vector<std::size_t>& mWordEnds;
    std::vector<ShapedGlyph>& mRun;
    ShapingRoom& mShaping;
    const SystemLanguage mLanguage;
    const float mFontSize;
    ShapedText& mText;
};

} // namespace

ShapedText ShapedText::From(std::string_view source, SystemLanguage language, float fontSize) {
    ShapedText text;
    text.Refill(source, language, fontSize);
    return text;
}

void ShapedText::Refill(std::string_view source, SystemLanguage language, float fontSize) {
    thread_local Scratch scratch;
    Shaper(source, language, fontSize, scratch, *this).Run();
}
