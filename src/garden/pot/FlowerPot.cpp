// Sowing, and the flower's way through its states.

#include "garden/pot/FlowerPot.h"

#include "data/GlobalDefinition.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"
#include "engine/tween/Tween.h"
#include "framework/core/DateTimeManager.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/panels/UntilHidden.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/ZelkUtils.h"
#include "garden/panels/FlowerSeedUIPanel.h"

using namespace GameFramework;

namespace {

constexpr auto kSeedPanel = "FlowerSeedUIPanel";
constexpr auto kWateringSound = "2027";

constexpr Vec2 kWateringCanPosition{180, 207};
constexpr float kSproutDelay = 1;
constexpr float kRefreshSeconds = 1;
constexpr float kMarkerFadeSeconds = 0.2f;

} // namespace

void FlowerPot::Read(Attributes& in) {
    in.Require("flowerPotTag", flowerPotTag);
}

// The usual way runs from Empty down to RipeIdle in this order, but a seedling whose time is up
// goes from BabyIdle straight to RipeGrowup. The two growing idles share a handler, which takes
// its animation from the state's name.
void FlowerPot::OnCreated() {
    potFSM.Add(PotState::Empty, {this, &FlowerPot::OnEmptyEnter});
    potFSM.Add(PotState::BabyGrowup, {this, &FlowerPot::OnBabyGrowupEnter});
    potFSM.Add(PotState::BabyIdle, {this, &FlowerPot::OnGrowingIdleEnter});
    potFSM.Add(PotState::YouthGrowup, {this, &FlowerPot::OnYouthGrowupEnter});
    potFSM.Add(PotState::YouthIdle, {this, &FlowerPot::OnGrowingIdleEnter});
    potFSM.Add(PotState::RipeGrowup, {this, &FlowerPot::OnRipeGrowupEnter});
    potFSM.Add(PotState::RipeIdle, {this, &FlowerPot::OnRipeIdleEnter});
    potFSM.Add(PotState::Sell, {this, &FlowerPot::OnSellEnter});
}

void FlowerPot::Init() {
    ActionHelper::PlayIntenseBreathAction(empty->GetNode());
    potBtn->onClick = {this, &FlowerPot::OnFlowerPotClick};
    // The flower must exist before the state is entered: of the handlers, only BabyGrowup's makes
    // its own, and the later ones use mSkeletonGraphic unchecked.
    if (flowerConfig)
        MakeFlower();
    potFSM.SetNextState(stateName);
}

void FlowerPot::Tick() {
    potFSM.Tick(Time::Delta());
}

void FlowerPot::Clear() {
    // Assigns just the PotRecord part, so the tag, the delegates and the bindings stay. The flower
    // itself goes when Empty is entered.
    static_cast<PotRecord&>(*this) = {};
    potFSM.SetNextState(PotState::Empty);
}

void FlowerPot::SetLook(std::shared_ptr<Sprite> picture, Vec2 position) {
    potImage->SetSprite(std::move(picture));
    potImage->SetNativeSize();
    potImage->GetNode().SetLocalPosition(position);
}

void FlowerPot::SetPlantable(bool isPlantable) {
    potEventImage->GetNode().SetActive(isPlantable);
    Tween::Fade(*empty, isPlantable ? 1 : 0, kMarkerFadeSeconds);
}

Routine FlowerPot::OpenSeedPicker() {
    UIPanelManager& panels = UIPanelManager::Instance();
    // Taps get past a picker that is on its way out, and showing it again would lose the seed that it carries.
    co_await UntilHidden(panels.GetLoadedUI(kSeedPanel));
    // Checked after the wait, as things may have changed meanwhile. If two pots were tapped, the
    // first to go on opens the picker, and the second must not take over its onChooseFlowerSeed.
    if (flowerConfig || panels.IsUiShow(kSeedPanel))
        co_return;
    panels.ShowUIPanel<FlowerSeedUIPanel>(kSeedPanel)->onChooseFlowerSeed = {this, &FlowerPot::OnChooseFlowerSeed};
}

void FlowerPot::OnChooseFlowerSeed(Row<FlowerScrollViewTemplate> seed) {
    if (!seed)
        return;
    // Set before the state changes at the next tick, so OpenSeedPicker already turns further taps
    // away.
    flowerConfig = DrawFlower(*seed, Random::Value());
    if (!flowerConfig)
        throw Failure("The seed \"{}\" has no flower", seed->key);
    seedKey = seed->key;
    potFSM.SetNextState(PotState::BabyGrowup);
}

// Adds up the chances until the sum reaches the draw. With "0.5,0.3", a draw of 0.6 passes 0.5 and
// stops at 0.8, which gives the second flower; 0.9 is beyond both and gets FlowerTemplate. A
// chance that can't be parsed adds nothing, and entries without a partner in the other list are
// ignored.
Row<FlowerTemplate> FlowerPot::DrawFlower(const FlowerScrollViewTemplate& seed, float draw) {
    const std::vector<std::string> chances = Split(seed.FlowerProbability, ",");
    float sum = 0;
    for (std::size_t i = 0; i < std::min(chances.size(), seed.FlowerTemplateList.size()); ++i) {
        sum += ParseNumber<float>(chances[i]).value_or(0);
        if (draw <= sum)
            return seed.FlowerTemplateList[i];
    }
    return seed.FlowerTemplate;
}

