#pragma once

// Nodes in words, for a script to print and compare.

#include "engine/scene/Node.h"

// Writes each line break as \n.
std::string OnOneLine(std::string_view text);
// None when the node has no Text.
std::optional<std::string> TextOf(const Node& node);
// A line for this shown node and one for each below it, indented by depth.
std::vector<std::string> DescribeTree(Node& top);
