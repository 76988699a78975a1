/*
 * Keeps the top of the tree and calls the behaviours phase by phase. Enlist enters a behaviour for
 * the phases it wants and, before its first frame, among the newcomers; Run serves both and
 * strikes off what no longer runs. Destruction takes two stages: DestroyPending carries out the
 * requests, and FreeDestroyed later releases what Bury has kept.
 */
#include "engine/scene/World.h"

#include "engine/core/errors/Failure.h"

#include <array>

namespace {

using Behaviours = std::vector<Ref<Behaviour>>;

// Run uses the phase's number as the index, so the order must match Phase.
constexpr std::array kPhaseCalls = {&Behaviour::FixedTick, &Behaviour::Tick, &Behaviour::Animate, &Behaviour::LateTick};

std::array<Behaviours, kPhaseCount> sListed;
Behaviours sNewcomers;
std::vector<Callback> sPendingDestructions;
std::vector<std::unique_ptr<Object>> sDestroyed;

Ref<Node> FindActiveIn(const Node& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive())
            continue;
        if (const Ref<Node> found = child->Name() == name ? child.get() : FindActiveIn(*child, name))
            return found;
    }
    return nullptr;
}

int CountBelow(const Node& parent) {
    int count = parent.ChildCount();
    for (const auto& child : parent.Children())
        count += CountBelow(*child);
    return count;
}

} // namespace

Node& World::Top() {
    // Never destroyed: by the time that statics end, what behaviours rely on may be gone.
    static Node* top = [] {
        auto* node = new Node("");
        // The top has no parent to take its state from, and no root could be active without this.
        node->mIsActiveInTree = true;
        node->mIsTop = true;
        return node;
    }();
    return *top;
}

Ref<Node> World::FindActive(std::string_view name) {
    return FindActiveIn(Top(), name);
}

int World::NodeCount() {
    return CountBelow(Top());
}

void World::Enlist(Behaviour& behaviour) {
    if (!behaviour.mHadFirstFrame)
        sNewcomers.emplace_back(behaviour);
    // Only phases not yet listed are added, or a behaviour would be called twice. Wanted 0b0110
    // with 0b0010 listed leaves 0b0100, so only list 2 gets it.
    for (int phase = 0; phase < kPhaseCount; ++phase)
        if ((behaviour.mWantedPhases & ~behaviour.mListedPhases) & (1 << phase))
            sListed[phase].emplace_back(behaviour);
    behaviour.mListedPhases = behaviour.mWantedPhases;
}

void World::RunFirstFrames() {
    // By index, because a first frame may bring more newcomers.
    for (std::size_t i = 0; i < sNewcomers.size(); ++i) {
        Behaviour* behaviour = sNewcomers[i].Get();
        // The flag is set only if the behaviour is running. One that is not keeps its first frame
        // for the next time it is enlisted.
        if (behaviour && behaviour->mIsRunning && !std::exchange(behaviour->mHadFirstFrame, true))
            Guarded([&] { behaviour->OnFirstFrame(); });
    }
    sNewcomers.clear();
}

void World::Run(Phase phase) {
    RunFirstFrames();
    const int index = static_cast<int>(phase);
    Behaviours& listed = sListed[index];
    // The count is fixed beforehand: what is enlisted during the phase waits for its next run.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i)
        if (Behaviour* behaviour = listed[i].Get(); behaviour && behaviour->mIsRunning)
            Guarded([&] { (behaviour->*kPhaseCalls[index])(); });

    std::erase_if(listed, [index](const Ref<Behaviour>& behaviour) {
        // Clearing the bit lets Enlist add the behaviour again once it runs.
        if (behaviour && !behaviour->mIsRunning)
            behaviour->mListedPhases &= ~(1 << index);
        return !behaviour || !behaviour->mIsRunning;
    });
    RunFirstFrames();
}

template <class Call>
void World::TellAll(Call call) {
    for (const Ref<Behaviour>& behaviour : Top().BehavioursBelow(Among::Active))
        if (behaviour && behaviour->mIsRunning)
            Guarded([&] { call(*behaviour); });
}

void World::TellFocus(bool hasFocus) {
    TellAll([=](Behaviour& behaviour) { behaviour.OnAppFocus(hasFocus); });
}

void World::TellPause(bool isPaused) {
    TellAll([=](Behaviour& behaviour) { behaviour.OnAppPause(isPaused); });
}

void World::TellQuit() {
    TellAll([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

void World::AtEndOfFrame(Callback destroy) {
    sPendingDestructions.push_back(std::move(destroy));
}

void World::DestroyPending() {
    // Each batch is taken out first, because a destruction may request more; those are done in the
    // next round.
    while (!sPendingDestructions.empty())
        for (const Callback& destroy : std::exchange(sPendingDestructions, {}))
            destroy();
}

void World::Bury(std::unique_ptr<Object> object) {
    sDestroyed.push_back(std::move(object));
}

void World::FreeDestroyed() {
    // The list is emptied before its objects die, so a destructor may bury others.
    while (!sDestroyed.empty())
        std::exchange(sDestroyed, {});
}

void World::DestroyScene() {
    // Goes over a copy, since DestroyNow takes roots out of the list and may bring down others.
    for (const Ref<Node>& root : Top().ChildRefs())
        if (root && !root->IsKeptAcrossScenes())
            root->DestroyNow();
}

// The scene goes first and then the youngest root, since the young save through the services of the old.
void World::DestroyEverything() {
    DestroyScene();
    while (!Roots().empty())
        Roots().back()->DestroyNow();
    DestroyPending();
    FreeDestroyed();
    sNewcomers.clear();
    sListed = {};
}
