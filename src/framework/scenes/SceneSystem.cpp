#include "framework/scenes/SceneSystem.h"

#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameMain.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/LoadingPanels.h"

namespace GameFramework {

namespace {

// How long a panel may take to cover the screen, and a loaded scene to report.
constexpr float kPatienceSeconds = 5;

// A listener that fails must not leave the player behind the loading panel.
void Announce(std::string_view event) {
    Guarded([&] { EventManager::Instance().OnEvent(event); });
}

bool PrepareLoadingPanel(const std::string& name) {
    UIPanelManager& panels = UIPanelManager::Instance();
    const Ref<UIPanel> loaded = panels.GetLoadedUI(name);
    const Ref<UIPanel> panel = loaded ? loaded : panels.CreateUI(name);
    if (!panel || panel.As<LoadingSceneBaseUI>())
        return static_cast<bool>(panel);
    Log::Error("\"{}\" is no loading panel", name);
    if (!loaded)
        panels.DestroyUI(name, false);
    return false;
}

} // namespace

SceneSystem& SceneSystem::Instance() {
    static SceneSystem instance;
    return instance;
}

void SceneSystem::Initialize() {
    Scenes::onLoaded += {this, &SceneSystem::_sceneLoaded};
    Scenes::onLeaving += {this, &SceneSystem::_sceneLeaving};
    Rest();
}

void SceneSystem::GotoScene(std::string nextSceneName, Callback action, std::string loadingUIName, SceneMode mode) {
    GameMain& root = GameMain::Instance();
    if (!CanChangeTo(nextSceneName) || !PrepareLoadingPanel(loadingUIName))
        return;
    Accept(std::move(nextSceneName), std::move(action), mode);
    root.StartRoutine(CoverScreen(std::move(loadingUIName)));
}

void SceneSystem::LoadScene(std::string nextSceneName, Callback action, SceneMode mode) {
    GameMain& root = GameMain::Instance();
    if (!CanChangeTo(nextSceneName))
        return;
    Accept(std::move(nextSceneName), std::move(action), mode);
    root.StartRoutine(CoverScreen({}));
}

bool SceneSystem::IsLoadingPanelShown() const {
    return mLoadingPanel && mLoadingPanel->IsShow();
}

bool SceneSystem::CanChangeTo(const std::string& sceneName) const {
    if (mIsLoading)
        return false;
    const bool exists = Scenes::Exists(sceneName);
    if (!exists)
        Log::Error("There is no scene \"{}\"", sceneName);
    return exists;
}

void SceneSystem::Accept(std::string sceneName, Callback action, SceneMode mode) {
    mIsLoading = true;
    mHasStartedLoad = false;
    nextScene = std::move(sceneName);
    mLoadedCallBack = std::move(action);
    mMode = mode;
}

// Without a name, nothing covers the screen.
Routine SceneSystem::CoverScreen(std::string loadingUIName) {
    // A panel that is still leaving would not enter again, and the sweep of this change would stop it half way.
    if (IsLoadingPanelShown())
        mLoadingPanel->Leave();
    while (IsLoadingPanelShown())
        co_await Wait::NextFrame();

    if (!loadingUIName.empty()) {
        Announce(EventIdType::BeginLoadScene);
        // The loading panel's large pictures come in over the scene, and the device need hold no more beside them than
        // the scene shows: not what earlier panels and moments left on it.
        Renderer::LetUnshownPicturesGo();
        mLoadingPanel = UIPanelManager::Instance().ShowUIPanel<LoadingSceneBaseUI>(loadingUIName);
    }
    if (IsLoadingPanelShown())
        mLoadingPanel->enterCallBack = {this, &SceneSystem::StartLoad};

    // The panel starts the load, unless it covered the screen before it knew whom to tell, or is taken away first.
    const double deadline = Time::Now() + kPatienceSeconds;
    while (!mHasStartedLoad && IsLoadingPanelShown() && !mLoadingPanel->IsCovering()) {
        if (Time::Now() > deadline) {
            Log::Error("\"{}\" never covered the screen", loadingUIName);
            UIPanelManager::Instance().DestroyUI(loadingUIName, true);
        }
        co_await Wait::NextFrame();
    }
    StartLoad();
}

void SceneSystem::StartLoad() {
    if (std::exchange(mHasStartedLoad, true))
        return;
    GameMain::Instance().StartRoutine(_loadScene());
}

// The panels are swept away on this event. Any sooner, and the scene that is being left would run for a frame or two
// without them: a delayed call of the studio's found its panel gone.
void SceneSystem::_sceneLeaving(const std::string& name) {
    if (mHasStartedLoad && name == nextScene)
        Announce(EventIdType::SceneStartLoad);
}

Routine SceneSystem::_loadScene() {
    Scenes::Load(nextScene, mMode);
    while (Scenes::IsLoading())
        co_await Wait::NextFrame();
    Announce(EventIdType::SceneLoaded);
    Resources::ReleaseUnused();
    Renderer::ReleasePictures();
    Guarded(mLoadedCallBack);
    Rest();
    co_await UncoverSilentScene();
}

Routine SceneSystem::UncoverSilentScene() {
    const double deadline = Time::Now() + kPatienceSeconds;
    while (!mIsLoading && IsLoadingPanelShown() && mLoadingPanel->IsCovering()) {
        if (Time::Now() > deadline) {
            Log::Error("The scene \"{}\" never raised \"{}\"", mCurScene, EventIdType::SceneFinishLoad);
            mLoadingPanel->Leave();
        }
        co_await Wait::NextFrame();
    }
}

void SceneSystem::Rest() {
    mIsLoading = false;
    mLoadedCallBack = nullptr;
    nextScene.clear();
}

} // namespace GameFramework
