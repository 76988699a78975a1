/*
 * Makes the nodes for the benchmarks and works out each dot's place and angle from its number and
 * the frame alone, so that a given frame looks the same in every run.
 */
#include "bench/measuring/Dots.h"

#include "bench/measuring/Measuring.h"
#include "engine/core/Screen.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasScaler.h"
#include "engine/render/graphics/Image.h"

Bitmap MakeDot(int size) {
    Bitmap dot(IVec2{size});
    // Half a pixel is added to measure from pixel centres: with size 4, x = 0 gives -0.75 and x =
    // 3 gives 0.75, which keeps the dot symmetric.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            dot.At(x, y) =
                Pixel::From({1, 0.5f, 0.7f, 1 - glm::length((Vec2(x, y) + 0.5f) * 2.0f / float(size) - 1.0f)});
    return dot;
}

Ref<Node> MakePixelCanvas() {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    canvas->Add<CanvasScaler>();
    const Ref<Node> pixels = Node::Create("Pixels", canvas);
    pixels->SetAnchors(Vec2(0), Vec2(0));
    pixels->SetScale(1 / Screen::PixelsPerUnit());
    return pixels;
}

std::vector<Ref<Node>> MakeImages(Ref<Node> parent, const Bitmap& picture, int count) {
    const std::shared_ptr<Sprite> sprite = Sprite::From(picture);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(Node::Create("Dot", parent));
        nodes.back()->SetSize(sprite->size);
        nodes.back()->Add<Image>()->SetSprite(sprite);
    }
    return nodes;
}

Vec2 PlaceOfDot(int dot, int frame) {
    // Both coordinates wrap at the window's edge: dot 20 in frame 0 has x = 740 % 720 = 20 and y =
    // 2020 % 1280 = 740.
    return Vec2((37 * dot + frame) % kWindowSize.x, 101 * dot % kWindowSize.y);
}

float RadiansOfDot(int dot, int frame) {
    return 0.02f * frame + dot;
}

void MoveDots(const std::vector<Ref<Node>>& dots, int frame) {
    for (int i = 0; i < std::ssize(dots); ++i) {
        Node& node = *dots[i];
        node.SetAnchoredPosition(PlaceOfDot(i, frame));
        // The node is given degrees.
        node.SetRotation(glm::degrees(RadiansOfDot(i, frame)));
    }
}
