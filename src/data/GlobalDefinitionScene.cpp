// Small services for scenes: skeletons, particles and the sheet that holds off touches.

#include "data/GlobalDefinition.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "framework/core/Timer.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr int kMainTrack = 0;
constexpr const char* kMaskName = "FullScreenEventMask";

// Showing, finding and hiding the mask all go through this layer. A mask placed elsewhere would
// not be found again.
Ref<Node> TopLayer() {
    return UIPanelManager::Instance().LayerRoot(UILayer::Top);
}

} // namespace

Ref<Node> GlobalDefinition::FindSceneNode(std::string_view name) {
    return World::FindActive(name);
}

void GlobalDefinition::PlaySkeletonAnimation(SkeletonGraphic& skeletonGraphic, bool isLoop,
                                             const std::vector<std::string>& names) {
    // With {"open", "idle"} and isLoop set, "open" replaces what the main track plays, without
    // looping, and "idle" is queued behind it and loops. A single name is both first and last, so
    // it may loop at once. An empty list leaves the skeleton as it is.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool loops = isLoop && i + 1 == names.size();
        if (i == 0)
            skeletonGraphic.SetAnimation(kMainTrack, names[i], loops);
        else
            skeletonGraphic.QueueAnimation(kMainTrack, names[i], loops);
    }
}

Ref<ParticleSystem> GlobalDefinition::PlayParticleSystem(std::string_view path, Ref<Node> parent, float stopTime,
                                                         float destroyTime) {
    const Ref<Node> node = ZelkUtils::Instantiate(path, parent);
    const Ref<ParticleSystem> particles = node->Get<ParticleSystem>();
    particles->Play();
    if (stopTime != 0)
        Timer::Instance().Add(stopTime, {particles.Get(), &ParticleSystem::Stop});
    // Both times count from this call, not one after the other. A stopTime of 2 and a destroyTime
    // of 5 leave about three seconds for the last particles to fade. The returned particle system
    // sits on this node and goes with it.
    if (destroyTime != 0)
        node->DestroyAfter(destroyTime);
    return particles;
}

// Only looks for the mask and never makes one. The answer is null when none is up.
Ref<Node> GlobalDefinition::IsCreateFullScreenEventMask() {
    return TopLayer()->FindChild(kMaskName);
}

Ref<Node> GlobalDefinition::ShowFullScreenEventMask() {
    // There is one mask at most, and calls are not counted: after two calls to show it, a single
    // HideFullScreenEventMask takes it away for both callers.
    if (const Ref<Node> mask = IsCreateFullScreenEventMask())
        return mask;
    const Ref<Node> mask = ZelkUtils::Instantiate("UI/Blueprints/Common/FullScreenEventMask", TopLayer());
    // The later searches go by this name, so without it each call would stack another mask and
    // none could be hidden.
    mask->SetName(kMaskName);
    return mask;
}

void GlobalDefinition::HideFullScreenEventMask() {
    // At once, or a mask asked for later in this frame would be the doomed one.
    if (const Ref<Node> mask = IsCreateFullScreenEventMask())
        mask->DestroyNow();
}
