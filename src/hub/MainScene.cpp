/*
 * Announces on the scene's first frame that it has finished loading.
 */
#include "hub/MainScene.h"

#include "framework/core/EventManager.h"

using namespace GameFramework;

void MainScene::OnFirstFrame() {
    EventManager::Instance().OnEvent(EventIdType::SceneFinishLoad);
}
