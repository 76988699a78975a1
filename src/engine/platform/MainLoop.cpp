#include "engine/platform/MainLoop.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace {

using Seconds = std::chrono::duration<double>;

constexpr std::chrono::milliseconds kNapWhileMinimised{100};
// The cap lies just above the target, so that on a display of that rate vertical sync alone sets the pace.
constexpr double kFrameRateHeadroom = 1.01;

std::atomic<bool> sWasSignalled = false;

// SDL starts the desktop's opener directly, so no shell ever reads the address.
void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

bool IsIgnored(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void MainLoop::CatchQuitSignals() {
    const auto askToQuit = [](int) { sWasSignalled = true; };
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, askToQuit);
    // A closed terminal or a logout sends SIGHUP, which must not cost her the quit save either. But a game started
    // with it ignored, as under nohup, was meant to outlive the terminal, and so it stays ignored.
    if (!IsIgnored(SIGHUP))
        std::signal(SIGHUP, askToQuit);
}

MainLoop::MainLoop(Window& window, Engine& engine) : mWindow(window), mEngine(engine), mEvents(window, engine) {
    CatchQuitSignals();
    App::onOpenUrl = &OpenInBrowser;
    Screen::SetWindowSize(window.PixelSize());
}

void MainLoop::Run() {
    mLastFrame = mNextFrame = Clock::now();
    while (!App::IsQuitRequested() && !sWasSignalled) {
        mEvents.PassOn();
        mEngine.SetPaused(mWindow.IsMinimised());
        if (mWindow.IsMinimised()) {
            // A late frame still shows, so that the window does not come back with it.
            Renderer::ShowFrame();
            std::this_thread::sleep_for(kNapWhileMinimised);
        } else {
            RunFrame();
            KeepToFrameRate();
        }
    }
}

void MainLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    mEngine.RunFrame(Seconds(now - std::exchange(mLastFrame, now)).count(), /*shouldDraw=*/true);
    // A frame that is done before the next is due shows at once, and so does the first, which the player waits for.
    // One that is late shows once the next is composed, which the device's drawing of this one then overlaps.
    if (!mHasShownFrame || Clock::now() < mNextFrame + FramePeriod()) {
        Renderer::ShowFrame();
        mHasShownFrame = true;
    }
    if (mHasShownFrame && mAfterFirstFrame)
        std::exchange(mAfterFirstFrame, {})();
    Audio::OpenIfDue();
}

// Some drivers promise vertical sync and do not wait, so the cap is always there. Late frames are not made up for.
// Where showing a frame waits for the display, the next is due from then, and the display alone sets the pace.
void MainLoop::KeepToFrameRate() {
    mNextFrame = std::max(mNextFrame + FramePeriod(), Clock::now());
    std::this_thread::sleep_until(mNextFrame);
}

MainLoop::Clock::duration MainLoop::FramePeriod() {
    return std::chrono::duration_cast<Clock::duration>(Seconds(1 / (App::TargetFrameRate() * kFrameRateHeadroom)));
}
