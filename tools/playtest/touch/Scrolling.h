#pragma once

// Bringing a node into view by dragging the lists that it lies in.

#include "engine/scene/Node.h"
#include "playtest/Player.h"

class ScrollRect;

// The lists that move the node, the innermost first.
std::vector<Ref<ScrollRect>> ListsAround(const Node& node);

// Its centre lies outside what one of the lists around it shows.
bool IsScrolledOutOfView(const Node& node);

// Makes one stroke that should move the node towards the middle of its list. Answers false, having done nothing, when
// no list can be reached or moved that way.
bool StrokeTowards(Player& player, const Node& node);
