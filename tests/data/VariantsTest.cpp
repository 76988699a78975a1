/*
 * Checks the choices that vary between installations: weighted test groups and the distribution
 * channel. Both rest on values in Settings, which the tests write or delete directly before they
 * ask the managers again.
 */
#include "data/DataTest.h"
#include "data/variants/ABTestManager.h"
#include "data/variants/DifferenceManager.h"

namespace {

using VariantsTest = DataTest;

TEST_F(VariantsTest, VariantsAreDrawnByTheirWeights) {
    Settings::Close();
    int counts[4] = {};
    for (int draw = 0; draw < 4000; ++draw) {
        // Without the stored choice the next call has to draw again. The weights add up to 4, so
        // 4000 draws should give about 1000, 0, 2000 and 1000.
        Settings::Delete("abtest_hats");
        ABTestManager::SetWithWeights("hats", {1, 0, 2, 1});
        ++counts[ABTestManager::Get("hats")];
    }
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], 2000, 100);
    EXPECT_EQ(ABTestManager::Get("never set"), 0);
}

TEST_F(VariantsTest, TheGroupSurvivesRestartsUnlessItDoesNotExist) {
    const std::string key = "abtest_v" + App::Version();
    // Groups 0 to 2 exist and are kept. For 3 and -1 another group is drawn, and that one is
    // stored in their place.
    for (const int stored : {2, 1, 0, 3, -1}) {
        Settings::SetInt(key, stored);
        Restart();
        const int group = ABTestManager::Get();
        EXPECT_EQ(group == stored, stored >= 0 && stored < 3) << stored;
        EXPECT_EQ(Settings::GetInt(key), group);
        EXPECT_EQ(ABTestManager::abtValue(), fmt::format("v{}.{}", App::Version(), group));
    }
}

TEST_F(VariantsTest, TheChannelIsReadAnewInAnyLetterCase) {
    using enum DifferenceManager::eAppTag;
    const std::tuple<const char*, DifferenceManager::eAppTag, bool, const char*> channels[] = {
        {"CN_OPPO", cn_oppo, true, "@1123"}, {"cn_ios", cn_ios, false, "@1124"}, {"cn_mi", cn_mi, true, "@1114"},
        {"en_gp", en_gp, false, "@1114"},    {"moon", unknown, false, "@1114"},  {"", unknown, false, "@1114"}};
    for (const auto& [text, tag, asksConsent, privacyKey] : channels) {
        // The tag is replaced without a restart, so an answer remembered from the round before
        // would fail here.
        Settings::SetString("app_tag", text);
        EXPECT_EQ(DifferenceManager::appTag(), tag) << text;
        EXPECT_EQ(DifferenceManager::showPrivacyAgree(), asksConsent) << text;
        EXPECT_EQ(DifferenceManager::privacyStringKey(), privacyKey) << text;
    }
}

} // namespace
