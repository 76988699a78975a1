/*
 * Loads scenes in steps, each carried out by RunStep. Load only queues a request; a call of
 * ContinueLoading moves the front one on by a step, and the next waits until that one is over.
 * LoadNow runs a load of its own through the same steps and leaves the queue alone.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/World.h"

#include <deque>

namespace {

struct SceneLoad {
    enum class Step { Read, TakeDown, Build, Done, Failed };

    std::string name;
    SceneMode mode;
    Step step = Step::Read;
    std::shared_ptr<Blueprint> blueprint;

    bool IsOver() const { return step == Step::Done || step == Step::Failed; }
};

std::deque<SceneLoad> sLoads;
std::string sCurrent;

std::string PathOf(std::string_view name) {
    return "Scenes/" + std::string(name);
}

void RunStep(SceneLoad& load) {
    using enum SceneLoad::Step;
    switch (load.step) {
    case Read:
        load.blueprint = Resources::Load<Blueprint>(PathOf(load.name));
        // A scene that cannot be read ends here, before anything has been taken down.
        load.step = load.blueprint ? TakeDown : Failed;
        break;
    case TakeDown:
        Guarded([&] { Scenes::onLeaving(load.name); });
        if (load.mode == SceneMode::Single)
            World::DestroyScene();
        load.step = Build;
        break;
    case Build:
        // Set before the blueprint is built, so that new behaviours asking for the current scene
        // get this name.
        if (load.mode == SceneMode::Single)
            sCurrent = load.name;
        Guarded([&] { load.blueprint->Instantiate(); });
        Guarded([&] { Scenes::onLoaded(load.name); });
        load.step = Done;
        break;
    case Done:
    case Failed: break;
    }
}

} // namespace

bool Scenes::Exists(std::string_view name) {
    return Resources::Find<Blueprint>(PathOf(name)) != nullptr;
}

const std::string& Scenes::Current() {
    return sCurrent;
}

void Scenes::Load(std::string name, SceneMode mode) {
    sLoads.push_back({std::move(name), mode});
}

bool Scenes::IsLoading() {
    return !sLoads.empty();
}

bool Scenes::LoadNow(const std::string& name) {
    SceneLoad load{name, SceneMode::Single};
    while (!load.IsOver())
        RunStep(load);
    return load.step == SceneLoad::Step::Done;
}

void Scenes::ContinueLoading() {
    if (sLoads.empty())
        return;
    // RunStep keeps a reference to the front while handlers may call Load; adding at the end of a
    // deque leaves it valid.
    RunStep(sLoads.front());
    if (sLoads.front().IsOver())
        sLoads.pop_front();
}

void Scenes::Reset() {
    sLoads.clear();
    sCurrent.clear();
    onLoaded.Clear();
    onLeaving.Clear();
}
