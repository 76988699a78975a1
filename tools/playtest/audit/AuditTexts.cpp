#include "playtest/audit/Audit.h"

#include "engine/core/Screen.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/canvas/DrawList.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ScrollRect.h"
#include "playtest/audit/Room.h"
#include "playtest/nodes/NodeText.h"
#include "playtest/nodes/Placement.h"
#include "playtest/touch/Scrolling.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ranges>
#include <regex>

namespace {

constexpr float kSmallestFontUnits = 20;
// A line may touch the edge of its window by this much and still count as whole.
constexpr float kEdgeSlackUnits = 2;
// A word on a button tells a child what it does, so it may shrink to fit a language's longer word only so far. Texts
// that are smaller to begin with, such as badges and prices, are held to the general floor alone.
constexpr float kSmallestLabelUnits = 28;

// The node's scale counts, and that of all above it.
float FontUnitsOnScreen(const Text& text, float fontSize) {
    const Node& node = text.GetNode();
    const Ref<Camera> camera = Camera::Of(node);
    const Vec2 foot = WorldToScreen(node.LocalToWorld().Point(Vec2(0)), camera);
    const Vec2 head = WorldToScreen(node.LocalToWorld().Point(Vec2(0, fontSize)), camera);
    return glm::length(UnitsOf({foot, head}));
}

// Each line of the text as a band across the text's whole box: a sign at the end of a short line still sits on it.
std::vector<Rect> LinesOnScreen(const Text& text) {
    const Node& node = text.GetNode();
    const Rect box = node.LocalRect();
    std::map<std::size_t, Rect> lines;
    for (const GlyphBox& glyph : text.Layout().glyphBoxes) {
        const Rect band{{box.min.x, glyph.box.min.y}, {box.max.x, glyph.box.max.y}};
        const auto [line, isNew] = lines.try_emplace(glyph.line, band);
        if (!isNew)
            line->second = line->second.Union(band);
    }
    std::vector<Rect> onScreen;
    for (const Rect& line : lines | std::views::values)
        onScreen.push_back(ScreenRectOf(node, line));
    return onScreen;
}

bool Straddles(const Rect& line, float edge) {
    const float slack = kEdgeSlackUnits * Screen::PixelsPerUnit();
    return line.min.y + slack < edge && edge < line.max.y - slack;
}

// A text longer than its window, as terms are, is read line by line: at rest no line may be cut in half by the window's
// edge, nor lie under what the list draws over its window, such as a sign that more follows.
class ScrollingText {
public:
    ScrollingText(const DrawList& shown, std::size_t index) : mShown(shown), mIndex(index) {}

    Faults Audit() const {
        const DrawItem& item = mShown.Items()[mIndex];
        if (item.mask == DrawMask::kNone)
            return {};
        const Node& window = *mShown.Masks()[item.mask].node;
        const Rect windowRect = ScreenRectOf(window, window.LocalRect());
        const Text& text = *item.graphic.As<Text>();
        const Node& node = text.GetNode();
        if (ScreenRectOf(node, text.Layout().ink).Height() <= windowRect.Height())
            return {};

        Faults faults;
        for (const Rect& line : LinesOnScreen(text)) {
            if (Straddles(line, windowRect.min.y) || Straddles(line, windowRect.max.y))
                faults.push_back(fmt::format("{} has a line cut by the edge of {}", node.Path(), window.Path()));
            else if (Encloses(windowRect, line))
                if (const Ref<Node> cover = CoverOf(line, node))
                    faults.push_back(fmt::format("{} has a line under {}", node.Path(), cover->Path()));
        }
        return faults;
    }

private:
    // What a list around the text draws in front of it, outside what it scrolls.
    Ref<Node> CoverOf(const Rect& line, const Node& textNode) const {
        const std::vector<Ref<ScrollRect>> lists = ListsAround(textNode);
        for (std::size_t front = mIndex + 1; front < mShown.Items().size(); ++front) {
            const DrawItem& item = mShown.Items()[front];
            Node& node = item.graphic->GetNode();
            const auto drawsOver = [&](const Ref<ScrollRect>& list) {
                return node.IsWithin(list->GetNode()) && !node.IsWithin(*list->Content());
            };
            if (item.alpha > 0 && std::ranges::any_of(lists, drawsOver) &&
                ScreenRectOf(node, node.LocalRect()).Overlaps(line))
                return Ref<Node>(node);
        }
        return nullptr;
    }

