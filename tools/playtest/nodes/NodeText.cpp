/*
 * Describes nodes as single lines of text: name, size, centre as fractions of the window, and the
 * words they show. DescribeTree does so for a node and the shown nodes below it.
 */
#include "playtest/nodes/NodeText.h"

#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/text/Text.h"
#include "playtest/nodes/NodePath.h"

#include <fmt/core.h>

namespace {

// Counts the steps up to the top: 0 for the top itself, 2 for a grandchild. The node must be the
// top or lie below it, or the climb runs past the root.
int DepthBelow(const Node& top, const Node& node) {
    return &node == &top ? 0 : 1 + DepthBelow(top, *node.Parent());
}

std::string Describe(const Node& node) {
    const Vec2 centre = Screen::ToWindowFraction(HitTest::CentreOf(node));
    std::string line =
        fmt::format("{} {:.0f}x{:.0f} at {:.3f},{:.3f}", node.Name(), node.Size().x, node.Size().y, centre.x, centre.y);
    if (const std::optional<std::string> text = TextOf(node))
        line += fmt::format(" \"{}\"", *text);
    return line;
}

} // namespace

std::string OnOneLine(std::string_view text) {
    std::string line;
    // Only line breaks are rewritten, so a backslash and n already in the text look the same as a
    // break.
    for (const char letter : text)
        line += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return line;
}

std::optional<std::string> TextOf(const Node& node) {
    const Ref<Text> text = node.Get<Text>();
    return text ? std::optional(OnOneLine(text->GetText())) : std::nullopt;
}

std::vector<std::string> DescribeTree(Node& top) {
    std::vector<std::string> lines;
    for (const Ref<Node>& node : ShownNodesWithin(top))
        lines.push_back(std::string(2 * DepthBelow(top, *node), ' ') + Describe(*node));
    return lines;
}
