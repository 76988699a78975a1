#include "engine/platform/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"

#include <SDL.h>

void WindowEvents::PassOn() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        OnEvent(event);
    // Asked rather than awaited: moving to a denser screen changes the pixels without an event.
    Screen::SetWindowSize(mWindow.PixelSize());
}

void WindowEvents::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return App::Quit();
    case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
    }
}

void WindowEvents::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return mEngine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return mEngine.SetFocus(false);
    }
}
