/*
 * Keeps the current offer in mCurLevel and mCurEggNestTemplate, which OnHide reports when the
 * panel goes. PreShow fills them with the plain offer, a watched advert replaces them with the
 * better one, and the close button empties them. The buttons therefore settle the answer first and
 * call Close last.
 */
#include "eggnest/panels/GetFreeFairyUIPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/FairyLooks.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ActionHelper.h"

using namespace GameFramework;

namespace {

// The numbers go into the statistics, Plain as 0 and Advert as 1, so the order must stay.
enum class Choice { Plain, Advert };

void TrackGift(Choice choice) {
    StatisticTrackHelper::Track("gt_egg_gift", "type", static_cast<int>(choice));
}

} // namespace

void GetFreeFairyUIPanel::PreShow(const Args& args) {
    GlobalDefinition::FillTextNodes(GetNode());
    Offer(args.Get<int>(0));
    mNextLevel = args.Get<int>(1);

    ccGetBtn_CustomButton->onClick = {this, &GetFreeFairyUIPanel::OnClickGetBtn};
    ccGetFreeBtn_CustomButton->onClick = {this, &GetFreeFairyUIPanel::OnClickGetFreeBtn};
    ccClose_CustomButton->onClick = {this, &GetFreeFairyUIPanel::OnClickClose};
    ActionHelper::PlayIntenseBreathAction(ccGetFreeBtn_CustomButton->GetNode());
}

void GetFreeFairyUIPanel::Offer(int level) {
    mCurLevel = level;
    // DressFairy needs a row, so the level must be one that the table can answer.
    mCurEggNestTemplate = EggNestScene::GetEggNestTemplateByLevel(level);
    DressFairy(*ccCharacterUi_CharacterUi, *mCurEggNestTemplate);
    ShowFairyLevel(*ccCharacterUi_CharacterUi, level);
}

void GetFreeFairyUIPanel::OnClickGetBtn() {
    TrackGift(Choice::Plain);
    Close();
}

void GetFreeFairyUIPanel::OnClickGetFreeBtn() {
    // The advert may end after the panel is gone, so the handler and the level are copied into the
    // lambda instead of being read from the panel.
    const auto onAdvertEnded = [panel = Ref(this), report = onHide, level = mNextLevel](bool isWatched) {
        // Without a full view the panel stays open, and the plain offer can still be taken.
        if (!isWatched)
            return;
        TrackGift(Choice::Advert);
        if (!panel)
            return report(level, EggNestScene::GetEggNestTemplateByLevel(level));
        // Offer must come before Close, since OnHide reports what it sets: with levels 2 and 3 on
        // offer, mCurLevel goes from 2 to 3 and 3 is reported.
        panel->Offer(level);
        panel->Close();
    };
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_egg_levelup, onAdvertEnded);
}

void GetFreeFairyUIPanel::OnClickClose() {
    // Level 0 and no row tell the handler that nothing was taken.
    mCurLevel = 0;
    mCurEggNestTemplate = nullptr;
    Close();
}

void GetFreeFairyUIPanel::Close() {
    UIPanelManager::Instance().HideUIPanel(this);
}
