// Ways past what a script has not come to try.

#include "playtest/commands/Commands.h"

#include "Game.h"
#include "app/AdsManager.h"
#include "engine/core/Strings.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneSystem.h"

using GameFramework::SceneSystem;

namespace {

constexpr double kScenePatienceSeconds = 30;

bool IsAtRest() {
    const SceneSystem& scenes = SceneSystem::Instance();
    // The start scene does not count as rest even when nothing is loading, since the game has yet
    // to move on from it.
    return Scenes::Current() != kStartScene && !scenes.IsLoading() && !scenes.IsLoadingPanelShown();
}

void WaitUntilAtRest(Player& player) {
    if (!player.RunUntil(IsAtRest, kScenePatienceSeconds))
        throw Failure("the game is still starting or loading, in {}", Scenes::Current());
}

void Goto(Player& player, Words arguments) {
    const std::string scene(arguments[0]);
    // Looked up before the wait, so a misspelt name fails at once and not after up to 30 seconds.
    if (!Scenes::Exists(scene))
        throw Failure("there is no scene {}", scene);
    // The first wait keeps the change from being asked for in the middle of another, and the
    // second holds the script until the loading is over.
    WaitUntilAtRest(player);
    SceneSystem::Instance().GotoScene(scene, nullptr, "LoadingSceneDefault");
    WaitUntilAtRest(player);
}

void OpenPanel(Player& player, Words arguments) {
    GameFramework::Args args;
    // Each part becomes a number if it reads as one and a string if not: "3,gold" adds the int 3,
    // then "gold".
    for (const std::string& word : Split(arguments.size() > 1 ? arguments[1] : "", ",")) {
        if (const std::optional<int> number = ParseNumber<int>(word))
            args.Add(*number);
        else
            args.Add(word);
    }
    WaitUntilAtRest(player);
    // No wait follows, so the script's next line may run while the panel is still opening.
    GameFramework::UIPanelManager::Instance().ShowUIPanel(arguments[0], args);
}

} // namespace

std::vector<Command> ShortcutCommands() {
    return {
        {"goto SCENE", Goto},
        {"open PANEL [ARGUMENTS]", OpenPanel},
        {"skip-adverts", [](Player&, Words) { AdsManager::isDebugSkipToPassAds = true; }},
    };
}
