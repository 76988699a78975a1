/*
 * Chains two rewards through the popup: hiding the first shows the second, and a tap anywhere,
 * beside the picture or on it, moves things on. Time alone does not, as the wait of 5 s shows.
 */
#include "hub/common/GetTipContainer.h"

#include "engine/render/canvas/CanvasGroup.h"
#include "framework/utils/UiAtlas.h"
#include "hub/common/CommonUiTest.h"

using namespace GameFramework;

namespace {

using GetTipContainerTest = CommonUiTest;

TEST_F(GetTipContainerTest, ShowsOneRewardAfterAnotherEachUntilATap) {
    const std::shared_ptr<Sprite> coin = UiAtlas::GetSprite(UiAtlas::AtlasType::Game, "coin");
    const auto popup = Open<GetTipContainer>("GetTipContainer", {coin, "Daisy"});
    // Passes one string and no sprite, which must leave the picture disabled and the name empty.
    popup->onHide = [] { Panels().ShowUIPanel("GetTipContainer", {"no picture"}); };
    RunSeconds(5);
    EXPECT_EQ(Find("GetIcon")->Get<Image>()->GetSprite(), coin);
    EXPECT_EQ(Find("GetIcon")->Size(), coin->size);
    EXPECT_EQ(TextOf("Item_name"), "Daisy");

    mFinger.Tap({10, 10});
    // One span for the first reward to leave and one for the second to arrive.
    RunSeconds(2 * kAnimationSeconds);
    EXPECT_FALSE(Find("GetIcon")->Get<Image>()->IsEnabled());
    EXPECT_EQ(TextOf("Item_name"), "");
    EXPECT_EQ(Find("Stage")->Get<CanvasGroup>()->Alpha(), 1);

    TapAndWait("GetIcon");
    EXPECT_FALSE(popup);
}

} // namespace
