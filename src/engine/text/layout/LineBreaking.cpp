/*
 * Fills lines greedily in one walk over the characters. Each turn finds where the line stops,
 * measures it without the blanks at its end and stacks it under the lines before it, which also
 * grows the block's size.
 */
#include "engine/text/layout/LineBreaking.h"

#include <algorithm>
#include <span>

namespace {

using Characters = std::span<const ShapedCharacter>;

// The same for every font, so that a line does not jump when its script changes. Stacked marks and quads add to it.
constexpr float kLineHeight = 1.25f;
// Comes to 1.005 above the baseline and 0.245 below it.
constexpr float kAscent = ShapedText::kMiddle + kLineHeight / 2;
constexpr float kDescent = kLineHeight - kAscent;

struct Break {
    std::size_t next = 0;
    bool isInsideWord = false;
};

// Only a character with ink can overflow, so blanks may hang past the width. The first ink of a
// line is taken however narrow the width is, so every line moves on by at least one character.
// With advances of 1 and a width of 3, a five-letter word breaks before its fourth letter.
Break FindBreak(Characters characters, std::size_t first, float width) {
    std::optional<std::size_t> lastWordEnd;
    bool hasInk = false;
    float pen = 0;
    for (std::size_t index = first; index < characters.size(); ++index) {
        const ShapedCharacter& character = characters[index];
        // The line end belongs to the line that it closes, so one at the very end of the text
        // starts no further line.
        if (character.kind == ShapedCharacter::Kind::LineEnd)
            return {index + 1};
        pen += character.advance;
        if (!character.IsBlank() && hasInk && pen > width)
            return {lastWordEnd.value_or(index), !lastWordEnd};
        hasInk |= !character.IsBlank();
        if (character.endsWord && hasInk)
            lastWordEnd = index + 1;
    }
    return {characters.size()};
}

TextLine Measure(Characters characters, std::size_t first, std::size_t end) {
    // A line of blanks alone shrinks to nothing here, yet keeps the usual height.
    while (end > first && characters[end - 1].IsBlank())
        --end;
    TextLine line{.first = first, .end = end, .ascent = kAscent, .descent = kDescent};
    for (const ShapedCharacter& character : characters.subspan(first, end - first)) {
        line.width += character.advance;
        line.ascent = std::max(line.ascent, character.top);
        line.descent = std::max(line.descent, -character.bottom);
    }
    return line;
}

void Stack(TextLines& block, TextLine line, float lineSpacing) {
    // A spacing of 1.2 puts 0.25 between lines; one below 1 draws them together.
    const float gap = block.lines.empty() ? 0 : (lineSpacing - 1) * kLineHeight;
    line.baseline = block.size.y + gap + line.ascent;
    block.size = {std::max(block.size.x, line.width), line.baseline + line.descent};
    block.lines.push_back(line);
}

} // namespace

void BreakIntoLines(const ShapedText& text, float width, float lineSpacing, TextLines& block) {
    block.lines.clear();
    block.size = Vec2(0);
    block.hasBrokenWord = false;
    for (std::size_t first = 0; first < text.characters.size();) {
        const Break found = FindBreak(text.characters, first, width);
        Stack(block, Measure(text.characters, first, found.next), lineSpacing);
        block.hasBrokenWord |= found.isInsideWord;
        first = found.next;
    }
}
