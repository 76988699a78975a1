/*
 * Opens the settings panel and the debug panel on a bare canvas, and checks them by the nodes that
 * can be found, the saved settings and what the test application records. Open destroys an earlier
 * panel first, so a panel is built from the channel tag and remote parameters that hold at that
 * moment, and its count of taps starts anew. Tests therefore set these values before they open it.
 */
#include "hub/settings/SettingPopupPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "data/variants/ABTestManager.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "hub/settings/CheatingBox.h"
#include "support/game/GameTest.h"

using namespace GameFramework;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SettingPopupPanelTest : public GameTest {
protected:
    SettingPopupPanelTest() { Build(R"(<node name="Canvas"><Canvas/><CanvasScaler/><Raycaster/></node>)"); }

    void Open() {
        UIPanelManager::Instance().DestroyUI("SettingPopupPanel", true);
        RunFrames();
        UIPanelManager::Instance().ShowUIPanel("SettingPopupPanel");
        RunSeconds(1);
    }
    void Tap(std::string_view name, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            mFinger.Tap(Find(name));
            RunSeconds(0.3);
        }
    }
    bool OpensDebugPanel(int taps) {
        Open();
        Tap("version", taps);
        // One tap too many must fail as well, so the panel cannot open at the last right tap but
        // has to see whether another follows. These 3 s outlast that wait.
        RunSeconds(3);
        return Find("CheatingBox") && !Find("SettingPopupPanel");
    }
};

TEST_F(SettingPopupPanelTest, OpeningChangesNothingAndASwitchIsAppliedBeforeItsPulse) {
    // One switch starts away from its default. Bringing it to its saved state must not act like a
    // tap and write the keys of the other two.
    Settings::SetInt("IsBackgroundMute", 1);
    Open();
    EXPECT_FALSE(Settings::HasKey("IsSoundEffectMute") || Settings::HasKey("IsTapticImpactOpened"));
    // The first tap turns the pulse off and must be still, and the second turns it on and is felt.
    // If the pulse came before the change, it would be the other way round.
    Tap("TapticToggle");
    EXPECT_THAT(mApp->impacts, testing::IsEmpty());
    Tap("TapticToggle");
    EXPECT_THAT(mApp->impacts, ElementsAre(ZelkApplication::TapticImpactType::Medium));
}

TEST_F(SettingPopupPanelTest, EachChannelGetsItsRowsAndAFrameThatFitsThem) {
    // The height does not simply grow with the number of rows: one row adds 80 to the bare 465,
    // but three add 160 and not 240.
    const std::tuple<const char*, const char*, float> cases[] = {{"en_gp", "", 465},
                                                                 {"cn_ios", "privacy ", 545},
                                                                 {"cn_oppo", "user privacy support ", 625},
                                                                 {"cn_vivo", "user privacy quit ", 625}};
    for (const auto& [tag, rows, height] : cases) {
        Settings::SetString("app_tag", tag);
        Open();
        std::string shown;
        // The names are tried in this fixed order, which the expected strings above must follow,
        // with a space after each name.
        for (const std::string row : {"user", "privacy", "support", "quit"})
            shown += Find(row) ? row + ' ' : "";
        EXPECT_EQ(shown, rows) << tag;
        EXPECT_EQ(Find("frame")->Size().y, height) << tag;
    }
}

TEST_F(SettingPopupPanelTest, TheLinksOpenTheChannelsTexts) {
    Settings::SetString("app_tag", "cn_oppo");
    Open();
    for (const auto& [link, key] : {std::pair{"privacy", "@1123"}, {"user", "@1115"}}) {
        Tap(link);
        EXPECT_EQ(Find("MessageBox")->Find("Text")->Get<Text>()->GetText(), GlobalDefinition::GetText(key));
        // Closes the box, so that the next round cannot find the old text.
        Tap("confirm");
    }
}

TEST_F(SettingPopupPanelTest, OnlyTheExactRunOfTapsOpensTheDebugPanelAndOnlyWhenAllowed) {
    constexpr int kRun = SettingPopupPanel::kUnlockCount + 1;
    // The right number of taps, but before the remote parameters allow it.
    EXPECT_FALSE(OpensDebugPanel(kRun));
    mApp->AcceptRemoteParams(R"({"cheating": true})");
    EXPECT_FALSE(OpensDebugPanel(kRun - 1));
    EXPECT_FALSE(OpensDebugPanel(kRun + 1));
    EXPECT_TRUE(OpensDebugPanel(kRun));
}

TEST_F(SettingPopupPanelTest, TheDebugPanelsButtonsWorkAlsoAfterItsTestFailure) {
    // The coins are compared with the balance at the start, so the test does not depend on what a
    // new game grants.
    const int coins = GlobalDefinition::Coin();
    const std::string babyKey = fmt::format("babyborn_{}", ABTestManager::Get());
    CheatingBox::Create();
    RunSeconds(1);
    Tap("crash");
    Tap("debugLog");
    // The buttons tapped after "crash" must still work, so its failure may be logged but must not
    // stop the panel.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CheatingBox Crash"), "CheatingBox LogError"));

    Tap("babyBorn");
    // New parameters replace whatever the first tap set, and the second tap has to set the value
    // again.
    mApp->AcceptRemoteParams("{}");
    EXPECT_FALSE(mApp->GetRemoteBool(babyKey, false));
    Tap("babyBorn");
    EXPECT_TRUE(mApp->GetRemoteBool(babyKey, false));

    Tap("addcoin100", 2);
    Tap("addgem100");
    // The gem button adds coins as well: 2 * 100 + 100 = 300.
    EXPECT_EQ(GlobalDefinition::Coin(), coins + 300);
    Tap("ad_skipto");
    // Reads the flag and puts it back to false, since it is static and would otherwise stay on for
    // later tests.
    EXPECT_TRUE(std::exchange(AdsManager::isDebugSkipToPassAds, false));
    Tap("close");
    EXPECT_FALSE(Find("CheatingBox"));
}

} // namespace
