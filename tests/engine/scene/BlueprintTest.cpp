/*
 * Tests how XML blueprints become nodes and behaviours: parameters, overrides, slots, variants,
 * bindings, error reports and the sharing of loaded resources. The fixture registers two behaviour
 * types and a small blueprint, Kit/Frame, and the tests build on these with XML of their own.
 * Faults are not thrown at the test but collected as errors, which it takes and compares.
 */
#include "engine/scene/Blueprint.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/Binding.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

struct Label : Behaviour {
    // An attribute that is not given leaves its field as it was. That is what lets a second
    // reading override single values.
    void Read(Attributes& in) override {
        in.Read("word", word);
        in.Read("count", count);
        in.Read("partner", partner);
    }

    std::string word = "none";
    int count = 0;
    Ref<Label> partner;
};

struct Sign : Behaviour {
    // This binding is required, so a Sign without a node called Title below it is reported as a
    // fault. The optional one below may stay empty.
    Binding<Label> ccTitle_Label{this, "Title"};
    Binding<Node> ccExtra{this, "Extra", Presence::Optional};
};

class BlueprintTest : public EngineTest {
protected:
    BlueprintTest() {
        BehaviourTypes::Register<Label>("Label");
        BehaviourTypes::Register<Sign>("Sign");
        // The title falls back to "hello", while count has no default. What a use contains goes
        // where the slot is, between Title and Last.
        AddResource("Kit/Frame.xml", R"(
            <node name="Frame" size="10">
              <param name="title" default="hello"/><param name="count"/>
              <Label word="root" count="1"/>
              <node name="Inner"><node name="Title"><Label word="$title" count="$count"/></node><slot/><node name="Last"/></node>
            </node>)");
    }
};

TEST_F(BlueprintTest, AUseTakesParametersOverridesAndContent) {
    const Ref<Node> root = Build(R"(
        <use blueprint="kit/FRAME" name="Mine" title="bye" pos="1,2">
          <Label count="2" partner="Title"/>
          <Sign/>
          <edit node="Last" active="false"><node name="Added"/></edit>
          <use blueprint="Kit/Frame" name="Nested"/>
        </use>)");
    // Size 10 on both axes comes from the blueprint, position (1, 2) from the use.
    EXPECT_EQ(root->Size() + root->AnchoredPosition(), Vec2(11, 12));
    EXPECT_EQ(root->Get<Label>()->word, "root");
    // The Label in the use is read into the one that the blueprint made: count changes from 1 to
    // 2, and word stays "root".
    EXPECT_EQ(root->Get<Label>()->count, 2);
    EXPECT_EQ(root->Get<Label>()->partner->word, "bye");
    EXPECT_EQ(root->Get<Sign>()->ccTitle_Label->word, "bye");
    // The nested use fills the slot and so is child 1 of Inner. Its title is the default, since
    // the outer "bye" is not passed down to it.
    EXPECT_EQ(root->Find("Inner")->Child(1)->Find("Title")->Get<Label>()->word, "hello");
    // What stands inside an edit goes into the edited node, not into the slot. Added is inactive
    // because the edit switched Last off.
    EXPECT_EQ(root->Find("Added")->Path(), "Mine/Inner/Last/Added");
    EXPECT_FALSE(root->Find("Added")->IsActiveInTree());
}

TEST_F(BlueprintTest, AVariantHandsOnTheParametersOfItsBase) {
    AddResource("Kit/Variant.xml", R"(<use blueprint="Kit/Frame" title="variant" count="5"/>)");
    const Ref<Label> title = Build(R"(<use blueprint="Kit/Variant" title="mine"/>)")->Find("Title")->Get<Label>();
    // The outermost use wins over the variant's own title, while the variant's count still reaches
    // the base.
    EXPECT_EQ(title->word, "mine");
    EXPECT_EQ(title->count, 5);
}

TEST_F(BlueprintTest, ABindingLooksAgainOnceItsNodeIsGone) {
    const Ref<Sign> sign = Build(R"(<node name="n"><Sign/></node>)")->Get<Sign>();
    // An empty result is not remembered, or the node created next would not be found.
    EXPECT_FALSE(sign->ccExtra);
    Node::Create("Extra", sign->GetNode());
    sign->ccExtra->DestroyNow();
    const Ref<Node> second = Node::Create("Extra", sign->GetNode());
    EXPECT_EQ(sign->ccExtra.Get(), second);
}

TEST_F(BlueprintTest, EachFaultIsReportedWithFileAndLine) {
    // Each line of XML is paired with a text that its error must contain. The x is in quotes
    // because the file name Broken.xml has one too.
    const std::pair<const char*, const char*> faults[] = {
        {R"(<node name="a" colour="red"/>)", "colour"},
        {R"(<node name="a" pos="1,2,3"/>)", "1,2,3"},
        {R"(<node name="a" stretch="wide"/>)", "wide"},
        {R"(<node/>)", "name"},
        {R"(<Lable/>)", "Lable"},
        {R"(<Label count="many"/>)", "many"},
        {R"(<Label partner="Nobody"/>)", "Nobody"},
        {R"(<Label><child/></Label>)", "child"},
        {R"(<Label word="$unknown"/>)", "$unknown"},
        {R"(<Sign/>)", "Title"},
        {R"(<use blueprint="Kit/Lost" name="a"/>)", "Kit/Lost"},
        {R"(<use blueprint="Broken" name="a"/>)", "uses itself"},
        {R"(<use blueprint="Kit/Frame" count="x"/>)", "\"x\""},
        {R"(<use blueprint="Kit/Frame"><edit node="Nobody"/></use>)", "edit"},
        {R"(<node name=a/>)", "attribute"},
    };
    for (const auto& [line, word] : faults) {
        AddResource("Broken.xml", fmt::format("<node name='root'>\n{}\n</node>", line));
        // Without this, the load could return the blueprint of the round before, as the name is
        // the same.
        Resources::ReleaseUnused();
        if (const auto blueprint = Resources::Load<Blueprint>("Broken"))
            blueprint->Check();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("content/test/Broken.xml:2: "), HasSubstr(word))))
            << line;
    }
}

TEST_F(BlueprintTest, ResourcesAreSharedUntilNobodyHoldsThem) {
    EXPECT_FALSE(Blueprint::Instantiate("Kit/Lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kit/Lost")));

    auto held = Resources::Load<Blueprint>("Kit/Frame");
    const std::weak_ptr<Blueprint> watched = held;
    Resources::ReleaseUnused();
    // Names are compared without regard to case, and a held blueprint survives the release.
    EXPECT_EQ(Resources::Load<Blueprint>("KIT/frame"), held);
    held.reset();
    Resources::ReleaseUnused();
    // Expired means that the cache has let go as well, not just the test.
    EXPECT_TRUE(watched.expired());
}

} // namespace
