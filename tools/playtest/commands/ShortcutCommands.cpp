// Ways past what a script has not come to try.

#include "playtest/commands/Commands.h"

#include "Game.h"
#include "app/AdsManager.h"
#include "framework/scenes/SceneSystem.h"

using GameFramework::SceneSystem;

namespace {

constexpr double kScenePatienceSeconds = 30;

bool IsAtRest() {
    const SceneSystem& scenes = SceneSystem::Instance();
    return Scenes::Current() != kStartScene && !scenes.IsLoading() && !scenes.IsLoadingPanelShown();
}

void WaitUntilAtRest(Player& player) {
    if (!player.RunUntil(IsAtRest, kScenePatienceSeconds))
        throw Failure("the game is still starting or loading, in {}", Scenes::Current());
}

void Goto(Player& player, Words arguments) {
    const std::string scene(arguments[0]);
    if (!Scenes::Exists(scene))
        throw Failure("there is no scene {}", scene);
    WaitUntilAtRest(player);
    SceneSystem::Instance().GotoScene(scene, nullptr, "LoadingSceneDefault");
    WaitUntilAtRest(player);
}

} // namespace

std::vector<Command> ShortcutCommands() {
    return {
        {"goto SCENE", Goto},
        {"skip-adverts", [](Player&, Words) { AdsManager::isDebugSkipToPassAds = true; }},
    };
}
