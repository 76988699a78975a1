/*
 * Runs the wheel from the advert to the prize. PreShow pairs each slot with a prize and its stored
 * count. An earned advert spins to the slot that BirthRound picks, and OnRotateFinish then
 * advances the round, stores the count, grants the prize and refreshes the panel. Two lists share
 * the prizes: one in slot order, for the wheel, and one sorted by Sort, for the tip and the search
 * for a due prize.
 */
#include "daily/TurnTableUIPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "hub/common/RewardPopup.h"
#include "hub/common/TokenBox.h"

#include <algorithm>

using namespace GameFramework;

namespace {

constexpr const char* kCountKeyPrefix = "TurnTableInfo:";
constexpr const char* kRoundKeyPrefix = "TurnTableRound_";
// Where a prize came from, for the analytics.
constexpr const char* kSource = "turntable";
constexpr const char* kSpinSound = "2015";
constexpr const char* kPieceSound = "2004";

std::shared_ptr<Sprite> IconOf(const TurnTableTemplate& prize) {
    return UiAtlas::GetSprite(UiAtlas::AtlasType::Game, prize.Icon);
}

} // namespace

void TurnTableUIPanel::PreShow(const Args& args) {
    // Set first, because the round is stored under this tag and RefreshPanel reads it.
    mTurnTableTag = args.Get<std::string>(0);
    GlobalDefinition::FillTextNodes(GetNode());
    ccGetTipContainer_CustomButton->onClick = {this, &TurnTableUIPanel::OnCloseGetTipContainer};
    DressPreview(GlobalDefinition::GetConstantValue("TurnTableCharacterConfig"),
                 GlobalDefinition::GetConstantValue("TurnTableCharacterColorIndex"));
    // Must precede RefreshPanel, which takes the first prize of the sorted list and looks through
    // the slots.
    FillSlots(args.Get<std::string>(1));
    ccTurnTable_TurnTableAction->onRotateFinish = {this, &TurnTableUIPanel::OnRotateFinish};
    RefreshPanel();
    TrackEntry("gt_turntable_intype", args.Get<std::string>(2));
}

void TurnTableUIPanel::OnHide() {
    // The round and the counts change when a spin finishes, so a cancelled one leaves both as they
    // were and a due prize stays due.
    ccTurnTable_TurnTableAction->StopAction();
}

// The key holds no wheel tag, so a prize offered on two wheels shares one count, whereas rounds
// are counted for each tag.
int TurnTableUIPanel::GetCollectCountByTurnTable(const std::string& key) {
    return Settings::GetInt(kCountKeyPrefix + key);
}

void TurnTableUIPanel::SetCollectCountByTurnTable(const std::string& key, int count) {
    StoreInt(kCountKeyPrefix + key, count);
}

int TurnTableUIPanel::GetTurnTableRound() const {
    return Settings::GetInt(kRoundKeyPrefix + mTurnTableTag, 1);
}

void TurnTableUIPanel::AddTurnTableRound() {
    StoreInt(kRoundKeyPrefix + mTurnTableTag, SaturatedSum(GetTurnTableRound(), 1));
}

void TurnTableUIPanel::FillSlots(const std::string& prizeKeys) {
    Rows<TurnTableTemplate> prizes;
    // A key without a row is dropped, and the prizes after it move up one slot.
    for (const std::string& key : Split(prizeKeys, ","))
        if (const Row<TurnTableTemplate> prize = TurnTableTemplate::Tem(key))
            prizes.push_back(prize);
    // With 8 slots, 8 keys of which one has no row leave 7 prizes and throw here. Surplus prizes
    // are accepted but get no slot.
    if (std::ssize(prizes) < ccContent->ChildCount())
        throw Failure("\"{}\" names too few prizes for the wheel's {} slots", prizeKeys, ccContent->ChildCount());

    mTurnTableInfoList.clear();
    for (int i = 0; i < ccContent->ChildCount(); ++i) {
        mTurnTableInfoList.push_back({ccContent->Child(i), prizes[i], GetCollectCountByTurnTable(prizes[i]->key)});
        RefreshTurnTableInfo(mTurnTableInfoList.back());
    }
    // Sorted after the slots are filled, since those follow the order of the keys. Prizes with
    // equal Sort keep that order.
    std::ranges::stable_sort(prizes, std::greater(), [](const auto& prize) { return prize->Sort; });
    mTurnTableTemplateList = std::move(prizes);
}

void TurnTableUIPanel::RefreshTurnTableInfo(const TurnTableInfo& slot) {
    const Ref<Image> icon = slot.node->Get<Image>();
    icon->SetSprite(IconOf(*slot.turnTableTemplate));
    icon->SetNativeSize();
    // Drawing a slot also writes its count to storage, so a change to collectCount needs no
    // separate save.
    SetCollectCountByTurnTable(slot.turnTableTemplate->key, slot.collectCount);
    slot.node->FindChild("get")->SetActive(!slot.canCollect());
}