void FlowerPot::OnEmptyEnter(LiteFSMState&) {
    Show(Look::Empty);
    if (const Ref<SkeletonGraphic> flower = std::exchange(mSkeletonGraphic, nullptr))
        flower->GetNode().Destroy();
}

void FlowerPot::OnBabyGrowupEnter(LiteFSMState&) {
    Show(Look::Plain);
    // A moment, not a duration: sown at 1000 with a RipeningTime of 600, the flower is ripe at
    // 1600. The sprouting counts towards it.
    flowerGrowupTime = DateTimeManager::nowTime() + flowerConfig->RipeningTime;
    ScheduleInsect();
    // Muck may come before the first refresh, and must not start from the last flower's full bar.
    ShowGrowth(0, flowerConfig->RipeningTime);

    MakeFlower();
    mSkeletonGraphic->SetAnimation(0, PotState::Empty, true);
    mSkeletonGraphic->QueueAnimation(0, PotState::BabyGrowup, false, kSproutDelay);
    // The looping Empty animation may complete first, but only the end of BabyGrowup counts. The
    // record says BabyIdle from here on, so muck already works and a reload resumes there.
    Await(PotState::BabyGrowup, PotState::BabyIdle);

    ZelkUtils::Instantiate("Effect/wateringcan", GetNode())->SetLocalPosition(kWateringCanPosition);
    SampleSound2D::PlayEffect(kWateringSound);
    // Told last, so that listeners find the flower, its times and the stored state in place.
    onFlowerSeed(*this);
}

void FlowerPot::OnGrowingIdleEnter(LiteFSMState& state) {
    // Stops any timer that still runs; adding the new one first would lose the old id and leave
    // both ticking.
    Show(Look::Growing);
    GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, true, {state.Name});
    mFlowerGrowUpTimerId = Timer::Instance().Add(kRefreshSeconds, {this, &FlowerPot::Refresh}, true);
    // Does not wait for the first second, so a flower that ripened while the game was closed moves
    // on to RipeGrowup right away.
    Refresh();
}

// The bar and its timer go on as they are.
void FlowerPot::OnYouthGrowupEnter(LiteFSMState&) {
    GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, false, {PotState::YouthGrowup});
    // Stores YouthIdle at once, so Refresh, which keeps running, caps the time left at the youth
    // share while the animation still plays.
    Await(PotState::YouthGrowup, PotState::YouthIdle);
}

void FlowerPot::OnRipeGrowupEnter(LiteFSMState&) {
    Show(Look::Plain);
    KillAllInsect();
    // Read before a new animation starts. A flower that ripens as a seedling still has to shoot
    // up, so it plays YouthGrowup and then RipeGrowup; one that is already a youth plays the
    // second alone.
    const std::string_view playing = mSkeletonGraphic->CurrentAnimation();
    if (playing == PotState::YouthIdle || playing == PotState::YouthGrowup)
        GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, false, {PotState::RipeGrowup});
    else
        GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, false,
                                                {PotState::YouthGrowup, PotState::RipeGrowup});
    Await(PotState::RipeGrowup, PotState::RipeIdle);
}

void FlowerPot::OnRipeIdleEnter(LiteFSMState&) {
    Show(Look::Plain);
    GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, true, {PotState::RipeIdle});
    // The record runs ahead of the shown state: a reloaded pot enters Sell and does not report
    // onFlowerRipe again.
    stateName = PotState::Sell;
    onFlowerRipe(*this);
}

void FlowerPot::OnSellEnter(LiteFSMState&) {
    Show(Look::Plain);
    // A pot can get here without passing RipeGrowup, so insects are cleared here too. This needs a
    // flower, since they sit on its node.
    KillAllInsect();
    GlobalDefinition::PlaySkeletonAnimation(*mSkeletonGraphic, true, {PotState::RipeIdle});
}

bool FlowerPot::IsIn(std::string_view state) const {
    // There may be no active state yet, as Init only names the next one.
    return potFSM.activeState() && potFSM.activeState()->Name == state;
}

void FlowerPot::Show(Look look) {
    StopRefreshing();
    timeProgressBg->SetActive(look == Look::Growing);
    potEventImage->SetRaycastTarget(look == Look::Empty);
    empty->GetNode().SetActive(look == Look::Empty);
}

void FlowerPot::MakeFlower() {
    const Ref<Node> flower = ZelkUtils::Instantiate(flowerConfig->SkeletonRes, flowerNode);
    mSkeletonGraphic = flower->Get<SkeletonGraphic>();
    // The quality picks the skin: 3 gives "color3".
    mSkeletonGraphic->SetSkin(fmt::format("color{}", flowerConfig->Quality));
    mSkeletonGraphic->onComplete += {this, &FlowerPot::OnSkeletonComplete};
    if (!flowerConfig->PersistentEffect.empty())
        ZelkUtils::Instantiate(flowerConfig->PersistentEffect, flower);
}

// One animation is awaited at a time, and a later call replaces the earlier one.
void FlowerPot::Await(const char* animation, const char* nextState) {
    mSkeletonCheckAnimationName = animation;
    stateName = nextState;
}

void FlowerPot::OnSkeletonComplete(const TrackEntry& entry) {
    if (entry.animation != mSkeletonCheckAnimationName)
        return;
    mSkeletonCheckAnimationName.clear();
    // Goes by the record as it is now. After a Clear that is Empty, so an animation that ends late
    // can't carry the old flower on.
    potFSM.SetNextState(stateName);
}
