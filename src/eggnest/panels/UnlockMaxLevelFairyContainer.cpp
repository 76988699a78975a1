/*
 * Pays a level's rewards and shows them beside its fairy. PreShow grants each reward and builds
 * its tile in the same pass, then dresses the fairy and makes a tap hide the panel. On the way out
 * PreHide tells the owner before it hides her.
 */
#include "eggnest/panels/UnlockMaxLevelFairyContainer.h"

#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"
#include "data/items/PropManager.h"
#include "eggnest/FairyLooks.h"
#include "framework/input/UiEvent.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr auto kFanfare = "2029";
constexpr auto kSource = "egg";

void Grant(const PropInfo& reward) {
    // A prop tied to an item unlocks that item, whatever its count. Otherwise coins are added by
    // count, and a prop of another type grants nothing here, though CreateReward still shows its
    // tile.
    if (const Row<ItemTemplate> item = reward.propTemplate->ItemTemplate) {
        ItemManager::Unlock(item->key);
        ItemManager::TrackUnlockItem(item, kSource);
    } else if (reward.propTemplate->PropType == PropType::Coin) {
        GlobalDefinition::AddCoin(reward.count, kSource);
    }
}

} // namespace

void UnlockMaxLevelFairyContainer::PreShow(const Args& args) {
    // The row is used unchecked, so the caller must pass one that exists. Showing the panel again
    // for the same row would pay again.
    const EggNestTemplate& row = *args.Get<Row<EggNestTemplate>>(0);
    for (const PropInfo& reward : PropManager::GetPropInfo(row.Reward)) {
        Grant(reward);
        CreateReward(reward);
    }

    GlobalDefinition::FillTextNodes(GetNode());
    DressFairy(*ccCharacterUi_CharacterUi, row);
    ShowFairyLevel(*ccCharacterUi_CharacterUi, args.Get<int>(1));
    ccClickEmptyTip_Text->SetText(GlobalDefinition::GetText("@4009"));
    SampleSound2D::PlayEffect(kFanfare);
    GetNode().Get<UiEvent>()->onClick = {this, [this](PointerEvent&) { UIPanelManager::Instance().HideUIPanel(this); }};
}

void UnlockMaxLevelFairyContainer::CreateReward(const PropInfo& reward) {
    const Ref<Node> tile = ZelkUtils::Instantiate("UI/Blueprints/EggNest/RewardItem", ccRewardFrame);
    ZelkUtils::FindComponent<Image>(tile, "Icon")
        ->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, reward.propTemplate->Icon));
    ZelkUtils::FindComponent<Text>(tile, "CountText")->SetText(std::to_string(reward.count));
    // A single piece shows no count: the text is set to 1, but its frame is switched off.
    tile->FindChild("Count")->SetActive(reward.count > 1);
}

void UnlockMaxLevelFairyContainer::PreHide() {
    // The owner is called while the fairy is still visible, so what it starts here can take her
    // place without a gap.
    onPreHide();
    // The flight takes over with a fairy of its own.
    ccCharacterUi_CharacterUi->GetNode().SetActive(false);
}
