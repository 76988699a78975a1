// The stamina: spending it, its growing back, and the advert that refills it.

#include "adventure/panels/AdventureUIPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/storage/Stored.h"
#include "engine/render/materials/Material.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"
#include "framework/panels/UIPanelManager.h"
#include "hub/common/NotEnoughTipDialog.h"
#include "hub/widgets/CountdownText.h"

using namespace GameFramework;

namespace {

constexpr const char* kPowerKey = "AdventurePowerNumer";
constexpr const char* kGrowUpTimeKey = "__power_growup_time__";
constexpr const char* kRollPaidKey = "AdventureRollPaid";
constexpr std::int64_t kNotGrowing = 0;
constexpr float kTickSeconds = 1;

std::int64_t GrowUpDuration() {
    return GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("PowerGrowUpDuration"));
}

} // namespace

int AdventureUIPanel::PowerDefault() {
    return GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("PowerDefault"));
}

int AdventureUIPanel::PowerAdd() {
    return GlobalDefinition::IntValue(GlobalDefinition::GetConstantValue("PowerAdd"));
}

int AdventureUIPanel::sPowerNumer() {
    return Settings::GetInt(kPowerKey, PowerDefault());
}

void AdventureUIPanel::SetPowerNumer(int power) {
    StoreInt(kPowerKey, power);
}

bool AdventureUIPanel::IsRollPaid() {
    return Settings::GetInt(kRollPaidKey) == 1;
}

void AdventureUIPanel::ForgetPaidRoll() {
    Settings::Delete(kRollPaidKey);
    Settings::Save();
}

void AdventureUIPanel::AddPower(int amount) {
    SetPowerNumer(SaturatedSum(sPowerNumer(), amount));
    if (const auto panel = UIPanelManager::Instance().GetLoadedUI("AdventureUIPanel").As<AdventureUIPanel>()) {
        panel->RefreshPowerNumer();
        panel->RefreshDice();
    }
}

void AdventureUIPanel::RefreshPowerNumer() {
    const Callback tick{this, &AdventureUIPanel::RefreshPowerTime};
    CancelCall(tick);
    ccPowerCount_Text->SetText(std::to_string(sPowerNumer()));
    if (sPowerNumer() >= PowerDefault()) {
        SetPowerGrowUpTime(kNotGrowing);
        ccPowerExplain_Text->SetText(GlobalDefinition::GetText("@4052"));
        return;
    }
    const std::int64_t due = StoredTime(kGrowUpTimeKey, kNotGrowing);
    SetPowerGrowUpTime(due > kNotGrowing ? due : DateTimeManager::nowTime() + GrowUpDuration());
    CallEvery(0, kTickSeconds, tick);
}

// However long ago the point was due, one has grown, and the next is counted from now.
void AdventureUIPanel::RefreshPowerTime() {
    // A clock that has been set back must not make her wait longer than a point takes.
    if (const std::int64_t latest = DateTimeManager::nowTime() + GrowUpDuration(); mPowerGrowUpTime > latest)
        SetPowerGrowUpTime(latest);
    const std::int64_t remaining = std::max<std::int64_t>(0, mPowerGrowUpTime - DateTimeManager::nowTime());
    if (remaining == 0) {
        SetPowerGrowUpTime(kNotGrowing);
        AddPower(1);
    }
    if (sPowerNumer() < PowerDefault())
        ccPowerExplain_Text->SetText(CountdownText(remaining));
}

void AdventureUIPanel::SetPowerGrowUpTime(std::int64_t time) {
    mPowerGrowUpTime = time;
    StoreTime(kGrowUpTimeKey, time);
}

void AdventureUIPanel::RefreshDice() {
    const bool canRoll = sPowerNumer() > 0 || mIsRollPaid;
    Dice().SetMaterial(Resources::Load<Material>(canRoll ? "Skeleton/Explore/SkeletonGraphicDefault"
                                                         : "Skeleton/Explore/SkeletonGraphicGray"));
}

// The dice keeps its colours for the last roll. The scene turns it grey once it has landed.
void AdventureUIPanel::OnClickDice(PointerEvent&) {
    if (!std::exchange(mIsRollPaid, false) && !PayForRoll())
        return;
    onClickDice();
}

bool AdventureUIPanel::PayForRoll() {
    if (sPowerNumer() <= 0) {
        UIPanelManager::Instance().ShowUIPanel("NotEnoughTipDialog",
                                               {"@3001", "@4064", NotEnoughTipDialog::kPower, PowerAdd()});
        return false;
    }
    // One save for both, so that no kill can fall between them.
    Settings::SetInt(kRollPaidKey, 1);
    SetPowerNumer(sPowerNumer() - 1);
    RefreshPowerNumer();
    return true;
}

// The advert may answer after the map has been left: the stamina is stored either way.
void AdventureUIPanel::OnClickPowerAdd() {
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_power_add, [icon = ccPowerIcon.Get()](bool watched) {
        if (!watched)
            return;
        AddPower(PowerAdd());
        if (icon)
            Celebrate(icon);
    });
}
