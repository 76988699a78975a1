/*
 * Handles both ends of a visit to a scene: arriving raises the finish-load event before the music
 * starts, and going home asks SceneSystem for the main scene.
 */
#include "data/navigation/GameScenes.h"

#include "data/GlobalDefinition.h"
#include "framework/core/EventManager.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

void GameScenes::Arrive() {
    constexpr auto kTheme = "1001";
    constexpr float kFadeSeconds = 1;
    EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad);
    SampleSound2D::PlayBackground(kTheme, kFadeSeconds, kFadeSeconds);
}

void GameScenes::GoHome() {
    SceneSystem::Instance().GotoScene("MainScene", nullptr, GlobalDefinition::LoadingSceneUI);
}