bool TurnTableUIPanel::RefreshPanel() {
    const bool hasPrizesLeft = std::ranges::any_of(mTurnTableInfoList, &TurnTableInfo::canCollect);
    SetBeckoning(ccwatchAds_CustomButton->GetNode(), hasPrizesLeft);
    // The handler is replaced on each refresh, so after the last prize a tap gives the message
    // instead of starting an advert.
    if (hasPrizesLeft)
        ccwatchAds_CustomButton->onClick = {this, &TurnTableUIPanel::OnClickWatchAds};
    else
        ccwatchAds_CustomButton->onClick = [] { SayAllCollected(); };

    ShowSpinsToGrandPrize();
    return hasPrizesLeft;
}

void TurnTableUIPanel::ShowSpinsToGrandPrize() {
    // The coming spin is counted too: for a BirthRound of 5, round 3 gives 5 - 3 + 1 = 3 spins,
    // round 5 gives 1 and round 6 gives 0, which selects the other text.
    const int spinsToGrandPrize = mTurnTableTemplateList.front()->BirthRound - GetTurnTableRound() + 1;
    // From its round on the prize has been won, and in several languages a count of 0 reads as spins still to come.
    ccTurnTip_Text->SetText(spinsToGrandPrize > 0 ? GlobalDefinition::GetText("@4006", spinsToGrandPrize)
                                                  : GlobalDefinition::GetText("@4008"));
}

void TurnTableUIPanel::OnClickWatchAds() {
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_turntable, {this, &TurnTableUIPanel::OnAdvertFinish});
}

void TurnTableUIPanel::OnAdvertFinish(bool isEarned) {
    if (!isEarned)
        return;
    SampleSound2D::PlayEffect(kSpinSound);
    // The round is read here but advanced in OnRotateFinish, so the slot is settled before the
    // wheel turns.
    ccTurnTable_TurnTableAction->PlayAction(BirthRound());
    ActionHelper::StopIntenseBreathAction(ccwatchAds_CustomButton->GetNode());
}

int TurnTableUIPanel::BirthRound() const {
    const auto due = std::ranges::find(mTurnTableTemplateList, GetTurnTableRound(),
                                       [](const auto& prize) { return prize->BirthRound; });
    if (due == mTurnTableTemplateList.end())
        return TurnTableAction::kAnySlot;
    // Matches by key to turn a place in the sorted list into a slot index. If a prize fills
    // several slots, the first is used.
    for (int i = 0; i < std::ssize(mTurnTableInfoList); ++i)
        if (mTurnTableInfoList[i].turnTableTemplate->key == (*due)->key)
            return i;
    // Reached when the due prize is one of the surplus ones without a slot.
    return TurnTableAction::kAnySlot;
}

void TurnTableUIPanel::OnRotateFinish(int resultIndex) {
    // The index comes from the wheel's own sector count, so at() throws if that exceeds the number
    // of slots.
    TurnTableInfo& slot = mTurnTableInfoList.at(resultIndex);
    // Comes before RefreshPanel, so that the tip already counts from the next spin.
    AddTurnTableRound();
    ++slot.collectCount;
    RefreshTurnTableInfo(slot);
    GrantPrize(slot);
    // The celebration waits for the refresh, which tells whether this prize was the last.
    if (!RefreshPanel())
        CelebrateLastPrize();
}

void TurnTableUIPanel::GrantPrize(const TurnTableInfo& slot) {
    const TurnTableTemplate& prize = *slot.turnTableTemplate;
    if (prize.TurnTablePropType == TurnTablePropType::Coin) {
        TokenBox::CollectFrom(*slot.node);
        GlobalDefinition::AddCoin(prize.Number, kSource);
    } else if (prize.TurnTablePropType == TurnTablePropType::DressUp) {
        GrantPiece(prize.DressUpTemplate, kSource);
        ShowPiece(prize);
    }
}

void TurnTableUIPanel::ShowPiece(const TurnTableTemplate& prize) {
    Node& popup = ccGetTipContainer_CustomButton->GetNode();
    // Shown before it is filled and animated; it stays up until OnCloseGetTipContainer hides it.
    popup.SetActive(true);
    GlobalDefinition::FillTextNodes(popup);
    ccGetIcon_Image->SetSprite(IconOf(prize));
    ccPrizeName_Text->SetText(PrizeNameOf(prize.DressUpTemplate));
    ccGetTipContainer_Animator->Play("Enter");
    SampleSound2D::PlayEffect(kPieceSound);
}

void TurnTableUIPanel::OnCloseGetTipContainer() {
    ccGetTipContainer_CustomButton->GetNode().SetActive(false);
}
