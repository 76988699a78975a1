#pragma once

#include "data/tables/GuideTables.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Node.h"

class Camera;

// Marks a target of the running tutorial step, and holds it above the tutorial's mask. Up there the node hangs on a
// carrier that copies its real parent, so it keeps its place and size through scrolling and resizing.
class GuideElement : public Behaviour {
public:
    void Init(Row<GuideTemplate> step, Ref<Node> guideParentRt);
    void UnInit();
    // Once a frame. A node whose real parent is gone goes too.
    void FollowOrigin();

    // A tap on the node will end the step.
    bool IsHooked() const { return mIsHooked; }
    void ClickCallBack();

private:
    void PlaceCarrier();
    // Answers whether the node has anything to tap.
    bool SetHooked(bool isHooked);
    void OnPointerClick(PointerEvent&) { ClickCallBack(); }

    Row<GuideTemplate> guideTemplate;
    Ref<Camera> mOriginCamera;
    Ref<Node> mOriginParentTf;
    Ref<Node> mCarrier;
    Vec2 mOriginPosition{0};
    int mOriginSiblingIndex = 0;
    bool mIsHooked = false;
};
