/*
 * Checks how GlobalDefinition looks up texts by key and fills them in, and how it parses
 * constants. The fixture supplies a small string table, and its tests read from that table
 * directly, through text nodes, or through tables whose cells hold its keys. The last group needs
 * no fixture, because it parses plain strings.
 */
#include "data/GlobalDefinition.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextsTest : public EngineTest {
protected:
    // A key and its text are parted by "%^%", and "%-%" with a line feed ends a row.
    TextsTest() { AddResource("StringTemplate.txt", "@1001%^%Hello%-%\n@1002%^%{1} of {0}, {1} {x} {"); }
    ~TextsTest() override { App::SetUp({}); }
};

TEST_F(TextsTest, FillsPlaceholdersAndLeavesTheRest) {
    // Argument 1 is 3 and replaces both "{1}" marks. Argument 0 is itself the text "{1}" and stays
    // as it is, so a value that was filled in is not filled again.
    EXPECT_EQ(GlobalDefinition::GetText("@1002", "{1}", 3), "3 of {1}, 3 {x} {");
    EXPECT_THROW(GlobalDefinition::GetText("@1002", 1), Failure);
}

TEST_F(TextsTest, AMissingKeyIsLoggedAndShownAsItself) {
    EXPECT_EQ(GlobalDefinition::GetText("@9999", 1), "@9999");
    EXPECT_EQ(GlobalDefinition::GetConstantValue("Absent"), "Absent");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("@9999"), HasSubstr("Absent")));
}

TEST_F(TextsTest, FillsOnlyActiveTextNodesThatAreNamedByAKey) {
    const Ref<Node> root = Build(R"(<node name="Panel">
        <node name="Box"><node name="@1001"><Text/></node></node>
        <node name="Count"><Text/></node>
        <node name="Hidden" active="false"><node name="@1002"><Text/></node></node>
    </node>)");
    // Three nodes hold a Text, but "Count" is no key and "@1002" lies under an inactive parent, so
    // both stay empty.
    GlobalDefinition::FillTextNodes(*root);

    EXPECT_EQ(root->Find("@1001")->Get<Text>()->GetText(), "Hello");
    EXPECT_EQ(root->Find("Count")->Get<Text>()->GetText(), "");
    EXPECT_EQ(root->Find("@1002")->Get<Text>()->GetText(), "");
}

TEST_F(TextsTest, ChoosesAmongTheTextsOfAClassAndBetweenTwoLanguages) {
    AddResource("TextClassifyTemplate.txt", "both%^%@1001,@1002%-%\nnone%^%");
    AddResource("MultilingualTemplate.txt", "hi%^%Hello%^%你好");
    std::set<std::string> keys;
    // Thirty draws make it very unlikely that a fair choice between two keys misses one of them.
    for (int draw = 0; draw < 30; ++draw) {
        std::string key, text;
        GlobalDefinition::GetRandomTextClassifyText("both", key, text);
        EXPECT_EQ(text, GlobalDefinition::GetText(key));
        keys.insert(key);
    }
    EXPECT_THAT(keys, ElementsAre("@1001", "@1002"));
    EXPECT_THROW(GlobalDefinition::GetRandomTextClassifyText("none"), Failure);

    EXPECT_EQ(GlobalDefinition::GetMultilingualValue("hi"), "Hello");
    App::SetUp({.language = SystemLanguage::ChineseTraditional});
    EXPECT_EQ(GlobalDefinition::GetMultilingualValue("hi"), "你好");
}

TEST(ConstantValues, AcceptOnlyTheirOwnForm) {
    EXPECT_EQ(GlobalDefinition::IntValue(" 12 "), 12);
    EXPECT_TRUE(GlobalDefinition::BoolValue("TRUE"));
    // Empty parts are skipped and numbers past the third are dropped. "1," below holds one number,
    // too few for a Vector2.
    EXPECT_EQ(GlobalDefinition::Vector3Value(",1,,2,3.5,4"), Vec3(1, 2, 3.5f));
    EXPECT_THROW(GlobalDefinition::IntValue("1.5"), Failure);
    EXPECT_THROW(GlobalDefinition::BoolValue("1"), Failure);
    EXPECT_THROW(GlobalDefinition::FloatValue("nan"), Failure);
    EXPECT_THROW(GlobalDefinition::Vector2Value("1,"), Failure);
}

} // namespace
