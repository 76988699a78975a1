/*
 * Drains SDL's event queue and hands events on as calls to Input, App or the engine. PassOn feeds
 * them one by one to OnEvent, which picks the handler by type and drops the types it does not
 * name. Mouse positions come in points and pass through MousePoint, while finger positions are
 * fractions of the window already; both end in Screen::FromWindowFraction, so Input gets them in
 * the same terms. The window's size goes to Screen once the queue is empty.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace {

// A button other than these three gives nothing, and OnMouseButton then drops the event.
std::optional<PointerButton> ButtonOf(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
    case SDL_BUTTON_LEFT: return PointerButton::Left;
    case SDL_BUTTON_RIGHT: return PointerButton::Right;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad may report its fingers too, but it is the mouse that they move.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    const Vec2 point = Screen::FromWindowFraction({event.x, event.y});
    const PointerId finger = PointerId::Touch(event.fingerId);
    switch (event.type) {
    case SDL_FINGERDOWN: return Input::Press(point, finger);
    case SDL_FINGERMOTION: return Input::Move(point, finger);
    case SDL_FINGERUP: return Input::Release(point, finger);
    }
}

// Acts on the release, which comes once, whereas a key held down may report its press again and
// again.
void OnKeyUp(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK)
        Input::ReleaseBackKey();
}

} // namespace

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
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
    case SDL_MOUSEMOTION: return Input::Move(MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::TurnWheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return OnFinger(event.tfinger);
    case SDL_KEYUP: return OnKeyUp(event.key);
    }
}

void WindowEvents::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return mEngine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return mEngine.SetFocus(false);
    }
}

void WindowEvents::OnMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<PointerButton> button = ButtonOf(event);
    if (!button)
        return;
    if (event.state == SDL_PRESSED)
        Input::Press(MousePoint(event.x, event.y), PointerId::Mouse(*button));
    else
        Input::Release(MousePoint(event.x, event.y), PointerId::Mouse(*button));
}

// Aims at the middle of the point. In a window 800 points wide, x = 0 gives 0.5 / 800 and x = 799
// gives 799.5 / 800, so the fraction stays off both edges.
Vec2 WindowEvents::MousePoint(int x, int y) const {
    constexpr float kMiddleOfPoint = 0.5f;
    return Screen::FromWindowFraction((Vec2(x, y) + kMiddleOfPoint) / Vec2(mWindow.PointSize()));
}
