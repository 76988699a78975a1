// What the meadow shows a new player: the two pans of the tutorial, and the hint that it can be swiped.

#include "hub/meadow/MainScene.h"

#include "data/GlobalDefinition.h"
#include "data/guide/GuideSystem.h"
#include "engine/tween/Tween.h"
#include "hub/meadow/MainMenuUI.h"
#include "hub/meadow/MainSceneBuilding.h"

namespace {

constexpr const char* kOpeningStep = "Guide001";
constexpr const char* kDressShopStep = "Guide002";
constexpr const char* kDiyPanStep = "Guide003";
constexpr const char* kDiyStep = "Guide004";

// Scroll positions.
constexpr float kLeftEnd = 0;
// A fifth of the way from the left end, as positions run from 0 to 1.
constexpr float kAtDiy = 0.2f;
constexpr float kMiddle = 0.5f;
constexpr float kRightEnd = 1;

constexpr float kPanDelay = 0.3f;
constexpr float kLongPanSeconds = 2.5f;
constexpr float kShortPanSeconds = 1;

// In canvas units.
constexpr float kLeastSwipe = 2;

// The old step is ended before the next one is checked. The result of that check is not needed
// here.
void HandOver(const char* endingStep, const char* nextStep) {
    GuideSystem::Instance().EndGuideStep(endingStep);
    GuideSystem::Instance().CheckGuideStep(nextStep);
}

} // namespace

// True when one of the two pans has been started. The opening is asked first, so the DIY pan gets
// its turn only when the opening step does not apply.
bool MainScene::BeginOpening() {
    if (GuideSystem::Instance().CheckGuideStep(kOpeningStep)) {
        DropBuildingsIn();
        FirstShowMap();
        return true;
    }
    if (GuideSystem::Instance().CheckGuideStep(kDiyPanStep)) {
        DiyGuide();
        return true;
    }
    return false;
}

// Judged by Guide004 alone, the step that DiyGuide hands over to.
bool MainScene::IsTutorialOver() {
    return !GuideSystem::Instance().IsGuideStepEnable(kDiyStep);
}

void MainScene::DropBuildingsIn() {
    for (const Ref<MainSceneBuilding>& building : ccSceneItemsRoot->GetAllBelow<MainSceneBuilding>()) {
        // Hiding comes first: GuideShow only starts a wait, and until it ends the building has to
        // be out of sight. Each building waits its own delayShow.
        building->GuideInit();
        building->GuideShow();
    }
}

void MainScene::FirstShowMap() {
    ccBgScrollView_ScrollRect->SetNormalizedPosition({kLeftEnd, 0});
    // Ends earlier scroll tweens, which would pull against the pans. It has to stay above the
    // PanTo calls, or it would end those too.
    Tween::KillAll(*ccBgScrollView_ScrollRect);
    PanTo(kRightEnd, kPanDelay, kLongPanSeconds);
    // Both tweens are created now, so the second one's delay covers the whole first pan: 0.3 + 2.5
    // = 2.8 s. It ends at 3.8 s, and only then does the guide move on.
    PanTo(kMiddle, kPanDelay + kLongPanSeconds, kShortPanSeconds).OnComplete([] {
        HandOver(kOpeningStep, kDressShopStep);
    });
}

void MainScene::DiyGuide() {
    Tween::KillAll(*ccBgScrollView_ScrollRect);
    PanTo(kAtDiy, kPanDelay, kShortPanSeconds).OnComplete([] { HandOver(kDiyPanStep, kDiyStep); });
}

// Hands back the tween so that the caller can hang its OnComplete on it. The vertical position is
// held at 0.
Tween& MainScene::PanTo(float position, float delay, float seconds) {
    return Tween::Property(*ccBgScrollView_ScrollRect, &ScrollRect::NormalizedPosition,
                           &ScrollRect::SetNormalizedPosition, Vec2(position, 0), seconds)
        .SetDelay(delay);
}

void MainScene::HideSwipeHintOnceScrolled() {
    // The distance counts in both directions. With an origin of -400, a content at -402 is still
    // within the limit, while -403 or -397 hides the hint.
    const float scrolled = std::abs(ccBgContent->AnchoredPosition().x - mOriginBgContentX);
    if (!GlobalDefinition::IsMainSceneGuideTip || scrolled <= kLeastSwipe)
        return;
    // Cleared even when there is no menu to tell, so the hint counts as done from the first real
    // scroll on.
    GlobalDefinition::IsMainSceneGuideTip = false;
    if (mMainMenuUI)
        mMainMenuUI->ShowSwipeHint(false);
}
