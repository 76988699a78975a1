#include "playtest/audit/Audit.h"

#include "engine/input/PointerHandlers.h"
#include "engine/render/canvas/DrawList.h"
#include "engine/text/Text.h"
#include "playtest/audit/Room.h"
#include "playtest/nodes/NodeText.h"
#include "playtest/nodes/Placement.h"

#include <fmt/core.h>

#include <regex>

namespace {

constexpr float kSmallestFontUnits = 20;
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
    for (const DrawItem& item : shown.Items())
        if (const Ref<Text> text = item.graphic.As<Text>(); text && item.alpha * text->GetColor().a > 0)
            std::ranges::move(AuditText(*text), std::back_inserter(faults));
    return faults;
}
