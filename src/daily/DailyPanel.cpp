/*
 * Supplies the steps that the daily gift panels share: closing, granting a piece, reporting the
 * entry, dressing the figure and showing whether prizes remain. It keeps no progress of its own,
 * so the derived panels count what was won and pass the result in.
 */
#include "daily/DailyPanel.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/items/ItemManager.h"
#include "framework/core/EventManager.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/Tips.h"

using namespace GameFramework;

namespace {

constexpr const char* kWardrobeChangedEvent = "UnlockDressContainerItem";
constexpr const char* kLastPrizeSound = "2007";

} // namespace

void DailyPanel::OnCreated() {
    UIPanel::OnCreated();
    ccclose_CustomButton->onClick += {this, &DailyPanel::OnClose};
    ccbg_UiEvent->onClick += {this, [this](PointerEvent&) { OnClose(); }};
}

void DailyPanel::OnClose() {
    UIPanelManager::Instance().HideUIPanel(this);
}

// A missing piece, or one without an item, is skipped without an event or a report.
void DailyPanel::GrantPiece(Row<DressUpTemplate> piece, const std::string& source) {
    if (!piece || !piece->ItemTemplate)
        return;
    ItemManager::Unlock(piece->ItemTemplate->key);
    ItemManager::TrackUnlockItem(piece->ItemTemplate, source);
    // Sent after the unlock, so whoever handles the event finds the item already open.
    EventManager::Instance().OnEvent(kWardrobeChangedEvent, {piece});
}

void DailyPanel::TrackEntry(const std::string& eventName, const std::string& entryType) {
    StatisticTrackHelper::Track(eventName, "type", ParseNumber<int>(entryType).value_or(0));
}

// Grey is just a look here: the button stays clickable, which lets a derived panel answer a tap
// with SayAllCollected. A null material brings the normal colours back.
void DailyPanel::SetBeckoning(Node& button, bool hasPrizesLeft) {
    button.Get<Image>()->SetMaterial(hasPrizesLeft ? nullptr : UiAtlas::UiMaterial::Gray());
    if (hasPrizesLeft)
        ActionHelper::PlayIntenseBreathAction(button);
    else
        ActionHelper::StopIntenseBreathAction(button);
}

void DailyPanel::SayAllCollected() {
    Tips::Show(GlobalDefinition::GetText("@4007"));
}

void DailyPanel::DressPreview(const std::string& pieceKeys, const std::string& skinColorIndex) {
    ccCharacterUi_CharacterUi->Serialize(pieceKeys);
    ccCharacterUi_CharacterUi->SetSkinColor(GlobalDefinition::IntValue(skinColorIndex));
}

void DailyPanel::CelebrateLastPrize() {
    SampleSound2D::PlayEffect(kLastPrizeSound);
    ZelkUtils::Instantiate("Effect/unlockbest", ccframe);
}
