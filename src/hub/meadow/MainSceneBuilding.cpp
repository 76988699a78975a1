/*
 * Plays a building's fall on request: GuideInit hides the node, GuideShow waits delayShow seconds,
 * DropShow brings it back with the animation, and the "OnLanded" message, answered from the
 * constructor on, adds dust and sound.
 */
#include "hub/meadow/MainSceneBuilding.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/resources/Attributes.h"
#include "framework/sound/SampleSound2D.h"

namespace {

constexpr const char* kLandingSound = "2028";

} // namespace

MainSceneBuilding::MainSceneBuilding() {
    Answer("OnLanded", Callback(this, &MainSceneBuilding::OnLanded));
}

void MainSceneBuilding::Read(Attributes& in) {
    in.Read("delayShow", delayShow);
}

void MainSceneBuilding::OnCreated() {
    mSkeletonGraphic = GetNode().Get<SkeletonGraphic>();
}

void MainSceneBuilding::GuideInit() {
    GetNode().SetActive(false);
}

void MainSceneBuilding::GuideShow() {
    CallAfter(delayShow, {this, &MainSceneBuilding::DropShow});
}

void MainSceneBuilding::DropShow() {
    GetNode().SetActive(true);
    // The drop plays once and idle waits behind it on the same track; setting idle directly would
    // cut the fall off.
    mSkeletonGraphic->SetAnimation(0, "drop", false);
    mSkeletonGraphic->QueueAnimation(0, "idle", true);
}

void MainSceneBuilding::OnLanded() {
    ccDust->SetActive(true);
    GameFramework::SampleSound2D::PlayEffect(kLandingSound);
}
