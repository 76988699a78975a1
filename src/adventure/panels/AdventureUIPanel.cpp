// The buttons and the awards.

#include "adventure/panels/AdventureUIPanel.h"

#include "adventure/panels/ShowPrize.h"
#include "data/GlobalDefinition.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr const char* kUnlockSound = "2004";

// The key names the slot and not the level or the prize, so marks must be reset before another
// level uses the same slots.
std::string AwardKey(int slot) {
    return fmt::format("AdventureScene_Award_{}", slot);
}

} // namespace

void AdventureUIPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, &AdventureUIPanel::OnClickReturn};
    ccPowerAdd_CustomButton->onClick = {this, &AdventureUIPanel::OnClickPowerAdd};
    ccDiceBtn_UiEvent->onClick = {this, &AdventureUIPanel::OnClickDice};
    mIsRollPaid = IsRollPaid();
    RefreshPowerNumer();
    RefreshDice();
    ActionHelper::PlayIntenseBreathAction(ccPowerAdd_CustomButton->GetNode());
}

void AdventureUIPanel::PreHide() {
    SetPowerGrowUpTime(mPowerGrowUpTime);
}

void AdventureUIPanel::RefreshAwardAll(const AdventureLevelTemplate& level, bool isConvert) {
    mAwardPropInfoList = PropManager::GetPropInfo(level.AwardInfo);
    // Cut to the slots there are, since the index in this list also picks the node and the stored
    // mark.
    if (mAwardPropInfoList.size() > kAwardSlotCount)
        mAwardPropInfoList.resize(kAwardSlotCount);
    for (int slot = 0; slot < std::ssize(mAwardPropInfoList); ++slot) {
        const Node& item = *mAwardItemObjList[slot];
        ShowPrize(AdventurePrize::Of(mAwardPropInfoList[slot], isConvert), *item.Find("Icon")->Get<Image>(),
                  *item.Find("Count")->Get<Text>());
        item.FindChild("Selected")->SetActive(Settings::GetInt(AwardKey(slot)) == 1);
    }
}

// Finds the award by prop and count together, because one prop may be offered in two amounts. If
// slots 0 and 1 hold 10 and 50 of the same prop, winning 50 marks slot 1. A gift that is not among
// the awards changes nothing.
void AdventureUIPanel::RefreshAwardItem(const AdventureTemplate& gift) {
    const PropInfo won = PropOf(gift);
    const auto award = std::ranges::find_if(mAwardPropInfoList, [&](const PropInfo& prop) {
        return prop.propTemplate->key == won.propTemplate->key && prop.count == won.count;
    });
    if (award == mAwardPropInfoList.end())
        return;
    const int slot = static_cast<int>(award - mAwardPropInfoList.begin());
    const Ref<Node> mark = mAwardItemObjList[slot]->FindChild("Selected");
    mark->SetActive(true);
    Celebrate(mark);
    StoreInt(AwardKey(slot), 1);
}

// Clears every slot, whether the present level fills it or not, and saves once at the end. Only
// the stored marks change; those on the screen stay until RefreshAwardAll, so a finished map keeps
// showing what was won.
void AdventureUIPanel::ResetAwardAll() {
    for (int slot = 0; slot < kAwardSlotCount; ++slot)
        Settings::SetInt(AwardKey(slot), 0);
    Settings::Save();
}

void AdventureUIPanel::Celebrate(Ref<Node> place) {
    SampleSound2D::PlayEffect(kUnlockSound);
    ZelkUtils::Instantiate("Effect/unlock", place);
}
