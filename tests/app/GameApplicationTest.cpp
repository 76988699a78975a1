/*
 * Checks how the game is joined to its host and its tables: reminders, sound, haptics, adverts,
 * login, sharing, channel and language. Host callbacks are imitated by sending messages to the
 * application's node, and their effects are read from the test application or the engine. The
 * language test runs on the bare engine fixture instead and connects the tables itself.
 */
#include "app/GameApplication.h"

#include "data/tables/ConfigManager.h"
#include "data/tables/TextTables.h"
#include "engine/audio/Audio.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/platform/App.h"
#include "engine/render/pictures/Png.h"
#include "engine/render/pictures/Texture.h"
#include "engine/storage/Settings.h"
#include "framework/Hooks.h"
#include "framework/sound/SampleSound2D.h"
#include "support/game/GameTest.h"

using testing::AnyOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;
using namespace GameFramework;

using GameApplicationTest = GameTest;

// The first reminder is due a day after leaving. If that falls between 23:00 and 6:00, it moves
// back to 22:00: leaving at 5.5 gives 29.5, which is 5:30, so it comes at 22. Counted from that
// reminder's day, the others follow at noon on days 1, 3 and 5 and at 18:00 on days 2, 4 and 6.
TEST_F(GameApplicationTest, RemindersAreSetOnLeavingAndNeverFallInTheNight) {
    constexpr int kHour = 3600;
    // Relies on the test clock starting at noon.
    const std::int64_t midnight = LocalClock::Now() - 12 * kHour;
    // All in hours from that midnight.
    const std::pair<float, std::vector<float>> cases[] = {
        {5.5, {22, 36, 84, 132, 66, 114, 162}},
        {6, {30, 60, 108, 156, 90, 138, 186}},
        {22.5, {46.5, 60, 108, 156, 90, 138, 186}},
        {23, {46, 60, 108, 156, 90, 138, 186}},
    };
    for (const auto& [leaving, expected] : cases) {
        LocalClock::Set(midnight + static_cast<int>(leaving * kHour));
        mEngine->SetFocus(false);
        std::vector<float> times;
        for (const TestApplication::Reminder& reminder : mApp->reminders) {
            times.push_back(leaving + reminder.waitSeconds / kHour);
            EXPECT_THAT(reminder.text, Not(AnyOf(IsEmpty(), HasSubstr("|"))));
        }
        // Exact comparison works because whole and half hours have exact float values.
        EXPECT_EQ(times, expected) << leaving;
        // Coming back must withdraw the reminders, which also leaves none over for the next case.
        mEngine->SetFocus(true);
        EXPECT_THAT(mApp->reminders, IsEmpty());
    }
}

TEST_F(GameApplicationTest, TheFrameworkReachesSoundsAndHaptics) {
    SampleSound2D::PlayEffect("2001");
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("2001"));
    Hooks::onHapticTick(HapticStrength::Medium);
    EXPECT_THAT(mApp->impacts, ElementsAre(ZelkApplication::TapticImpactType::Medium));

    // The choice has to be stored, since the restart builds the application anew.
    mApp->SetTapticImpactOpened(false);
    Restart();
    EXPECT_FALSE(mApp->IsTapticImpactOpened());
}

TEST_F(GameApplicationTest, AHostsAdvertSilencesTheGameAndSetsTheReward) {
    const Ref<Node> node = Find("__zelkapplication__");
    // Starts with a reward left over, so that showing the advert can be seen to clear it.
    mApp->SetHasGettedADRewards(true);
    node->Send("callback_didShowAdWithTag");
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(mApp->HasGettedADRewards());
    // Completion sets the reward; hiding the advert brings the sound back.
    node->Send("callback_didCompleteAdWithTag");
    node->Send("callback_didHideAdWithTag");
    EXPECT_EQ(Audio::MasterVolume(), 1);
    EXPECT_TRUE(mApp->HasGettedADRewards());
}

// A new login replaces the waiting callback, and the first answer uses it up, so "again" reaches
// nobody.
TEST_F(GameApplicationTest, OnlyTheLastLoginIsAnsweredAndOnlyOnce) {
    std::vector<std::string> answers;
    mApp->Login([&](bool, const std::string&) { answers.push_back("the first"); });
    mApp->Login([&](bool succeeded, const std::string& message) { answers.push_back(succeeded ? message : "failed"); });
    mApp->GetNode().Send("callback_loginSucceed", "welcome");
    mApp->GetNode().Send("callback_loginSucceed", "again");
    EXPECT_THAT(answers, ElementsAre("welcome"));
}

TEST_F(GameApplicationTest, ASharedPictureIsWrittenToTheDataFolder) {
    const Bitmap picture({2, 3}, {255, 0, 128, 255});
    Texture texture(picture);
    mApp->Share(texture);
    // PNG loses nothing, so the file can be compared with the picture exactly.
    EXPECT_EQ(Png::Read(App::DataFolder() / "temp_share_image.png"), picture);
}

// Without a setting the channel is ios_appstore. A name that does not match exactly gives none,
// not that default.
TEST_F(GameApplicationTest, TheDesktopTakesItsChannelFromTheSettings) {
    EXPECT_EQ(mApp->channel(), ZelkApplication::Channel::ios_appstore);
    Settings::SetString("channel", "android_oppo");
    EXPECT_EQ(mApp->channel(), ZelkApplication::Channel::android_oppo);
    Settings::SetString("channel", "Android_Oppo");
    EXPECT_EQ(mApp->channel(), ZelkApplication::Channel::none);
}

class TableLanguageTest : public EngineTest {
protected:
    // The hook and the app's set-up are static and would outlive this test, so both are put back.
    ~TableLanguageTest() override {
        ConfigManager::onLanguageConvert = nullptr;
        App::SetUp({});
    }
};

// A language that the loader did not know would read the English strings, and so share a title with English.
TEST_F(TableLanguageTest, EveryLanguageReadsItsOwnStrings) {
    GameApplication::ConnectTables();
    std::map<std::string, std::string_view> codeOfTitle;
    for (const SpokenLanguage& spoken : kSpokenLanguages) {
        App::SetUp({.language = LanguageOfLocale(spoken.code)});
        // Drops the tables read for the previous language, so that the next lookup reads them
        // again.
        ConfigManager::Reset();
        // An existing title is not overwritten: emplace returns the earlier entry, and the message
        // can name both languages.
        const auto [first, isNew] = codeOfTitle.emplace(StringTemplate::Tem("@6601")->text, spoken.code);
        EXPECT_TRUE(isNew) << spoken.code << " reads the title of " << first->second;
    }
}
