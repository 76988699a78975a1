#include "engine/platform/Window.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"

#include <SDL.h>

#include <string_view>

namespace {

constexpr IVec2 kPreferredSize{720, 1280};
constexpr IVec2 kSmallestSize{180, 320};
// Leaves room for the title bar and for panels that the desktop does not report.
constexpr float kShareOfDesktopHeight = 0.9f;

constexpr const char* kNoScreen =
    "The game found no screen to open its window on. Start it from a desktop, in a terminal there or from the menu.";

// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* const wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && driver == wanted);
}

IVec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kPreferredSize;
    const float scale = std::min(1.0f, desktop.h * kShareOfDesktopHeight / kPreferredSize.y);
    return glm::round(Vec2(kPreferredSize) * scale);
}

void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Window* Open(const WindowOptions& options) {
    AskForGles3();
    const IVec2 size = options.size.value_or(options.isOffScreen ? kPreferredSize : SizeThatFitsDesktop());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags);
}

} // namespace

Window::VideoSystem::VideoSystem(bool isOffScreen) {
    if (isOffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm"); // Wayland cannot be there, and would complain of it aloud.
    // Signals are the main loop's business. Where there is none, as in tests, they must still end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // What SDL says names its drivers, which mean nothing to a player; it is kept for --verbose.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info("No video driver: {}", SDL_GetError());
        throw Failure("{}", kNoScreen);
    }
    if (FellBackOnUnseenDriver()) {
        Log::Info("Only the video driver {} is there, which shows nothing", SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("{}", kNoScreen);
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : mVideo(options.isOffScreen), mWindow(Open(options), SDL_DestroyWindow),
      mContext(mWindow ? SDL_GL_CreateContext(mWindow.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!mContext)
        throw Failure("The game needs OpenGL ES 3, which this display does not offer ({}).", SDL_GetError());
    mRenderer.emplace();
    if (options.isOffScreen)
        return;
    Renderer::SetPresenter([window = mWindow.get()] { SDL_GL_SwapWindow(window); });
    const IVec2 smallest = glm::min(kSmallestSize, PointSize());
    SDL_SetWindowMinimumSize(mWindow.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    // The game has no text fields; an input method would only catch its keys.
    SDL_StopTextInput();
}

IVec2 Window::PixelSize() const {
    IVec2 size{0};
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    return size;
}

IVec2 Window::PointSize() const {
    IVec2 size{0};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(mWindow.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::SetIcon(Bitmap picture) {
    SDL_Surface* const icon = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.Pixels().data(), picture.Width(), picture.Height(), SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
        picture.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(mWindow.get(), icon);
    SDL_FreeSurface(icon);
}

#ifdef __SANITIZE_ADDRESS__
// The graphics driver is unloaded with the window, and what its statics hold would then count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
