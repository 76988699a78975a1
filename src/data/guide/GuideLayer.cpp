/*
 * Shows one tutorial step at a time, driven by its table row. ShowStep clears what is left of the
 * previous step, lifts the targets, sets the mask and adds the pointers; LateTick then keeps all
 * of them in place and watches for a step that can't end. Clear returns everything and forgets the
 * row, so whatever reads mStep has to come before it.
 */
#include "data/guide/GuideLayer.h"

#include "data/GlobalDefinition.h"
#include "data/guide/GuideElement.h"
#include "data/guide/GuideSystem.h"
#include "data/guide/ShiftInto.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ZelkUtils.h"

#include <algorithm>

using namespace GameFramework;

namespace {

constexpr float kDimmedAlpha = 0.78f;

// The first name is that of an active node; each further one lies anywhere below the one before.
Ref<Node> FindTarget(std::string_view path) {
    // Names after the first are searched at any depth, so "A/C" also finds a C that lies under
    // A/B. A path of one name finds nothing.
    const std::vector<std::string> names = Split(path, "/");
    Ref<Node> node = names.size() > 1 ? World::FindActive(names.front()) : nullptr;
    for (std::size_t i = 1; i < names.size(); ++i)
        node = ZelkUtils::FindNodeByNameInAllChildren(node, names[i]);
    return node;
}

// From the parts "blueprint" and "x,y,z".
Ref<Node> MakePointer(const std::vector<std::string>& parts, Ref<Node> parent) {
    // An entry with too few parts makes at() throw, which ends AddPointers early. The z of the
    // position is dropped.
    const Ref<Node> pointer = ZelkUtils::Instantiate(parts.at(0), parent);
    pointer->SetLocalPosition(Vec2(GameUtils::ConvertParseToVector3(parts.at(1))));
    return pointer;
}

} // namespace

void GuideLayer::OnCreated() {
    ccEventMask_GuidePostEvent->onPointerUp += {this, &GuideLayer::OnMaskReleased};
}

void GuideLayer::OnMaskReleased(PointerEvent& event) {
    if (mAnyTapDismisses && !event.isCancelled)
        onDismissed();
}

void GuideLayer::ShowStep(Row<GuideTemplate> step) {
    // An interrupted step never reaches FinishStep, so its targets may still be lifted here. Clear
    // also resets mStep, hence the assignment after it.
    Clear();
    mStep = step;
    GetNode().SetActive(true);
    LiftTargets();
    SetMask(GuideSystem::GuideStepBeginStatus);
    // A step is better without its hand than without its end.
    Guarded([this] { AddPointers(); });
    PlacePointers();
}

void GuideLayer::FinishStep() {
    // Has to precede Clear, since SetMask reads the row that Clear drops.
    const bool isMaskNeeded = SetMask(GuideSystem::GuideStepEndStatus);
    Clear();
    GetNode().SetActive(isMaskNeeded);
}

void GuideLayer::LetAnyTapDismiss() {
    mAnyTapDismisses = true;
    // A step that doesn't block input leaves the mask deaf to taps, and the dismissing tap would
    // never arrive.
    ccEventMask_Image->SetRaycastTarget(true);
}

void GuideLayer::LateTick() {
    if (!mStep)
        return;
    for (const Ref<GuideElement>& element : guideElementList)
        if (element)
            element->FollowOrigin();
    PlacePointers();
    // Asked after the elements have followed their origins, because that is what refreshes
    // IsHooked. Once allowed, dismissal stays allowed until Clear, even if a target comes back.
    if (IsDeadEnd())
        LetAnyTapDismiss();
}

// A target may belong to a panel that outlives the scene.
void GuideLayer::OnDestroyed() {
    // Told first, so that the running step and its timer are forgotten before the targets go back.
    onGone();
    Clear();
}

