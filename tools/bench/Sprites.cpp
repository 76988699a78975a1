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

void BenchSprites(int rounds) {
    const Window window({.size = kWindowSize, .isOffScreen = true});
    Engine engine;
    Screen::SetWindowSize(kWindowSize);
    const Bitmap dot = MakeDot(kSpriteSize);
    const std::vector<Ref<Node>> nodes = MakeImages(MakePixelCanvas(), dot, kSpriteCount);
    BareQuads quads(dot, kSpriteCount, kWindowSize);

    // Each side makes a frame while the device draws the one before, and waits for that only then, as the engine does
    // where the frames come faster than it can show them. Shown at once, as a game that keeps up shows them, nothing
    // hides the engine's own work behind the drawing.
    const auto engineFrame = [&](bool isShownAtOnce) {
        return [&, isShownAtOnce](int frame) {
            MoveDots(nodes, frame);
            engine.RunFrame(kFrameSeconds, true);
            if (isShownAtOnce)
                Renderer::ShowFrame();
        };
    };
    const auto floorFrame = [&](bool isFlushed, bool isShownAtOnce) {
        return [&, isFlushed, isShownAtOnce](int frame) {
            for (int i = 0; i < kSpriteCount; ++i)
                quads.Place(i, PlaceOfDot(i, frame), RadiansOfDot(i, frame));
            if (!isShownAtOnce)
                BareQuads::FinishFrame();
            BareQuads::BeginFrame(Renderer::kBarColor);
            isFlushed ? quads.DrawFlushedAsTheEngineDoes() : quads.Draw();
            isShownAtOnce ? BareQuads::FinishFrame() : BareQuads::Flush();
        };
    };

    // Without a graphics card the engine flushes the renderer on the way, which lets it fill what is set up while the
    // rest is set up, so the like-for-like floor does the same: what is left is the engine's own work. A floor that
    // draws in one call, as a program that knows nothing of the renderer does, is timed beside it.
    struct Line {
        const char* name;
        bool isShownAtOnce;
        bool isFlushed;
        std::vector<double> engineTimes;
        std::vector<double> floorTimes;
    };
    std::vector<Line> lines = {{"", false, true},
                               {"floor=one_call ", false, false},
                               {"shown=at_once ", true, true},
                               {"shown=at_once floor=one_call ", true, false}};
    for (int round = 0; round < rounds; ++round) {
        for (Line& line : lines) {
            line.engineTimes.push_back(
                MillisecondsPerFrame(kWarmUpFrames, kFrames, engineFrame(line.isShownAtOnce), &Renderer::ShowFrame));
            const Bitmap drawnByEngine = Renderer::ReadWindow();
            line.floorTimes.push_back(MillisecondsPerFrame(
                kWarmUpFrames, kFrames, floorFrame(line.isFlushed, line.isShownAtOnce), &BareQuads::FinishFrame));
            RequireAlike(drawnByEngine, Renderer::ReadWindow());
        }
    }
    // The ratio of each round, whose two sides ran one just after the other, and their spread.
    for (const Line& line : lines) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < line.engineTimes.size(); ++i)
            ratios.push_back(line.engineTimes[i] / line.floorTimes[i]);
        fmt::print("sprites {}engine_ms={:.2f} floor_ms={:.2f} ratio_min={:.3f} ratio_max={:.3f} ratio={:.3f}\n",
                   line.name, Median(line.engineTimes), Median(line.floorTimes), std::ranges::min(ratios),
                   std::ranges::max(ratios), Median(line.engineTimes) / Median(line.floorTimes));
    }
}
