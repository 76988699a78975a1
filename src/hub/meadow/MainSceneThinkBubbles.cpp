// The bubbles over the heroine's head. They come in a shuffled order, each after a pause and for a while.

#include "hub/meadow/MainScene.h"

#include "data/GlobalDefinition.h"
#include "data/navigation/SkipToHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/MathHelper.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

namespace {

constexpr const char* kBubbleSound = "2002";
constexpr int kEnteredFromBubble = 1;

} // namespace

// Turns "3,5" into min 3 and max 5. With fewer than two parts, at() throws std::out_of_range.
MainScene::TimeRange MainScene::TimeRange::Parse(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ",");
    return {GlobalDefinition::FloatValue(parts.at(0)), GlobalDefinition::FloatValue(parts.at(1))};
}

float MainScene::TimeRange::Draw() const {
    return Random::Range(min, max);
}

// Has to run before BeginThinkBubble, which finds an empty list otherwise and does nothing. One
// call is enough: another would add the click handler again.
void MainScene::SetUpThinkBubbles() {
    ccThinkBubbleEvent_UiEvent->onClick += {this, &MainScene::OnThinkBubbleClick};
    mThinkBubbleTemplateList = ThinkBubbleTemplate::Lis();
    MathHelper::RandomSort(mThinkBubbleTemplateList);
    mThinkBubbleIntervalSec = TimeRange::Parse(GlobalDefinition::GetConstantValue("ThinkBubbleIntervalSec"));
    mThinkBubbleHoldSec = TimeRange::Parse(GlobalDefinition::GetConstantValue("ThinkBubbleHoldSec"));
}

// Starts one round: the interval timer leads to PlayThinkBubble, its hold timer to EndThinkBubble,
// and that calls back here. Without templates the round never starts, which also keeps
// PlayThinkBubble from indexing an empty list.
void MainScene::BeginThinkBubble() {
    if (mThinkBubbleTemplateList.empty())
        return;
    mThinkBubbleIntervalTimerId =
        Timer::Instance().Add(mThinkBubbleIntervalSec.Draw(), {this, &MainScene::PlayThinkBubble});
}

void MainScene::PlayThinkBubble() {
    ccThinkBubbleContainer_Animator->Play("Enter");
    // The hold time is drawn anew for this bubble and runs from the start of the enter animation.
    mThinkBubbleHoldTimerId = Timer::Instance().Add(mThinkBubbleHoldSec.Draw(), {this, &MainScene::EndThinkBubble});

    mThinkBubbleTemplate = mThinkBubbleTemplateList[mThinkBubbleIndex];
    ccThinkBubbleIcon_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, mThinkBubbleTemplate->Icon));
    ccThinkBubbleContent_Text->SetText(GlobalDefinition::GetText(mThinkBubbleTemplate->Content->key));
    SampleSound2D::PlayEffect(kBubbleSound);
}

void MainScene::StopThinkBubble() {
    // An exit that is already playing is left to finish instead of being started over.
    if (!GameUtils::IsPlaying(ccThinkBubbleContainer_Animator, "Exit", 0))
        ccThinkBubbleContainer_Animator->Play("Exit");
    // Whichever timer is pending goes, so the chain stands still until BeginThinkBubble is called.
    // The index stays as it is, so after a stop from outside the same bubble comes next.
    CancelThinkBubbleTimers();
}

void MainScene::EndThinkBubble() {
    // Must come before BeginThinkBubble, since it deletes the interval timer and would take the
    // new one with it.
    StopThinkBubble();
    // With three templates the index runs 0, 1, 2; on reaching 3 it returns to 0 and the list is
    // shuffled for the next pass.
    if (++mThinkBubbleIndex == mThinkBubbleTemplateList.size()) {
        mThinkBubbleIndex = 0;
        MathHelper::RandomSort(mThinkBubbleTemplateList);
    }
    BeginThinkBubble();
}

void MainScene::CancelThinkBubbleTimers() {
    Timer::Instance().Del(mThinkBubbleIntervalTimerId);
    Timer::Instance().Del(mThinkBubbleHoldTimerId);
}

void MainScene::OnThinkBubbleClick(PointerEvent&) {
    // Nothing has been shown yet. Later the template of the latest bubble stays set, also while
    // that bubble is leaving.
    if (!mThinkBubbleTemplate)
        return;
    // Set ahead of the skip, so that the value is in place by the time SkipTo runs.
    GlobalDefinition::MainSceneToGameType = kEnteredFromBubble;
    SkipToHelper::SkipTo(mThinkBubbleTemplate->SkipToTemplate);
}
