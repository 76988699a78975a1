/*
 * Keeps a numbered set of handlers for each event name and calls them either at once, through
 * Raise, or later, when Tick takes the event from the queue. Both walks look up their place by
 * registration number after each call, so a handler may add or remove others, or itself.
 */
#include "framework/core/EventManager.h"

#include "engine/core/errors/Log.h"

namespace GameFramework {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

void EventManager::Initialize() {
    // The sets are emptied but stay in the map, since a walk further up the stack may hold a
    // reference to one.
    for (auto& [type, handlers] : m_event_dic)
        handlers.clear();
}

void EventManager::AddEvent(std::string_view type, GameEventHandler handler) {
    Handlers& handlers = HandlersOf(type);
    // Handlers whose owner is gone are swept out here, when the next one is added for the same
    // event.
    std::erase_if(handlers, [](const auto& entry) { return !entry.second; });
    if (std::ranges::any_of(handlers, [&](const auto& entry) { return entry.second == handler; }))
        Log::Error("事件{0}的回调被添加了两次", type);
    else
        handlers.emplace(++mRegistrations, std::move(handler));
}

void EventManager::RemoveEvent(std::string_view type, const GameEventHandler& handler) {
    std::erase_if(HandlersOf(type), [&](const auto& entry) { return entry.second == handler; });
}

void EventManager::Raise(std::string_view type, const Args* args) {
    const Handlers& handlers = HandlersOf(type);
    for (auto after = handlers.end(); after != handlers.begin();) {
        // The entry is copied, so it survives its own removal during the call.
        const auto [number, handler] = *std::prev(after);
        handler(args);
        // If handler 3 of 1, 2 and 3 removes 2, the walk goes on with 1. One added meanwhile has a
        // higher number and misses this event.
        after = handlers.lower_bound(number);
    }
}

void EventManager::QueueEvnet(std::string type, std::optional<Args> args) {
    m_queue_event_listener.push({std::move(type), std::move(args)});
}

void EventManager::Tick() {
    if (m_queue_event_listener.empty())
        return;
    // Taken off the queue before delivery, so an event that a handler queues waits for a later
    // tick.
    const EventListener event = std::move(m_queue_event_listener.front());
    m_queue_event_listener.pop();

    const Handlers& handlers = HandlersOf(event.type);
    for (auto next = handlers.begin(); next != handlers.end();) {
        const auto [number, handler] = *next;
        handler(event.args ? &*event.args : nullptr);
        // Going upwards, this also reaches handlers added during the delivery.
        next = handlers.upper_bound(number);
    }
}

std::size_t EventManager::HandlerCount() const {
    std::size_t count = 0;
    for (const auto& [type, handlers] : m_event_dic)
        count += std::ranges::count_if(handlers, [](const auto& entry) { return static_cast<bool>(entry.second); });
    return count;
}

EventManager::Handlers& EventManager::HandlersOf(std::string_view type) {
    return m_event_dic[std::string(type)];
}

} // namespace GameFramework
