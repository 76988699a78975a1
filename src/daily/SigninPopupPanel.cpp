/*
 * Shows the calendar and hands out its gifts in order. The stored count of claimed gifts is also
 * the index of the next one, so the tiles, the buttons and the reward all follow from it. Both
 * buttons lead to GetRewards, one directly and the other after an earned advert. It grants the
 * piece, stores the new count and then redraws the panel if it is still loaded.
 */
#include "daily/SigninPopupPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/items/UnlockCelebration.h"
#include "data/tables/DailyTables.h"
#include "engine/text/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr Color kDayColor{234 / 255.f, 234 / 255.f, 242 / 255.f};
constexpr Color kNextDayColor{120 / 255.f, 233 / 255.f, 101 / 255.f};

// Days count from 0.
void ShowDay(Node& item, int day) {
    // With 3 gifts claimed, days 0 to 2 get the claimed mark and day 3 gets the highlight, with 4
    // as its title's number. Once all are claimed, no day equals the count and none is
    // highlighted.
    const int claimed = GlobalDefinition::signinTimes();
    const std::string& icon = GlobalDefinition::signinTemplateList[day]->Icon;
    ZelkUtils::FindComponent<Image>(item, "bg")->SetColor(day == claimed ? kNextDayColor : kDayColor);
    ZelkUtils::FindComponent<Image>(item, "icon")->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, icon));
    ZelkUtils::FindComponent<Text>(item, "title")->SetText(GlobalDefinition::GetText("@3005", day + 1));
    item.FindChild("getted")->SetActive(day < claimed);
}

} // namespace

void SigninPopupPanel::PreShow(const Args& args) {
    // One of the two buttons is about to be hidden, and needs its label all the same.
    GlobalDefinition::FillTextNodes(GetNode());
    // The tiles must be collected before ResetItems, which walks this list.
    mItems = ccgrid->ChildRefs();
    ResetItems();
    ResetPanel();
    DressPreview(GlobalDefinition::GetConstantValue("SigninCharacterConfig"),
                 GlobalDefinition::GetConstantValue("SigninCharacterColorIndex"));
    // Assigned rather than added, so showing the panel again does not claim twice on one tap.
    ccget_CustomButton->onClick = {this, &SigninPopupPanel::OnClickGet};
    ccwatchAds_CustomButton->onClick = {this, &SigninPopupPanel::OnClickWatchAds};
    TrackEntry("gt_sign_intype", args.Get<std::string>(0));
}

bool SigninPopupPanel::HasGiftsLeft() {
    return GlobalDefinition::signinTimes() < std::ssize(GlobalDefinition::signinTemplateList);
}

void SigninPopupPanel::OnClickGet() {
    if (!HasGiftsLeft())
        return SayAllCollected();
    GetRewards();
}

void SigninPopupPanel::OnClickWatchAds() {
    // Checked before the advert starts, so that nobody watches one when no gift is left.
    if (!HasGiftsLeft())
        return SayAllCollected();
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_signin, [](bool isEarned) {
        if (isEarned)
            GetRewards();
    });
}

void SigninPopupPanel::GetRewards() {
    // The last gift may have been claimed while an advert was running.
    if (!HasGiftsLeft())
        return;
    const int day = GlobalDefinition::signinTimes();
    GrantPiece(GlobalDefinition::signinTemplateList[day]->DressUpTemplate, "signin");
    // The count must be stored before ShowClaim, whose redraw reads it again. The day itself is
    // kept from before, because the celebration belongs to the tile just claimed.
    GlobalDefinition::SetSigninTimes(day + 1);

    if (const auto panel = UIPanelManager::Instance().GetLoadedUI("SigninPopupPanel").As<SigninPopupPanel>())
        panel->ShowClaim(day);
}

void SigninPopupPanel::ShowClaim(int day) {
    if (day < std::ssize(mItems))
        CelebrateUnlock(*mItems[day]);
    ResetPanel();
    ResetItems();
    if (!HasGiftsLeft())
        CelebrateLastPrize();
}

void SigninPopupPanel::ResetItems() {
    for (int day = 0; day < std::ssize(mItems); ++day) {
        // Tiles beyond the gift list are hidden, and ShowDay is not called for them because it
        // indexes that list.
        const bool hasGift = day < std::ssize(GlobalDefinition::signinTemplateList);
        mItems[day]->SetActive(hasGift);
        if (hasGift)
            ShowDay(*mItems[day], day);
    }
}

void SigninPopupPanel::ResetPanel() {
    Node& get = ccget_CustomButton->GetNode();
    Node& watchAds = ccwatchAds_CustomButton->GetNode();
    get.SetActive(GlobalDefinition::canSignin());
    // Takes the opposite of the free button, so one of the two is on offer at a time.
    watchAds.SetActive(!get.IsActive());
    SetBeckoning(get, HasGiftsLeft());
    SetBeckoning(watchAds, HasGiftsLeft());
}
