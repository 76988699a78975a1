#pragma once

#include "engine/core/timing/Time.h"
#include "engine/scene/Binding.h"
#include "framework/core/LiteFSM.h"

namespace GameFramework {

// One mode of a scene, as a behaviour of its own. A mode's class names itself in a static kName.
template <class Controller>
class SceneModeProxy : public Behaviour {
public:
    using ControllerType = Controller;

    virtual void Initialize() { IsRunning = false; }
    virtual void OnModeEnter(LiteFSMState&) { IsRunning = true; }
    virtual void OnModeUpdate(LiteFSMState&) {}
    virtual void OnModeExit(LiteFSMState&) { IsRunning = false; }

    Ref<Controller> Main;
    // This is the scene's active mode.
    bool IsRunning = false;
};

// The base of every scene's controller, which raises "SceneFinishLoad" once its nodes are built. A controller that
// overrides Tick calls this one first.
class SceneBase : public Behaviour {
public:
    void Tick() override { mSceneModeFSM.Tick(Time::Delta()); }

    template <class Proxy>
    Ref<Proxy> AddSceneModeProxy() {
        const Ref<Proxy> proxy = Node::Create(Proxy::kName)->template Add<Proxy>();
        proxy->Main = dynamic_cast<typename Proxy::ControllerType*>(this);
        mSceneModeFSM.Add(Proxy::kName, {proxy.Get(), &Proxy::OnModeEnter}, {proxy.Get(), &Proxy::OnModeUpdate},
                          {proxy.Get(), &Proxy::OnModeExit});
        proxy->Initialize();
        return proxy;
    }

    template <class Proxy>
    void SwitchSceneMode() {
        mSceneModeFSM.SetNextState(Proxy::kName);
    }

private:
    LiteFSM mSceneModeFSM;
};

} // namespace GameFramework
