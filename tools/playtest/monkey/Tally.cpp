/*
 * Counts events by scene and by shown panel, and touches by the panel they hit, then gives the
 * counts as lines of text sorted by name.
 */
#include "playtest/monkey/Tally.h"

#include "engine/input/HitTest.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/panels/UIPanel.h"

#include <fmt/core.h>

using GameFramework::UIPanel;

void Tally::CountEvent() {
    ++mScenes[Scenes::Current()];
    // A new name starts from zero. Two shown panels of one name share an entry, which then rises
    // by two.
    for (const std::string& panel : ShownPanels())
        ++mPanels[panel].events;
}

// A touch that hits no node, or a node outside any panel, is not counted.
void Tally::CountTouch(Vec2 point) {
    if (const Ref<Node> hit = HitTest::Front(point))
        if (const Ref<UIPanel> panel = hit->GetAbove<UIPanel>())
            ++mPanels[panel->GetNode().Name()].touches;
}

std::vector<std::string> Tally::Lines() const {
    std::vector<std::string> lines;
    for (const auto& [name, events] : mScenes)
        lines.push_back(fmt::format("scene {} {}", name, events));
    for (const auto& [name, counts] : mPanels)
        lines.push_back(fmt::format("panel {} {} {}", name, counts.events, counts.touches));
    return lines;
}

// Lists panels in the order of the tree, and a name as often as it is shown.
std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (const auto& root : World::Roots())
        for (const Ref<UIPanel>& panel : root->GetAllBelow<UIPanel>())
            if (panel->IsShow())
                names.push_back(panel->GetNode().Name());
    return names;
}
