#pragma once

#include "engine/core/timing/Scheduler.h"
#include "engine/scene/Scenes.h"

namespace GameFramework {

class LoadingSceneBaseUI;

// Changes the scene behind a loading panel. The events of a change, in order: "BeginLoadScene"; once the panel covers
// the screen and the new scene has been read, "SceneStartLoad", in the step that takes the old one down; the new
// scene's own "SceneFinishLoad", on which the panel leaves; "SceneLoaded"; and "EndLoadScene" when the panel is gone. A
// panel or scene that fails before it has done its part is not waited for beyond a few seconds.
class SceneSystem {
public:
    static SceneSystem& Instance();

    void Initialize();

    // A request while a change runs is dropped. An unknown scene or loading panel is a logged error and changes
    // nothing.
    void GotoScene(std::string nextSceneName, Callback action, std::string loadingUIName,
                   SceneMode mode = SceneMode::Single);
    // The same without a loading panel.
    void LoadScene(std::string nextSceneName, Callback action = nullptr, SceneMode mode = SceneMode::Single);

    bool IsLoading() const { return mIsLoading; }
    // The last change's loading panel has not left yet.
    bool IsLoadingPanelShown() const;
    const std::string& CurrentScene() const { return mCurScene; }

    // The scene being changed to; empty at rest.
    std::string nextScene;

private:
    bool CanChangeTo(const std::string& sceneName) const;
    void Accept(std::string sceneName, Callback action, SceneMode mode);
    Routine CoverScreen(std::string loadingUIName);
    void StartLoad();
    Routine _loadScene();
    Routine UncoverSilentScene();
    void _sceneLoaded(const std::string& name) { mCurScene = name; }
    void _sceneLeaving(const std::string& name);
    void Rest();

    std::string mCurScene;
    bool mIsLoading = false;
    bool mHasStartedLoad = false;
    SceneMode mMode = SceneMode::Single;
    Callback mLoadedCallBack;
    Ref<LoadingSceneBaseUI> mLoadingPanel;
};

} // namespace GameFramework
