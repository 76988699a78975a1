/*
 * Chooses the font size for a box and places a shaped text's glyphs in it. Sizes are tried from
 * the wanted one down, each breaking the lines anew, since the width in font sizes changes with
 * it. The chosen trial's lines are then scaled from fractions of the font size to the box's units,
 * with y going up. PreferredSize runs the same trial once, without a search.
 */
#include "engine/text/layout/TextLayout.h"

#include "engine/text/layout/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A box made from the preferred size must hold its text in spite of rounding.
constexpr float kTolerance = 0.05f;

bool Wraps(TextFit fit) {
    return fit == TextFit::WrapThenShrink || fit == TextFit::Wrap;
}

bool Shrinks(TextFit fit) {
    return fit == TextFit::WrapThenShrink || fit == TextFit::Shrink;
}

// As infinity, a missing limit needs no case of its own in breaking or fitting.
float RoomIn(float length) {
    return length == TextLayout::kNoLimit ? std::numeric_limits<float>::infinity() : length;
}

// The text's lines at one font size.
struct Trial {
    float fontSize = 0;
    TextLines block;
    Vec2 size{0};

    // Twice the tolerance, because Try already lets lines be wider than the room by one; the rest
    // is for rounding.
    bool FitsIn(Vec2 room) const { return size.x <= room.x + 2 * kTolerance && size.y <= room.y + 2 * kTolerance; }
};

// The one being tried, and the largest that fitted only by breaking a word. Each thread keeps its own, so that their
// lines need new room only for a text longer than any before.
struct Trials {
    Trial tried;
    Trial withBrokenWord;
};

// What this returns is overwritten by the next layout on the same thread, so a trial must be used
// up before then.
Trials& TheTrials() {
    thread_local Trials trials;
    return trials;
}

void Try(const ShapedText& text, const TextFormat& format, float fontSize, float width, float margin, Trial& trial) {
    // In font sizes, less the margin on both sides: a width of 320 at size 32 with a margin of 0.1
    // leaves about 9.8. Without wrapping no line is too wide, so no word is broken.
    const float lineWidth =
        Wraps(format.fit) ? (width + kTolerance) / fontSize - 2 * margin : std::numeric_limits<float>::infinity();
    trial.fontSize = fontSize;
    BreakIntoLines(text, lineWidth, format.lineSpacing, trial.block);
    trial.size = trial.block.lines.empty() ? Vec2(0) : (trial.block.size + 2 * margin) * fontSize;
}

// Sizes go down in whole units, so that shrunken texts share their glyphs.
const Trial& LargestThatFits(const ShapedText& text, const TextFormat& format, Vec2 room, float margin) {
    Trials& trials = TheTrials();
    // A minimum above the wanted size does not enlarge the text. Without shrinking both are equal,
    // and the loop ends after one try.
    const float smallest = Shrinks(format.fit) ? std::min(format.minSize, format.size) : format.size;
    bool hasBrokenWord = false;
    // From 32.5 it goes to 32, then 31. The last step may be smaller, to land on the smallest size
    // exactly.
    for (float fontSize = format.size;; fontSize = std::max(std::ceil(fontSize) - 1, smallest)) {
        Try(text, format, fontSize, room.x, margin, trials.tried);
        const bool fits = trials.tried.FitsIn(room);
        if (fits && !trials.tried.block.hasBrokenWord)
            return trials.tried;
        // Kept while smaller sizes are tried for one that breaks no word. If a text fits from 20
        // down to 12 but always with a broken word, 20 is the answer.
        if (fits && !hasBrokenWord) {
            // Swapped and not copied: the next try overwrites whatever it finds in the other.
            std::swap(trials.tried, trials.withBrokenWord);
            hasBrokenWord = true;
        }
        // With nothing that fitted, the smallest size is used and the text overflows.
        if (fontSize <= smallest)
            return hasBrokenWord ? trials.withBrokenWord : trials.tried;
    }
}

void PlaceGlyphs(const ShapedText& text, const ShapedCharacter& character, Vec2 pen, TextLayout& layout) {
    for (const ShapedGlyph& glyph : text.GlyphsOf(character)) {
        if (!glyph.ink.IsEmpty()) {
            const Rect ink{pen + glyph.ink.min * layout.fontSize, pen + glyph.ink.max * layout.fontSize};
            layout.ink = layout.glyphs.empty() ? ink : layout.ink.Union(ink);
            layout.glyphs.push_back(
                {character.font, glyph.id, pen + glyph.offset * layout.fontSize, character.origin.color});
        }
        // A glyph without ink is not kept, but still moves the pen. This pen is a copy; the caller
        // moves its own by the character's advance.
        pen.x += glyph.advance * layout.fontSize;
    }
}

void PlaceLine(const ShapedText& text, const TextLine& line, Vec2 pen, TextLayout& layout) {
    for (std::size_t index = line.first; index < line.end; ++index) {
        const ShapedCharacter& character = text.characters[index];
        const auto boxBetween = [&](float bottom, float top) {
            return Rect{pen + Vec2(0, bottom) * layout.fontSize, pen + Vec2(character.advance, top) * layout.fontSize};
        };
        const Markup::Origin& origin = character.origin;
        // The box takes the line's full height, so that those of one line match, while a quad's
        // box keeps its own. Blanks within the line have one too; those cut from its end have
        // none. The line count serves as this line's index until it is raised below.
        layout.glyphBoxes.push_back(
            {boxBetween(-line.descent, line.ascent), origin.sourceBegin, origin.sourceEnd, layout.lineCount});
        if (origin.quad)
            layout.quadBoxes.push_back({boxBetween(character.bottom, character.top), text.quads[*origin.quad]});
        PlaceGlyphs(text, character, pen, layout);
        pen.x += character.advance * layout.fontSize;
    }
    ++layout.lineCount;
}

} // namespace

TextLayout TextLayout::From(const ShapedText& text, const TextFormat& format, const Rect& box, float margin) {
    TextLayout layout;
    layout.Refill(text, format, box, margin);
    return layout;
}

void TextLayout::Refill(const ShapedText& text, const TextFormat& format, const Rect& box, float margin) {
    const Vec2 room(RoomIn(box.Width()), RoomIn(box.Height()));
    const Trial& trial = LargestThatFits(text, format, room, margin);
    fontSize = trial.fontSize;
    lineCount = 0;
    overflows = !trial.block.lines.empty() && !trial.FitsIn(room);
    ink = {};
    glyphBoxes.clear();
    quadBoxes.clear();
    glyphs.clear();
    // The free height is shared by the alignment: a text 40 high in a box of 100, at 0.5, has its
    // top at 70. One of 140 has a negative share and sticks out by 20 at both ends.
    const float top = box.min.y + trial.size.y + (box.Height() - trial.size.y) * format.alignment.y;
    for (const TextLine& line : trial.block.lines) {
        // Worked out line by line, so that short lines are aligned on their own.
        const float slack = box.Width() - (line.width + 2 * margin) * trial.fontSize;
        const float left = box.min.x + margin * trial.fontSize + slack * format.alignment.x;
        PlaceLine(text, line, {left, top - (margin + line.baseline) * trial.fontSize}, *this);
    }
}

// The size includes the margins and is always for the format's full size, whatever the fit. It is
// returned by value, as the trial itself is soon reused.
Vec2 TextLayout::PreferredSize(const ShapedText& text, const TextFormat& format, float width, float margin) {
    Trial& trial = TheTrials().tried;
    Try(text, format, format.size, RoomIn(width), margin, trial);
    return trial.size;
}
