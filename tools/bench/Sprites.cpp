#include "bench/Benchmarks.h"
#include "bench/measuring/BareQuads.h"
#include "bench/measuring/Dots.h"
#include "bench/measuring/Measuring.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/Window.h"

#include <algorithm>

namespace {

constexpr int kSpriteCount = 5000;
constexpr int kSpriteSize = 16;
constexpr int kWarmUpFrames = 2;
constexpr int kFrames = 10;
// Many short turns, so that whatever else the machine does slows both sides alike.
constexpr int kRounds = 61;

// The comparison means something only if both sides have done the same work.
void RequireAlike(const Bitmap& a, const Bitmap& b) {
    constexpr int kTolerance = 8;
    const auto near = [](Pixel p, Pixel q) {
        return std::abs(p.r - q.r) <= kTolerance && std::abs(p.g - q.g) <= kTolerance &&
               std::abs(p.b - q.b) <= kTolerance && std::abs(p.a - q.a) <= kTolerance;
    };
    if (!std::ranges::equal(a.Pixels(), b.Pixels(), near))
        throw Failure("The engine and bare OpenGL have drawn different pictures");
}

} // namespace

void BenchSprites() {
    const Window window({.size = kWindowSize, .isOffScreen = true});
    Engine engine;
    Screen::SetWindowSize(kWindowSize);
    const Bitmap dot = MakeDot(kSpriteSize);
    const std::vector<Ref<Node>> nodes = MakeImages(MakePixelCanvas(), dot, kSpriteCount);
    BareQuads quads(dot, kSpriteCount, kWindowSize);

    // Each side makes a frame while the device draws the one before, and waits for that only then, as the engine does
    // where the frames come faster than it can show them.
    const auto engineFrame = [&](int frame) {
        MoveDots(nodes, frame);
        engine.RunFrame(kFrameSeconds, true);
    };
    const auto floorFrame = [&](bool isFlushed) {
        return [&, isFlushed](int frame) {
            for (int i = 0; i < kSpriteCount; ++i)
                quads.Place(i, PlaceOfDot(i, frame), RadiansOfDot(i, frame));
            BareQuads::FinishFrame();
            BareQuads::BeginFrame(Renderer::kBarColor);
            isFlushed ? quads.DrawFlushedAsTheEngineDoes() : quads.Draw();
            BareQuads::Flush();
        };
    };

    // Without a graphics card the engine flushes the renderer on the way, which lets it fill what is set up while the
    // rest is set up, so the floor does the same: what is left is the engine's own work. A floor that draws in one
    // call, as a program that knows nothing of the renderer does, is timed beside it.
    std::vector<double> engineTimes;
    std::vector<double> floorTimes;
    std::vector<double> flushedFloorTimes;
    for (int round = 0; round < kRounds; ++round) {
        engineTimes.push_back(MillisecondsPerFrame(kWarmUpFrames, kFrames, engineFrame, &Renderer::ShowFrame));
        const Bitmap drawnByEngine = Renderer::ReadWindow();
        floorTimes.push_back(MillisecondsPerFrame(kWarmUpFrames, kFrames, floorFrame(false), &BareQuads::FinishFrame));
        RequireAlike(drawnByEngine, Renderer::ReadWindow());
        flushedFloorTimes.push_back(
            MillisecondsPerFrame(kWarmUpFrames, kFrames, floorFrame(true), &BareQuads::FinishFrame));
        RequireAlike(drawnByEngine, Renderer::ReadWindow());
    }
    const double engineTime = Median(engineTimes);
    for (const auto& [name, times] : {std::pair("", flushedFloorTimes), {"floor=one_call ", floorTimes}})
        fmt::print("sprites {}engine_ms={:.2f} floor_ms={:.2f} ratio={:.3f}\n", name, engineTime, Median(times),
                   engineTime / Median(times));
}
