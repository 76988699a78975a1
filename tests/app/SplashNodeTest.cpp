/*
 * Runs the splash node alone under different store tags and checks its marks, its length and how
 * consent and terms hold it up. ShowOn stores the tag before the node is built and resets the
 * counter that the completion callback raises, so mCompletions counts for the latest splash. The
 * tests step time with RunSeconds to look at either side of a deadline.
 */
#include "app/splash/SplashNode.h"

#include "app/splash/MessageAgree.h"
#include "engine/platform/App.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/storage/Settings.h"
#include "support/game/GameTest.h"

using testing::ElementsAre, testing::HasSubstr;

class SplashNodeTest : public GameTest {
protected:
    // The first scene's splash, without the application object that stands beside it.
    void ShowOn(const char* appTag) {
        Settings::SetString("app_tag", appTag);
        mCompletions = 0;
        const Element splash = Resources::Load<Blueprint>("Scenes/StartScene")->Root().children.front();
        Blueprint(splash).Instantiate()->Get<SplashNode>()->Show([this] { ++mCompletions; });
    }

    // The names come in the order of this list, not of the scene, so the expected strings must
    // keep to it.
    static std::string ShownMarks() {
        std::string marks;
        for (const char* name :
             {"LogoImage", "FunLogoImage", "tovarelLogo", "taptapLogo", "signature", "AgeTip", "Patents"})
            if (Find(name))
                marks += marks.empty() ? name : std::string(" ") + name;
        return marks;
    }

    int mCompletions = 0;
};

TEST_F(SplashNodeTest, EachStoreHasItsMarksAndItsLength) {
    // Agreement is given beforehand, so no terms hold back the end and the cases measure the timed
    // length alone.
    MessageAgree::SetAgreed(true);
    const std::tuple<const char*, const char*, double> cases[] = {
        {"", "", 3},
        {"en_gp", "LogoImage", 3},
        {"cn_an", "tovarelLogo Patents", 5},
        {"cn_taptap", "FunLogoImage taptapLogo AgeTip", 5},
    };
    for (const auto& [tag, marks, seconds] : cases) {
        SCOPED_TRACE(tag);
        ShowOn(tag);
        EXPECT_EQ(ShownMarks(), marks);
        // For a length of 3 the checks fall at 2.9 and 3.1 seconds.
        RunSeconds(seconds - 0.1);
        EXPECT_EQ(mCompletions, 0);
        RunSeconds(0.2);
        EXPECT_EQ(mCompletions, 1);
        Find("SplashNode")->DestroyNow();
    }
}

TEST_F(SplashNodeTest, ATapAsksForTrackingConsentEarlyAndOnlyOnce) {
    mApp->needsTrackingConsent = true;
    ShowOn("en_ios");
    // The splash still waits after 4 seconds. The tap completes it, and the 3 seconds that follow
    // must not complete it again.
    RunSeconds(4);
    EXPECT_EQ(mCompletions, 0);
    mFinger.Tap(Find("ATT"));
    EXPECT_EQ(mCompletions, 1);
    RunSeconds(3);
    EXPECT_EQ(mCompletions, 1);
}

TEST_F(SplashNodeTest, TheTermsScrollToTheirEndAndDisagreeingQuits) {
    ShowOn("cn_oppo");
    RunSeconds(6);
    const Ref<Text> terms = Find("MessageAgree")->Find("Text")->Get<Text>();
    EXPECT_GT(terms->GetNode().Size().y, Find("Viewport")->Size().y);
    EXPECT_FALSE(terms->Overflows());
    EXPECT_TRUE(Find("More"));
    // Pulling the text up brings its end into view, which takes the More hint away.
    mFinger.Drag(Find("Viewport"), {384, 1270});
    RunSeconds(1);
    EXPECT_FALSE(Find("More"));

    mFinger.Tap(Find("disagree"));
    EXPECT_TRUE(App::IsQuitRequested());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DisagreeAndQuit")));
    EXPECT_FALSE(MessageAgree::agreed());
    EXPECT_EQ(mCompletions, 0);
}

TEST_F(SplashNodeTest, TheHealthTipsStayUnderTheTerms) {
    ShowOn("cn_oppo");
    RunSeconds(6);
    ASSERT_TRUE(Find("MessageAgree"));
    // Full alpha after 6 seconds shows that the tips have not faded while the terms wait.
    EXPECT_EQ(Find("HealthTipsNode")->Get<CanvasGroup>()->Alpha(), 1);
}
