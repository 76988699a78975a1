#pragma once

#include "engine/scene/Binding.h"

class SkeletonGraphic;

// A building of the meadow. It idles by itself; on the very first visit it falls out of the sky before that.
class MainSceneBuilding : public Behaviour {
public:
    MainSceneBuilding();

    // The seconds from GuideShow to the drop.
    float delayShow = 0.5f;

    // Hides the building.
    void GuideInit();
    void GuideShow();

    void Read(Attributes& in) override;
    void OnCreated() override;

private:
    void DropShow();
    void OnLanded();

    Ref<SkeletonGraphic> mSkeletonGraphic;

    Binding<Node> ccDust{this, "Dust"};
};
