#pragma once

#include "engine/core/Strings.h"
#include "engine/core/objects/Handler.h"
#include "framework/core/Args.h"

#include <map>
#include <queue>

namespace GameFramework {

// The arguments are null for an event that was raised without any.
using GameEventHandler = Handler<void(const Args* args)>;

// The events of a scene change.
struct EventIdType {
    static constexpr std::string_view BeginLoadScene = "BeginLoadScene";
    static constexpr std::string_view SceneStartLoad = "SceneStartLoad";
    static constexpr std::string_view SceneLoaded = "SceneLoaded";
    static constexpr std::string_view SceneUpdateLoading = "SceneUpdateLoading";
    static constexpr std::string_view SceneFinishLoad = "SceneFinishLoad";
    static constexpr std::string_view EndLoadScene = "EndLoadScene";
};

// The event bus, for code that does not know who listens. Handlers may come and go while an event is raised; one whose
// owner is gone is not called. The bus catches nothing.
class EventManager {
public:
    static EventManager& Instance();

    // Removes every handler. Queued events stay.
    void Initialize();

    void AddEvent(std::string_view type, GameEventHandler handler);
    void RemoveEvent(std::string_view type, const GameEventHandler& handler);

    // Calls the handlers at once, the newest first.
    void OnEvent(std::string_view type) { Raise(type, nullptr); }
    void OnEvent(std::string_view type, const Args& args) { Raise(type, &args); }

    // Queued events are delivered one a frame, to the oldest handler first.
    void QueueEvnet(std::string type, std::optional<Args> args = std::nullopt);
    void Tick();

    std::size_t HandlerCount() const;

private:
    struct EventListener {
        std::string type;
        std::optional<Args> args;
    };

    // By the number of their registration, so that a walk can find its place again whatever a handler has changed.
    using Handlers = std::map<std::uint64_t, GameEventHandler>;

    void Raise(std::string_view type, const Args* args);
    Handlers& HandlersOf(std::string_view type);

    std::queue<EventListener> m_queue_event_listener;
    StringMap<Handlers> m_event_dic;
    std::uint64_t mRegistrations = 0;
};

} // namespace GameFramework
