// The announcement of each flower that ripens for the first time, and its way into the book.

#include "garden/scene/FlowerScene.h"

#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "garden/book/FlowerBookContainer.h"
#include "garden/panels/FlowerMenuUI.h"
#include "hub/common/GetTipContainer.h"

using namespace GameFramework;

namespace {

// Counted in frames, from the hiding of one announcement to the next.
constexpr unsigned kFramesBetweenTips = 10;
// The book is too wide for the screen; its left half lies beyond the edge.
constexpr Vec2 kBookPosition{-381, 0};

// A flower with the key "rose" is remembered under "FlowerRipe_rose".
std::string RipenedKey(const FlowerTemplate& flower) {
    return "FlowerRipe_" + flower.key;
}

bool HasEverRipened(const FlowerTemplate& flower) {
    return Settings::GetInt(RipenedKey(flower)) != 0;
}

} // namespace

void FlowerScene::LoadCollections() {
    mFlowerAchievementInfoList = FlowerAchievementInfo::LoadAll();
    // The last visit may have ended while announcements were still waiting.
    for (const Row<FlowerTemplate>& flower : FlowerTemplate::Lis())
        if (HasEverRipened(*flower))
            Collect(flower);
}

void FlowerScene::Collect(const Row<FlowerTemplate>& flower) {
    // Each collection is asked, even after one has taken the flower, since it may belong to more
    // than one.
    for (const auto& collection : mFlowerAchievementInfoList)
        if (collection->Collect(flower))
            mMenuUI->RedTip(true);
}

void FlowerScene::QueueFlowerGetTip(const Row<FlowerTemplate>& flower) {
    if (HasEverRipened(*flower))
        return;
    // Marked when queued and not when shown. Two pots of the same new kind that ripen together
    // give one announcement, and a flower whose turn never came is still found by LoadCollections.
    StoreInt(RipenedKey(*flower), 1);
    mGetTipFlowerList.push_back(flower);
}

void FlowerScene::StartFlowerGetTips() {
    if (mIsShowFlowerGetTip || mIsInterruptFlowerCongratulations || mGetTipFlowerList.empty())
        return;
    // Stays up for the whole run of announcements, including the frames between two of them, so
    // that no second run starts beside it.
    mIsShowFlowerGetTip = true;
    ShowFlowerGetTip();
}

void FlowerScene::ResumeFlowerGetTips() {
    mIsInterruptFlowerCongratulations = false;
    StartFlowerGetTips();
}

void FlowerScene::ShowFlowerGetTip() {
    // OnClickReturn may have emptied the list since this call was put off.
    if (mGetTipFlowerList.empty())
        return;
    const Row<FlowerTemplate> flower = mGetTipFlowerList.front();
    mGetTipFlowerList.pop_front();
    const Args args{UiAtlas::GetSprite(UiAtlas::AtlasType::Game, flower->Icon), flower->Name->text};
    const auto popup = UIPanelManager::Instance().ShowUIPanel<GetTipContainer>("GetTipContainer", args);
    popup->onHide = {this, &FlowerScene::OnFlowerGetTipHidden};
    Collect(flower);
}

void FlowerScene::OnFlowerGetTipHidden() {
    // Only the end of the run calls a buyer. One call is enough for several flowers, as each sale
    // calls the next buyer.
    if (!mGetTipFlowerList.empty()) {
        Timer::Instance().DelayFrame(kFramesBetweenTips, {this, &FlowerScene::ShowFlowerGetTip});
        return;
    }
    mIsShowFlowerGetTip = false;
    CallBuyer();
}

void FlowerScene::OnClickBook() {
    mIsInterruptFlowerCongratulations = true;
    // Kept in mBook so that OnDestroyed can remove a book that is still open when the scene ends.
    mBook = ZelkUtils::Instantiate("UI/Blueprints/FlowerBookContainer",
                                   UIPanelManager::Instance().LayerRoot(UILayer::Popup));
    mBook->SetLocalPosition(kBookPosition);
    FlowerBookContainer& book = *mBook->Get<FlowerBookContainer>();
    book.Init(mFlowerAchievementInfoList);
    book.onHide = {this, &FlowerScene::OnBookClosed};
    book.ShowPaper(0);
    ActionHelper::PlayPopupPanelShow(mBook);
}

void FlowerScene::OnBookClosed() {
    bool hasNews = false;
    for (const auto& collection : mFlowerAchievementInfoList) {
        // Each collection is asked before StoreRevealed records what has been seen. There is no
        // early exit, because all of them have to be stored even once there is news.
        hasNews = hasNews || collection->NeedsReveal();
        collection->StoreRevealed();
    }
    mMenuUI->RedTip(hasNews);
    ResumeFlowerGetTips();
}
