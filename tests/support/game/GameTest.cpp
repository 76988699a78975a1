/*
 * Starts the game inside a test and drives it from scene to scene. The constructor registers the
 * behaviours and opens the settings, and only then does Launch create the application node.
 * Restart opens the settings and launches again on a new engine.
 */
#include "support/game/GameTest.h"

#include "Game.h"
#include "app/promo/MoreGameManager.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BehaviourTypes.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"
#include "framework/core/EventManager.h"
#include "framework/scenes/SceneSystem.h"

namespace {

class TestScene : public Behaviour {
    void OnFirstFrame() override {
        GameFramework::EventManager::Instance().OnEvent(GameFramework::EventIdType::SceneFinishLoad);
    }
};

void OpenSettings() {
    Settings::Open(App::DataFolder() / "settings.db");
}

} // namespace

GameTest::GameTest() : mSettingsFolder(App::DataFolder()) {
    RegisterGameBehaviours();
    BehaviourTypes::Register<TestScene>("TestScene");
    OpenSettings();
    // These outlive a single test, so they are emptied before SetUp launches. A derived fixture's
    // constructor runs after this one and can still fill them.
    ZelkApplication::appServer.clear();
    MoreGameManager::c_UrlHost.clear();
    GameApplication::StartupScene.clear();
}

void GameTest::Launch() {
    mApp = Node::Create("Application")->Add<TestApplication>();
}

void GameTest::Restart() {
    mEngine.emplace();
    App::WithdrawQuit();
    MountContent();
    OpenSettings();
    Launch();
}

void GameTest::LoseWhatIsUnsaved() {
    // The counter gives a second crash its own folder. Without the recursive option, files in
    // subfolders are not copied.
    const std::filesystem::path copy = TempFolder() + fmt::format("/crash{}", ++mCrashes);
    std::filesystem::copy(mSettingsFolder, copy);
    mSettingsFolder = copy;
    Settings::Open(copy / "settings.db");
}

void GameTest::EnterScene(const std::string& name) {
    constexpr int kPatienceFrames = 600;
    auto& scenes = GameFramework::SceneSystem::Instance();
    scenes.GotoScene(name, nullptr, "LoadingSceneDefault");
    for (int frame = 0; scenes.IsLoading() || scenes.IsLoadingPanelShown(); ++frame) {
        // After 600 frames this ends EnterScene but not the calling test, which goes on with its
        // next line.
        ASSERT_LT(frame, kPatienceFrames) << name << " never finished loading";
        RunFrames();
    }
}

Ref<Node> GameTest::Find(std::string_view name) {
    return World::FindActive(name);
}
