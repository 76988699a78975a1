/*
 * Pins down what the static helpers return for random lists, colours, vectors, node look-ups,
 * sprites, scale tweens and typewriters, odd results included. Plain functions are compared at
 * once; tweens and typewriters are moved on with RunSeconds and judged by the node or text they
 * change and by how many tweens or timers are left.
 */
#include "engine/text/Text.h"
#include "framework/FrameworkTest.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/MathHelper.h"
#include "framework/utils/ObjectHelper.h"
#include "framework/utils/UiAtlas.h"

#include <set>

using namespace GameFramework;
using testing::ElementsAre;

namespace {

using HelpersTest = FrameworkTest;

TEST_F(HelpersTest, TheRandomHelpersKeepTheirOddities) {
    std::set<std::vector<int>> draws, orders;
    // With 200 rounds each possible result practically surely turns up, so the sets can be
    // compared for equality.
    for (int round = 0; round < 200; ++round) {
        draws.insert(MathHelper::GetUniqueRandom(3, 3));
        std::vector order{1, 2, 3};
        MathHelper::RandomSort(order);
        orders.insert(order);
    }
    // Asking for 3 yields two different numbers, in rising order.
    EXPECT_EQ(draws, (std::set<std::vector<int>>{{0, 1}, {0, 2}, {1, 2}}));
    // Of the six orders of three values two occur, and the original order is not among them.
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{2, 1, 3}, {3, 2, 1}}));

    std::vector values{3, 1, 3, 2, 1};
    MathHelper::RemoveRepeatForList(values);
    // The first of each repeated value stays, in its old place.
    EXPECT_THAT(values, ElementsAre(3, 1, 2));
    int sum = 0;
    for (int draw = 0; draw < 4; ++draw)
        sum += MathHelper::RandomFromList(values, true);
    // Drawn values leave the list: 3, 1 and 2 add up to 6 in any order, and the fourth draw, from
    // an empty list, adds 0.
    EXPECT_EQ(sum, 6);
}

TEST_F(HelpersTest, ColoursSurviveTheWayThroughHsv) {
    for (float hue = 5; hue < 360; hue += 30) {
        // Hue 5 goes in as -365 and comes back as 5, so the sign is dropped and whole turns are
        // taken off.
        const Vec3 hsv = ZelkUtils::RGB2HSV(ZelkUtils::HSV2RGB(-hue - 360, 0.5f, 0.8f, 1));
        EXPECT_THAT(hsv, IsWithin(0.01f, Vec3(hue, 0.5f, 0.8f)));
    }
    // Black has no hue: one helper reports -1 for it, the other 0.
    EXPECT_EQ(ZelkUtils::RGB2HSV(Color::Black()), Vec3(-1, 0, 0));
    EXPECT_EQ(GameUtils::RGBConvertToHSV(0, 0, 0), Vec3(0));
    // A hue of 360 is not wrapped round to red but gives black.
    EXPECT_EQ(GameUtils::HSVConvertToRGB(360, 1, 1), Vec3(0));
}

TEST_F(HelpersTest, AVectorNeedsThreeNumbers) {
    // Empty pieces are skipped and blanks are tolerated.
    EXPECT_EQ(GameUtils::ConvertParseToVector3("1,,2, 3.5"), Vec3(1, 2, 3.5f));
    EXPECT_THROW(GameUtils::ConvertParseToVector3("1,2"), Failure);
}

TEST_F(HelpersTest, LookUpsAmongRelativesKeepToTheirLevel) {
    const Ref<Node> root = Build("<node name='a'><Text/><node name='b'><node name='c'><Text/></node></node></node>");
    // The root's own text never counts. Without the flag the search stops at "b", which has none;
    // with it, "c" is reached.
    EXPECT_EQ(ObjectHelper::GetComponentsInChildren<Text>(root, false).size(), 0u);
    EXPECT_EQ(ObjectHelper::GetComponentsInChildren<Text>(root, true).size(), 1u);
    EXPECT_EQ(ObjectHelper::FindComponentInParent<Text>(root->Find("c")), root->Get<Text>());
    // The search begins at the parent, so the root's own text is no answer.
    EXPECT_FALSE(ObjectHelper::FindComponentInParent<Text>(root));
    EXPECT_FALSE(ObjectHelper::FindComponent<Text>(nullptr, "c"));
}

TEST_F(HelpersTest, AnAtlasHasOnlyItsOwnSprites) {
    using enum UiAtlas::AtlasType;
    const std::shared_ptr<Sprite> coin = UiAtlas::GetSprite(Game, "coin");
    EXPECT_TRUE(coin && coin == UiAtlas::GetSprite(Game, "coin"));
    EXPECT_FALSE(UiAtlas::GetSprite(Emoji, "coin"));
    EXPECT_TRUE(UiAtlas::UiMaterial::Gray() && UiAtlas::UiMaterial::LockGray() && UiAtlas::UiMaterial::ChangeHSV());
}

// Each would keep a texture, and a long game asks for hundreds.
TEST_F(HelpersTest, AnAtlasKeepsNoSpriteThatNobodyShows) {
    // The returned shared pointer dies with this statement, so the weak one expires unless the
    // atlas itself holds the sprite.
    const std::weak_ptr<Sprite> coin = UiAtlas::GetSprite(UiAtlas::AtlasType::Game, "coin");
    EXPECT_TRUE(coin.expired());
}

TEST_F(HelpersTest, OneScalePresetReplacesAnother) {
    const Ref<Node> node = Node::Create("button");
    ActionHelper::PlayIntenseBreathAction(node);
    ActionHelper::PlayGeneralScaleShow(node).AppendCall(Note("there"));
    EXPECT_EQ(node->Scale(), Vec2(0));
    RunSeconds(0.25);
    EXPECT_THAT(node->Scale(), IsNear(Vec2(1.2f)));
    RunSeconds(0.2);
    EXPECT_EQ(node->Scale(), Vec2(1));
    EXPECT_EQ(mNotes, "there ");
    // A breath tween that had survived the second preset would still be counted here.
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(HelpersTest, EachTypewriterEndsItselfAndSplitsNoCharacter) {
    const Ref<Text> first = Node::Create("first")->Add<Text>();
    const Ref<Text> second = Node::Create("second")->Add<Text>();
    ActionHelper::PlayTyperAction(first, "abc", 0.1f, 2);
    ActionHelper::PlayTyperAction(second, "ที่นี่é好", 0.1f, 1);
    RunSeconds(0.2);
    // Two steps of 0.1 seconds have passed. The first text adds two characters a step and is
    // complete; the second adds one, and each Thai character keeps its marks.
    EXPECT_EQ(first->GetText() + second->GetText(), "abcที่นี่");
    EXPECT_EQ(Timer::Instance().Count(), 1u);

    // Stopping a typewriter that has already ended still sets the final text.
    ActionHelper::StopTyperAction(first, "done");
    RunSeconds(0.3);
    EXPECT_EQ(first->GetText() + second->GetText(), "doneที่นี่é好");
    EXPECT_EQ(Timer::Instance().Count(), 0u);
}

} // namespace
