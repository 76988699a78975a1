// The time that a flower still needs, and the two ways to shorten it: muck and insects.

#include "garden/pot/FlowerPot.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "framework/core/DateTimeManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ObjectHelper.h"

using namespace GameFramework;

namespace {

constexpr auto kInsectSound = "2025";

// The share of its time that a seedling still has before it when it shoots up.
constexpr double kYouthShareLeft = 0.75;
constexpr float kMuckFillSeconds = 1.5f;
constexpr Vec2 kArrowPosition{0, 48};

std::int64_t SecondsUntil(std::int64_t moment) {
    return std::max<std::int64_t>(0, moment - DateTimeManager::nowTime());
}

} // namespace

void FlowerPot::Refresh() {
    if (mIsGrowUping || !flowerConfig)
        return;
    // A clock that has been set back must not make her wait longer than a new seed would, nor empty the bar of a
    // plant that has already shot up: it stays where the plant's stage begins.
    const auto longest = static_cast<std::int64_t>(flowerConfig->RipeningTime * LongestShareLeft());
    flowerGrowupTime = std::min(flowerGrowupTime, DateTimeManager::nowTime() + longest);
    spawnInsectTime = std::min(spawnInsectTime, DateTimeManager::nowTime() + flowerConfig->SpawnInsectTime);

    const std::int64_t remaining = SecondsUntil(flowerGrowupTime);
    const double shareLeft = static_cast<double>(remaining) / std::max(1, flowerConfig->RipeningTime);
    ShowGrowth(static_cast<float>(1 - shareLeft), remaining);
    if (remaining == 0) {
        potFSM.SetNextState(PotState::RipeGrowup);
        return;
    }
    if (SecondsUntil(spawnInsectTime) == 0 && !isHasInsect())
        SpawnInsect();
    if (IsIn(PotState::BabyIdle) && shareLeft <= kYouthShareLeft)
        potFSM.SetNextState(PotState::YouthGrowup);
}

double FlowerPot::LongestShareLeft() const {
    return stateName == PotState::YouthIdle ? kYouthShareLeft : 1;
}

void FlowerPot::StopRefreshing() {
    Timer::Instance().Del(std::exchange(mFlowerGrowUpTimerId, 0));
}

void FlowerPot::ShowGrowth(float fill, std::int64_t secondsLeft) {
    timeProgress->SetFillAmount(fill);
    timeText->SetText(GlobalDefinition::GetText("@4011", secondsLeft));
}

void FlowerPot::GrowUp(float rate) {
    if (stateName != PotState::BabyIdle && stateName != PotState::YouthIdle)
        return;
    const auto wholeTime = static_cast<float>(flowerConfig->RipeningTime);
    flowerGrowupTime = std::max<std::int64_t>(0, flowerGrowupTime - static_cast<int>(wholeTime * rate) + 1);

    Image& bar = *timeProgress;
    const auto read = [&bar] { return bar.FillAmount(); };
    const auto show = [this, wholeTime](float fill) { ShowGrowth(fill, static_cast<int>((1 - fill) * wholeTime)); };
    const auto finish = [this] { mIsGrowUping = false; };
    mIsGrowUping = true;
    Tween::KillAll(bar);
    Tween::To(bar, read, show, std::min(1.f, bar.FillAmount() + rate), kMuckFillSeconds).OnComplete({this, finish});
}

// It follows a bone of the flower, and holds the insect or what is left of the tap on it.
Ref<Node> FlowerPot::Perch() const {
    return mSkeletonGraphic->GetNode().Child(0);
}

void FlowerPot::ScheduleInsect() {
    spawnInsectTime = DateTimeManager::nowTime() + flowerConfig->SpawnInsectTime;
}

void FlowerPot::SpawnInsect() {
    Perch()->Get<BoneFollower>()->SetBone(IsIn(PotState::BabyIdle) ? "cater1" : "cater2");
    const Ref<Node> insect = ZelkUtils::Instantiate("Skeleton/Flower/cater", Perch());
    insect->Child(0)->Get<CustomButton>()->onClick = {this, [this, insect] { OnInsectClick(insect); }};
    ScheduleInsect();

    if (std::exchange(GlobalDefinition::IsInsectClickTip, false)) {
        sInsectHaveGuideTip = ZelkUtils::Instantiate("UI/Blueprints/Common/ArrowGuide", insect);
        sInsectHaveGuideTip->SetLocalPosition(kArrowPosition);
    }
}

void FlowerPot::OnInsectClick(Ref<Node> insect) {
    if (sInsectHaveGuideTip)
        sInsectHaveGuideTip->Destroy();
    StatisticTrackHelper::Track("gt_click_bugs");
    insect->Destroy();

    SampleSound2D::PlayEffect(kInsectSound);
    ZelkUtils::Instantiate("Effect/bugboom", Perch());
    const Ref<Node> clock = ZelkUtils::Instantiate("Effect/Clock", Perch());
    ZelkUtils::FindComponent<Text>(clock, "ClockText")->SetText(fmt::format("-{}", flowerConfig->ReduceTime));

    ScheduleInsect();
    flowerGrowupTime -= flowerConfig->ReduceTime;
    Refresh();
    onInsectTapped(*this);
}

void FlowerPot::KillAllInsect() {
    ObjectHelper::DestroyChildObj(Perch());
    spawnInsectTime = 0;
}
