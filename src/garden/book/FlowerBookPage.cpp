/*
 * Draws a collection on a page of the book and plays the reveal of flowers that were collected
 * since. Init comes first, as it supplies the collection the other methods read, and it draws the
 * page as it was last revealed. Reveal marks the new flowers, redraws their slots and lets the
 * grey over the gift shrink; if that completes the collection, it also grants the reward and
 * unwraps the gift. The tweens run on after Reveal returns, and the seconds it answers tell the
 * caller how long to wait.
 */
#include "garden/book/FlowerBookPage.h"

#include "data/GlobalDefinition.h"
#include "data/items/ItemManager.h"
#include "engine/text/layout/Markup.h"
#include "engine/tween/Tween.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/RewardPopup.h"
#include "hub/common/Tips.h"

using namespace GameFramework;

namespace {

constexpr auto kSparkles = "Effect/small";
constexpr int kFinestQuality = 5;
// What the build names a flower picture's line drawing.
constexpr auto kSketch = "_sketch";

constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
// Comes to 1 second, which is also when the unwrapping starts, so a reveal that completes the
// collection takes 1.3 seconds.
constexpr float kRevealSeconds = kFillDelay + kFillSeconds;
constexpr float kUnwrapSeconds = 0.3f;

// Types the text out by setting ever longer beginnings of it. The closure runs after this function
// has returned, so it holds its own copies of the text and the ends, but the label only by
// reference.
Tween& TypeOut(Text& label, const std::string& text, float seconds) {
    const auto showShare = [&label, text, ends = Markup(text).CharacterEnds()](float share) {
        // Rounds down: with 10 ends, a share of 0.37 shows 3 characters. A count of 0 is handled
        // apart, as there is no end before the first.
        const auto count = static_cast<std::size_t>(share * static_cast<float>(ends.size()));
        label.SetText(text.substr(0, count == 0 ? 0 : ends[count - 1]));
    };
    const auto start = [] { return 0.f; };
    return Tween::To(label, start, showShare, 1.f, seconds);
}

} // namespace

void FlowerBookPage::Init(std::shared_ptr<FlowerAchievementInfo> collection) {
    mCollection = std::move(collection);
    ccName_Text->SetText(mCollection->flowerClassName);
    for (const Row<FlowerTemplate>& flower : mCollection->allFlowerList) {
        Node& slot = SlotOf(*flower);
        slot.FindChild("Special")->SetActive(flower->Quality == kFinestQuality);
        // Answers only for flowers still to find, because ShowFlower stops the slot of a revealed
        // one from taking touches.
        slot.Get<CustomButton>()->onClick = [] { Tips::Show(GlobalDefinition::GetText("@4026")); };
        ShowFlower(*flower);
    }

    const bool isComplete = mCollection->IsComplete();
    ccProp_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, mCollection->rewardIcon));
    ccProp_Image->SetNativeSize();
    // Made transparent and not inactive, so that UnwrapGift can fade the prize in and the gift
    // out.
    ccProp_Image->SetAlpha(isComplete ? 1 : 0);
    ccGift_Image->SetAlpha(isComplete ? 0 : 1);
    ccGiftGray_Image->SetFillAmount(mCollection->MissingShare());
    ccGiftTitle_Text->SetText(GlobalDefinition::GetText(isComplete ? "@3014" : "@3013"));
}

float FlowerBookPage::Reveal() {
    // The flowers come back already marked as revealed, so ShowFlower draws their full picture and
    // name.
    for (const Row<FlowerTemplate>& flower : mCollection->RevealCollected()) {
        ShowFlower(*flower);
        // On the picture, and drawn before the name, so that the new flower's name can be read through them.
        ZelkUtils::Instantiate(kSparkles, SlotOf(*flower).FindChild("Icon"));
    }
    // The target is the share after this reveal: when the third of five flowers is revealed, the
    // grey goes from 0.6 to 0.4.
    Tween::Property(*ccGiftGray_Image, &Image::FillAmount, &Image::SetFillAmount, mCollection->MissingShare(),
                    kFillSeconds)
        .SetDelay(kFillDelay);
    // On this path the revealed keys are changed only in memory; nothing is stored here.
    if (!mCollection->IsComplete())
        return kRevealSeconds;
    GrantReward();
    // Now, or a game that is killed with the book open would give the reward again.
    mCollection->StoreRevealed();
    UnwrapGift();
    return kRevealSeconds + kUnwrapSeconds;
}

// Slots go by quality, so a flower of quality 3 sits in Flower_3, and two flowers of one
// collection with the same quality would share a slot.
Node& FlowerBookPage::SlotOf(const FlowerTemplate& flower) const {
    return *ccFlowerRoot->FindChild(fmt::format("Flower_{}", flower.Quality));
}

void FlowerBookPage::ShowFlower(const FlowerTemplate& flower) {
    const bool isRevealed = mCollection->IsRevealed(flower);
    Node& slot = SlotOf(flower);
    slot.Get<Image>()->SetRaycastTarget(!isRevealed);
    Image& icon = *ZelkUtils::FindComponent<Image>(slot, "Icon");
    // A flower still to find shows its own line drawing: greyed, the five of a plant would look all alike.
    icon.SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, isRevealed ? flower.Icon : flower.Icon + kSketch));
    ZelkUtils::FindComponent<Text>(slot, "FlowerName")
        ->SetText(isRevealed ? flower.Name->text : GlobalDefinition::GetText("@9037"));
}

void FlowerBookPage::GrantReward() {
    const Row<ItemTemplate> item = mCollection->dressUpTemplate->ItemTemplate;
    ItemManager::Unlock(item->key);
    ItemManager::TrackUnlockItem(item, "FlowerBook");

    UIPanelManager& panels = UIPanelManager::Instance();
    const Ref<UIPanel> popup =
        panels.ShowUIPanel("GetTipContainer", {ccProp_Image->GetSprite(), PrizeNameOf(mCollection->dressUpTemplate)});
    // Its own layer lies behind the book.
    popup->GetNode().SetParent(panels.LayerRoot(UILayer::Popup));
}

// The sparkles appear at once, while the fades and the new title wait until the grey has finished
// shrinking.
void FlowerBookPage::UnwrapGift() {
    ZelkUtils::Instantiate(kSparkles, ccProp_Image->GetNode());
    Tween::Fade(*ccGift_Image, 0, kUnwrapSeconds).SetDelay(kRevealSeconds);
    Tween::Fade(*ccProp_Image, 1, kUnwrapSeconds).SetDelay(kRevealSeconds);
    TypeOut(*ccGiftTitle_Text, GlobalDefinition::GetText("@3014"), kUnwrapSeconds).SetDelay(kRevealSeconds);
}