    const DrawList& mShown;
    std::size_t mIndex;
};

bool IsSpaceOrPunctuation(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return first <= c && c <= last; };
    return (c < 0x80 && !std::isalnum(static_cast<int>(c))) || within(0x2000, 0x206F) || within(0x3000, 0x303F) ||
           within(0xFF01, 0xFF0F) || within(0xFF1A, 0xFF20) || c == 0x0E2F || c == 0x0E46;
}

// A text that wraps and leaves one character alone on its last line, as Chinese does with the second half of a word.
// A line that the text itself begins is no such thing.
bool EndsWithOneCharacter(const Text& text) {
    const std::vector<GlyphBox>& boxes = text.Layout().glyphBoxes;
    if (boxes.empty() || boxes.back().line == 0)
        return false;
    const auto first = std::ranges::find(boxes, boxes.back().line, &GlyphBox::line);
    const std::string_view source = text.GetText();
    const std::size_t begin = first->sourceBegin;
    const std::size_t previousEnd = std::prev(first)->sourceEnd;
    if (begin < previousEnd || source.substr(previousEnd, begin - previousEnd).find('\n') != std::string_view::npos)
        return false;
    std::size_t end = begin;
    for (auto box = first; box != boxes.end(); ++box)
        end = std::max(end, box->sourceEnd);
    std::string letters;
    for (const char32_t c : Utf8::Decode(source.substr(begin, end - begin)))
        if (!IsSpaceOrPunctuation(c))
            letters += Utf8::Encode(c);
    return Utf8::CountCharacters(letters) == 1;
}

bool IsButtonLabel(const Text& text) {
    return NearestAnswering<PressHandler>(Ref<Node>(text.GetNode())) &&
           std::round(FontUnitsOnScreen(text, text.FontSize())) >= kSmallestLabelUnits;
}

} // namespace

Faults AuditText(const Text& text) {
    static const std::regex kKeyOrPlaceholder(R"(@\d{4}|\{\d\})");
    const Node& node = text.GetNode();
    Faults faults;
    const auto add = [&](std::string_view fault) {
        faults.push_back(fmt::format("{} {}: \"{}\"", node.Path(), fault, OnOneLine(text.GetText())));
    };

    if (const std::optional<char32_t> missing = text.MissingGlyph())
        add(fmt::format("has no glyph for U+{:04X}", unsigned{*missing}));
    if (std::regex_search(text.GetText(), kKeyOrPlaceholder))
        add("shows a key or a placeholder");
    if (text.Layout().glyphs.empty())
        return faults;
    if (text.Overflows())
        add("leaves its box");
    if (EndsWithOneCharacter(text))
        add("leaves one character alone on its last line");
    if (!IsPutAway(node) && !Encloses(RoomFor(node), ScreenRectOf(node, text.Layout().ink)))
        add("leaves the screen");
    if (const float size = std::round(FontUnitsOnScreen(text, text.Layout().fontSize)); size < kSmallestFontUnits)
        add(fmt::format("is too small to read at {} units", size));
    else if (size < kSmallestLabelUnits && IsButtonLabel(text))
        add(fmt::format("is a button's label shrunk to {} units", size));
    return faults;
}

Faults AuditTexts() {
    DrawList shown;
    shown.Gather();
    Faults faults;
    for (std::size_t index = 0; index < shown.Items().size(); ++index) {
        const DrawItem& item = shown.Items()[index];
        if (const Ref<Text> text = item.graphic.As<Text>(); text && item.alpha * text->GetColor().a > 0) {
            std::ranges::move(AuditText(*text), std::back_inserter(faults));
            std::ranges::move(ScrollingText(shown, index).Audit(), std::back_inserter(faults));
        }
    }
    return faults;
}
