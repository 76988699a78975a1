/*
 * Sets up the framework's singletons when the root is created, then drives the event queue and
 * EventTick from its own tick. The log viewer is made and destroyed on request.
 */
#include "framework/core/GameMain.h"

#include "engine/core/timing/Time.h"
#include "engine/scene/Blueprint.h"
#include "framework/Hooks.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/widgets/LogViewer.h"

namespace GameFramework {

GameMain& GameMain::Instance() {
    return *(_instance ? _instance : Node::Create("GameMain")->Add<GameMain>());
}

void GameMain::OnCreated() {
    // Set before the rest, so that a call to Instance() from the hook finds this root instead of
    // creating a second.
    _instance = this;
    GetNode().KeepAcrossScenes();
    Timer::Instance().Initialize();
    EventManager::Instance().Initialize();
    SceneSystem::Instance().Initialize();
    Hooks::onRootCreated();
}

void GameMain::Tick() {
    // Queued events go out before the EventTick listeners run.
    EventManager::Instance().Tick();
    EventTick(Time::Delta());
}

void GameMain::SetLogsReporter(bool isEnable) {
    if (isEnable && !logsReporter) {
        logsReporter = Blueprint::Instantiate("UI/Blueprints/LogViewer")->Get<LogViewer>();
        logsReporter->GetNode().KeepAcrossScenes();
    } else if (!isEnable && logsReporter) {
        std::exchange(logsReporter, nullptr)->GetNode().Destroy();
    }
}

} // namespace GameFramework
