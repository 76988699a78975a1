/*
 * Sets the processor time of the main loop against the time that passes while the game's window is
 * hidden. A ratio of 0.01 means 30 ms of work in 3 seconds.
 */
#include "Game.h"
#include "bench/Benchmarks.h"
#include "bench/measuring/Measuring.h"
#include "engine/Engine.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/storage/TemporaryFolder.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <thread>

void BenchMinimised() {
    constexpr std::chrono::seconds kDuration{3};
    const TemporaryFolder data;
    Window window({.size = kWindowSize, .isOffScreen = true});
    Engine engine;
    MainLoop loop(window, engine);
    StartGame({.dataFolder = data.Path(), .firstScene = "MainScene"});
    // One frame is run and shown before the clocks are read, so the work of the first frame is not
    // counted.
    engine.RunFrame(kFrameSeconds, true);
    Renderer::ShowFrame();

    // Without a desktop a window cannot be minimised. The game treats a hidden one alike.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    // The loop keeps this thread busy, so the signal that is to end it has to come from another.
    const std::jthread alarm([=] {
        std::this_thread::sleep_for(kDuration);
        std::raise(SIGTERM);
    });
    const double processorAtStart = ProcessorMilliseconds();
    const double time = MillisecondsOf([&] { loop.Run(); });
    const double processorTime = ProcessorMilliseconds() - processorAtStart;
    fmt::print("minimised processor_ms={:.1f} ms={:.0f} ratio={:.4f}\n", processorTime, time, processorTime / time);
}
