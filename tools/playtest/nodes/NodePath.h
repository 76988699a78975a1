#pragma once

// How a script names nodes: "ScrollView_Seed/Content/#0". docs/playtest.md has the rules.

#include "engine/scene/Node.h"

// The node and all above it are active, and none of their canvas groups is fully clear.
bool IsShown(const Node& node);
// In the order of the tree.
std::vector<Ref<Node>> ShownNodes();
std::vector<Ref<Node>> ShownNodesWithin(Node& top);
std::vector<Ref<Node>> ActiveChildren(const Node& parent);

// Where a path has led: to a shown node, or else to a sentence on where it went astray.
struct PathEnd {
    Ref<Node> node;
    std::string trouble;
};

PathEnd FollowPath(std::string_view path);
// Fails when the path leads to no shown node.
Ref<Node> NodeAt(std::string_view path);
