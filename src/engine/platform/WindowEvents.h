#pragma once

#include "engine/core/Math.h"

class Engine;
class Window;
union SDL_Event;
struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

// Turns what the desktop reports about the window into the engine's terms.
class WindowEvents {
public:
    WindowEvents(Window& window, Engine& engine) : mWindow(window), mEngine(engine) {}

    // Hands on everything that has happened since the last call.
    void PassOn();

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    Vec2 MousePoint(int x, int y) const;

    Window& mWindow;
    Engine& mEngine;
};