// Paths that find nothing are skipped. So is a node that is already lifted: a second Init would
// take the carrier for its real parent.
void GuideLayer::LiftTargets() {
    for (const std::string& path : Split(mStep->GuideElementPath, ","))
        if (const Ref<Node> target = FindTarget(path); target && !target->Get<GuideElement>())
            guideElementList.emplace_back(target->Add<GuideElement>())->Init(mStep, ccContent);
}

void GuideLayer::AddPointers() {
    for (const std::string& entry : Split(mStep->Indicator, ";"))
        MakePointer(Split(entry, ":"), ccIndicatorRoot);

    // A bubble entry has the form blueprint:x,y,z:textKey. Its offset is kept because
    // PlacePointers moves the bubble itself.
    for (const std::string& entry : Split(mStep->BubbleTip, ";")) {
        const std::vector<std::string> parts = Split(entry, ":");
        const Ref<Node> bubble = MakePointer(parts, ccIndicatorRoot);
        ZelkUtils::FindComponent<Text>(bubble, "ContentText")->SetText(GlobalDefinition::GetText(parts.at(2)));
        mBubbles.push_back({bubble, bubble->LocalPosition()});
    }
}

// The pointers' root sits on the first target. Bubbles give up their offsets as far as they must to stay readable.
void GuideLayer::PlacePointers() {
    // With no targets, offsets count from the layer's middle point of origin. If the first target
    // has vanished, the root stays where it last was.
    if (guideElementList.empty())
        ccIndicatorRoot->SetLocalPosition(Vec2(0));
    else if (const Ref<GuideElement> first = guideElementList.front())
        ccIndicatorRoot->SetWorldPosition(first->GetNode().WorldPosition());

    for (const auto& [node, offset] : mBubbles) {
        // Starts from the stored offset every time; otherwise a bubble once pushed inward would
        // not return when there is room again.
        node->SetLocalPosition(offset);
        node->SetWorldPosition(node->WorldPosition() + ShiftInto(*ccContent, *node, node->LocalRect()));
    }
}

// Suppose siblings 2 and 3 were lifted in that order. Both noted index 2, as the second had moved
// up. Putting the second back at 2 and then the first at 2 restores the old order.
void GuideLayer::Clear() {
    // The last goes back first, so that each finds its siblings as it left them.
    for (; !guideElementList.empty(); guideElementList.pop_back()) {
        if (const Ref<GuideElement> element = guideElementList.back()) {
            element->UnInit();
            // Immediate, because ShowStep may lift the same node right after this and LiftTargets
            // passes over nodes that still carry a GuideElement.
            element->DestroyNow();
        }
    }
    for (const Ref<Node>& pointer : ccIndicatorRoot->ChildRefs())
        pointer->DestroyNow();
    mBubbles.clear();
    mAnyTapDismisses = false;
    mStep = nullptr;
}

// With BlockingEvents 1 and UIMask 3, the mask blocks and dims during the step; afterwards it only
// dims, and the layer stays active for that.
bool GuideLayer::SetMask(int status) {
    const bool blocks = GuideSystem::IsGuideStepStatusAvailable(mStep->BlockingEvents, status);
    const bool dims = GuideSystem::IsGuideStepStatusAvailable(mStep->UIMask, status);
    ccEventMask_Image->SetRaycastTarget(blocks);
    ccEventMask_Image->SetAlpha(dims ? kDimmedAlpha : 0);
    return blocks || dims;
}

// A click step is stuck as soon as no target takes taps, even if none was found at all. Other
// steps are stuck only when they had targets and none is left running; without targets they wait
// for their timer or for a caller.
bool GuideLayer::IsDeadEnd() const {
    const auto isThere = [](const Ref<GuideElement>& element) { return element && element->IsRunning(); };
    const auto takesTaps = [&](const Ref<GuideElement>& element) { return isThere(element) && element->IsHooked(); };
    if (mStep->GuideExecuteType == GuideExecuteType::Click)
        return std::ranges::none_of(guideElementList, takesTaps);
    return !guideElementList.empty() && std::ranges::none_of(guideElementList, isThere);
}
