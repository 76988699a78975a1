#include "data/navigation/GameScenes.h"

#include "data/GlobalDefinition.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

void GameScenes::PlayThemeMusic() {
    constexpr auto kTheme = "1001";
    constexpr float kFadeSeconds = 1;
    SampleSound2D::PlayBackground(kTheme, kFadeSeconds, kFadeSeconds);
}

void GameScenes::GoHome() {
    SceneSystem::Instance().GotoScene("MainScene", nullptr, GlobalDefinition::LoadingSceneUI);
}
