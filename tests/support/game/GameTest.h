#pragma once

#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/game/TestApplication.h"

// The started game, without splash or scene, on a fresh data folder and a platform that the test controls.
//
//     mApp->adverts = TestApplication::Adverts::Late;
//     mFinger.Tap(Find("Ok"));
//     mApp->FinishAdvert();
//     EXPECT_EQ(mApp->EventsNamed("gt_get_coins").at(0)["coin_num"], "100");
class GameTest : public EngineTest {
protected:
    GameTest();

    // Starts the game. A fixture that needs settings or content in place by then provides them in its constructor.
    void SetUp() override { Launch(); }

    // Quits and starts again on the same saves and content.
    void Restart();

    // Goes on with only those settings that have reached the disk, as after a crash.
    void LoseWhatIsUnsaved();

    // Changes the scene as the game does, and runs until the loading panel has left.
    // A scene that a test writes has <TestScene/> for its controller.
    void EnterScene(const std::string& name);
    // The first active node of that name, anywhere.
    static Ref<Node> Find(std::string_view name);

    Ref<TestApplication> mApp;
    Finger mFinger{*mEngine};

private:
    void Launch();

    std::filesystem::path mSettingsFolder;
    int mCrashes = 0;
};
