#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/scene/Node.h"

namespace GameFramework {

class LogViewer;

// The framework's root, on a node that lives for the whole run. It passes the engine's calls on to code that is no
// behaviour, and hosts the routines that must outlive a scene.
class GameMain : public Behaviour {
public:
    static inline Delegate<void(float deltaSeconds)> EventTick;
    static inline Delegate<void()> EventLateTick;
    static inline Delegate<void()> EventFixedTick;
    static inline Delegate<void(bool hasFocus)> EventAppFocus;
    static inline Delegate<void(bool isPaused)> EventAppPause;
    static inline Delegate<void()> EventAppQuit;

    // Made on first use. That empties the event bus and the timers, so read it before anything else of the framework.
    static GameMain& Instance();

    // Shows or removes the log over the game.
    void SetLogsReporter(bool isEnable);

    Ref<LogViewer> logsReporter;

private:
    void OnCreated() override;
    void Tick() override;
    void LateTick() override { EventLateTick(); }
    void FixedTick() override { EventFixedTick(); }
    void OnAppFocus(bool hasFocus) override { EventAppFocus(hasFocus); }
    void OnAppPause(bool isPaused) override { EventAppPause(isPaused); }
    void OnAppQuit() override { EventAppQuit(); }

    static inline Ref<GameMain> _instance;
};

} // namespace GameFramework
