#include "engine/ui/Layout.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

#include <algorithm>

namespace {

// A pass carries a change at least one level outwards, so only rules that undo each other need this many.
constexpr int kMostPasses = 32;
constexpr float kSizeTolerance = 0.01f;

std::vector<Ref<LayoutRule>> sOutdated;

int DepthOf(const Ref<LayoutRule>& rule) {
    int depth = 0;
    for (Ref<Node> node = rule->GetNode().Parent(); node; node = node->Parent())
        ++depth;
    return depth;
}

std::vector<Ref<LayoutRule>> TakeOutdatedInnermostFirst() {
    std::vector<Ref<LayoutRule>> rules = std::exchange(sOutdated, {});
    std::erase(rules, Ref<LayoutRule>());
    std::ranges::stable_sort(rules, std::greater(), DepthOf);
    return rules;
}

} // namespace

void LayoutRule::MarkOutdated() {
    if (!std::exchange(mIsOutdated, true))
        sOutdated.emplace_back(this);
}

void LayoutRule::Resize(Node& node, Vec2 size) {
    if (glm::distance(node.Size(), size) > kSizeTolerance)
        node.SetSize(size);
}

void Layout::Settle() {
    for (int pass = 0; pass < kMostPasses && !sOutdated.empty(); ++pass) {
        for (const Ref<LayoutRule>& rule : TakeOutdatedInnermostFirst()) {
            rule->mIsOutdated = false;
            if (rule->IsEnabled())
                Guarded([&] { rule->Apply(); });
        }
    }
    for (const Ref<LayoutRule>& rule : TakeOutdatedInnermostFirst()) {
        rule->mIsOutdated = false;
        Log::Error("The layout of \"{}\" does not come to rest", rule->GetNode().Path());
    }
}

void Layout::Rebuild(const Node& node) {
    for (const Ref<LayoutRule>& rule : node.GetAllBelow<LayoutRule>())
        rule->MarkOutdated();
    Settle();
}
