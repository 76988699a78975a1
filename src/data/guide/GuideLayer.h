#pragma once

#include "data/guide/GuidePostEvent.h"
#include "data/tables/GuideTables.h"
#include "engine/core/objects/Delegate.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"

class GuideElement;

// What the player sees of a tutorial step: a mask over the scene, the targets lifted above it, and the hands and
// bubbles that go with the first of them. A step that can no longer end as it was meant to gives way to any tap.
class GuideLayer : public Behaviour {
public:
    // The player has tapped such a step away.
    Delegate<void()> onDismissed;
    // The layer ends with its scene.
    Delegate<void()> onGone;

    void ShowStep(Row<GuideTemplate> step);
    // Puts the targets back. The row says whether the mask stays.
    void FinishStep();
    void LetAnyTapDismiss();

    void OnCreated() override;
    void LateTick() override;
    void OnDestroyed() override;

private:
    struct Bubble {
        Ref<Node> node;
        Vec2 offset;
    };

    void OnMaskReleased(PointerEvent& event);
    void LiftTargets();
    void AddPointers();
    void PlacePointers();
    void Clear();
    // Answers whether the mask does anything.
    bool SetMask(int status);
    bool IsDeadEnd() const;

    // None between steps.
    Row<GuideTemplate> mStep;
    std::vector<Ref<GuideElement>> guideElementList;
    std::vector<Bubble> mBubbles;
    bool mAnyTapDismisses = false;

    Binding<Image> ccEventMask_Image{this, "EventMask"};
    Binding<GuidePostEvent> ccEventMask_GuidePostEvent{this, "EventMask"};
    Binding<Node> ccContent{this, "Content"};
    Binding<Node> ccIndicatorRoot{this, "IndicatorRoot"};
};
