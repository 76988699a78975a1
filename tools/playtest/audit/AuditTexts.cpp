#include "playtest/audit/Audit.h"

#include "engine/render/canvas/DrawList.h"
#include "engine/text/Text.h"
#include "playtest/audit/Room.h"
#include "playtest/nodes/NodeText.h"
#include "playtest/nodes/Placement.h"

#include <fmt/core.h>

#include <regex>

namespace {

constexpr float kSmallestFontUnits = 20;

// The node's scale counts, and that of all above it.
float FontUnitsOnScreen(const Text& text) {
    const Node& node = text.GetNode();
    const Ref<Camera> camera = Camera::Of(node);
    const Vec2 foot = WorldToScreen(node.LocalToWorld().Point(Vec2(0)), camera);
    const Vec2 head = WorldToScreen(node.LocalToWorld().Point(Vec2(0, text.Layout().fontSize)), camera);
    return glm::length(UnitsOf({foot, head}));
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
    if (const float size = std::round(FontUnitsOnScreen(text)); size < kSmallestFontUnits)
        add(fmt::format("is too small to read at {} units", size));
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
