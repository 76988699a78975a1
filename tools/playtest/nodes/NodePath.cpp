/*
 * Finds shown nodes by path and says where a path fails. FollowPath resolves the first step among
 * all shown nodes, preferring the one drawn last, and each later step below the node found so far.
 * NodeAt turns a failed path into a Failure. All of them rest on IsShownWithItsParent, which
 * judges a node by itself, so callers must walk down from shown parents or, like IsShown, check
 * upwards.
 */
#include "playtest/nodes/NodePath.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/scene/World.h"
#include "playtest/nodes/Placement.h"

#include <deque>

namespace {

bool IsShownWithItsParent(const Node& node) {
    if (!node.IsActive())
        return false;
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    // A disabled group does not hide its node, whatever its alpha.
    return !group || !group->IsEnabled() || group->Alpha() > 0;
}

void CollectShown(Node& node, std::vector<Ref<Node>>& shown) {
    // A hidden node ends the walk here, so nothing below it is listed.
    if (!IsShownWithItsParent(node))
        return;
    shown.emplace_back(node);
    for (const auto& child : node.Children())
        CollectShown(*child, shown);
}

Ref<Node> DrawnLast(std::string_view name) {
    Ref<Node> last;
    // With equal ranks the later node in the tree wins, as it is drawn over the earlier one; a
    // plain > would choose the one beneath.
    for (const Ref<Node>& node : ShownNodes())
        if (node->Name() == name && (!last || DrawingRank(*node) >= DrawingRank(*last)))
            last = node;
    return last;
}

// Searches level by level, so a child is found before a grandchild of the same name, and the first
// in order wins within a level. Hidden nodes are skipped with all below them.
Ref<Node> Shallowest(const Node& top, std::string_view name) {
    for (std::deque<const Node*> parents{&top}; !parents.empty(); parents.pop_front()) {
        for (const auto& child : parents.front()->Children()) {
            if (!IsShownWithItsParent(*child))
                continue;
            if (child->Name() == name)
                return *child;
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Node> StepDown(const Node& from, std::string_view step) {
    // "#0" is the first active child. A hash without a readable number is looked up as a name.
    const auto index = step.starts_with('#') ? ParseNumber<std::size_t>(step.substr(1)) : std::nullopt;
    if (!index)
        return Shallowest(from, step);
    const std::vector<Ref<Node>> children = ActiveChildren(from);
    // A child hidden only by a clear canvas group keeps its number but cannot be reached, so its
    // siblings' numbers do not shift as it fades.
    return *index < children.size() && IsShownWithItsParent(*children[*index]) ? children[*index] : nullptr;
}

} // namespace

bool IsShown(const Node& node) {
    return IsShownWithItsParent(node) && (!node.Parent() || IsShown(*node.Parent()));
}

std::vector<Ref<Node>> ShownNodes() {
    std::vector<Ref<Node>> shown;
    for (const auto& root : World::Roots())
        CollectShown(*root, shown);
    return shown;
}

std::vector<Ref<Node>> ShownNodesWithin(Node& top) {
    std::vector<Ref<Node>> shown;
    CollectShown(top, shown);
    return shown;
}

std::vector<Ref<Node>> ActiveChildren(const Node& parent) {
    std::vector<Ref<Node>> children = parent.ChildRefs();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
    return children;
}

PathEnd FollowPath(std::string_view path) {
    // Cutting at the last slash resolves "A/B/#0" by way of "A/B", and that by way of "A". The
    // first step to fail passes its trouble up unchanged.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        const Ref<Node> node = DrawnLast(path);
        return {node, node ? "" : fmt::format("no node \"{}\" is shown", path)};
    }

    const PathEnd above = FollowPath(path.substr(0, slash));
    if (!above.node)
        return above;
    const std::string_view step = path.substr(slash + 1);
    const Ref<Node> node = StepDown(*above.node, step);
    return {node, node ? "" : fmt::format("no node \"{}\" is shown below {}", step, above.node->Path())};
}

Ref<Node> NodeAt(std::string_view path) {
    const PathEnd end = FollowPath(path);
    if (!end.node)
        throw Failure("{}", end.trouble);
    return end.node;
}
