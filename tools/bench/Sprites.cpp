#include "BareQuads.h"
#include "Benchmarks.h"
#include "engine/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasScaler.h"
#include "engine/render/graphics/Image.h"

#include <algorithm>

namespace {

constexpr IVec2 kWindowSize{720, 1280};
constexpr int kSpriteCount = 5000;
constexpr int kSpriteSize = 16;
constexpr int kWarmUpFrames = 20;
constexpr int kFrames = 200;
constexpr int kRounds = 3;
constexpr double kFrameSeconds = 1.0 / 60;

Vec2 PlaceOf(int sprite, int frame) {
    return Vec2((37 * sprite + frame) % kWindowSize.x, 101 * sprite % kWindowSize.y);
}

float RadiansOf(int sprite, int frame) {
    return 0.02f * frame + sprite;
}

// A rose dot that fades towards its rim.
Bitmap MakeDot() {
    Bitmap dot(IVec2{kSpriteSize});
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x)
            dot.At(x, y) =
                Pixel::From({1, 0.5f, 0.7f, 1 - glm::length((Vec2(x, y) + 0.5f) * 2.0f / float(kSpriteSize) - 1.0f)});
    return dot;
}

std::vector<Ref<Node>> MakeImages(const Bitmap& picture) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    canvas->Add<CanvasScaler>();
    // Below this node a unit is a pixel, counted from the window's lower left corner.
    const Ref<Node> pixels = Node::Create("Pixels", canvas);
    pixels->SetAnchors(Vec2(0), Vec2(0));
    pixels->SetScale(1 / Screen::PixelsPerUnit());

    const std::shared_ptr<Sprite> sprite = Sprite::From(picture);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < kSpriteCount; ++i) {
        nodes.push_back(Node::Create("Dot", pixels));
        nodes.back()->SetSize(sprite->size);
        nodes.back()->Add<Image>()->SetSprite(sprite);
    }
    return nodes;
}

// The comparison means something only if both sides have done the same work.
void RequireAlike(const Bitmap& a, const Bitmap& b) {
    constexpr int kTolerance = 8;
    if (!std::ranges::equal(a.Pixels(), b.Pixels(), [](Pixel p, Pixel q) { return std::abs(p.r - q.r) <= kTolerance; }))
        throw Failure("The engine and bare OpenGL have drawn different pictures");
}

} // namespace

void BenchSprites() {
    const Window window({.size = kWindowSize, .isOffScreen = true});
    Engine engine;
    Screen::SetWindowSize(kWindowSize);
    const Bitmap dot = MakeDot();
    const std::vector<Ref<Node>> nodes = MakeImages(dot);
    BareQuads quads(dot, kSpriteCount, kWindowSize);

    const auto engineFrame = [&](int frame) {
        for (int i = 0; i < kSpriteCount; ++i) {
            Node& node = *nodes[i];
            node.SetAnchoredPosition(PlaceOf(i, frame));
            node.SetRotation(glm::degrees(RadiansOf(i, frame)));
        }
        engine.RunFrame(kFrameSeconds, true);
        Renderer::WaitUntilDrawn();
    };
    const auto floorFrame = [&](int frame) {
        for (int i = 0; i < kSpriteCount; ++i)
            quads.Place(i, PlaceOf(i, frame), RadiansOf(i, frame));
        quads.Draw(Renderer::kBarColor);
    };

    std::vector<double> engineTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < kRounds; ++round) {
        engineTimes.push_back(MillisecondsPerFrame(kWarmUpFrames, kFrames, engineFrame));
        const Bitmap drawnByEngine = Renderer::ReadWindow();
        floorTimes.push_back(MillisecondsPerFrame(kWarmUpFrames, kFrames, floorFrame));
        RequireAlike(drawnByEngine, Renderer::ReadWindow());
    }
    const double engineTime = Median(engineTimes);
    const double floorTime = Median(floorTimes);
    fmt::print("sprites engine_ms={:.2f} floor_ms={:.2f} ratio={:.3f}\n", engineTime, floorTime,
               engineTime / floorTime);
}
