/*
 * Takes pictures of the running game at even intervals and joins them side by side. With a subject
 * given, the area that its graphics cover grows from picture to picture, and all pictures are
 * cropped to that one area, so movement shows against a fixed frame.
 */
#include "playtest/Strip.h"

#include "engine/core/Screen.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/graphics/Graphic.h"
#include "playtest/nodes/NodePath.h"
#include "playtest/nodes/Placement.h"

namespace {

constexpr int kMostPictures = 64;
constexpr int kGap = 4;
constexpr Pixel kGapColor{255, 255, 255, 255};
constexpr float kMargin = 16;

// In fractions of the window.
void GrowToCover(std::optional<Rect>& covered, Node& subject) {
    for (const Ref<Node>& node : ShownNodesWithin(subject)) {
        const Ref<Graphic> graphic = node->Get<Graphic>();
        const Rect rect = graphic ? ScreenRectOf(*node, graphic->LocalBounds()) : Rect();
        if (rect.IsEmpty())
            continue;
        // The greatest y goes into the first corner, because the two scales run opposite ways in
        // y.
        const Rect part{Screen::ToWindowFraction({rect.min.x - kMargin, rect.max.y + kMargin}),
                        Screen::ToWindowFraction({rect.max.x + kMargin, rect.min.y - kMargin})};
        covered = part.Union(covered.value_or(part));
    }
}

Bitmap SideBySide(const std::vector<Bitmap>& pictures, const Rect& part) {
    const Vec2 windowSize = pictures.front().Size();
    const IVec2 corner = glm::round(part.min * windowSize);
    const IVec2 size = IVec2(glm::round(part.max * windowSize)) - corner;
    const int count = static_cast<int>(pictures.size());

    // Gaps lie only between pictures: three of 100 pixels make 3 * 104 - 4 = 308.
    Bitmap strip({count * (size.x + kGap) - kGap, size.y}, kGapColor);
    for (int index = 0; index < count; ++index)
        strip.Paste(pictures[index].Cropped(corner, size), {index * (size.x + kGap), 0});
    return strip;
}

} // namespace

Bitmap FilmStrip(Player& player, int pictureCount, double seconds, Ref<Node> subject) {
    if (pictureCount < 1 || pictureCount > kMostPictures)
        throw Failure("a strip has from 1 to {} pictures", kMostPictures);

    std::vector<Bitmap> pictures;
    std::optional<Rect> covered;
    long frame = 0;
    for (int index = 0; index < pictureCount; ++index) {
        // Counting from the strip's start keeps rounding from adding up: three pictures over one
        // second come after 0, 30 and 60 frames. A lone picture is taken at once, and the maximum
        // spares it a division by zero.
        for (; frame < Player::FramesIn(seconds * index / std::max(1, pictureCount - 1)); ++frame)
            player.RunFrame();
        pictures.push_back(player.Picture());
        if (subject)
            GrowToCover(covered, *subject);
    }

    const Rect wholeWindow{Vec2(0), Vec2(1)};
    // The margin or the subject may reach past the window, so the area is cut to it. If nothing is
    // left, the whole window is shown.
    const Rect part = covered.value_or(wholeWindow).Intersection(wholeWindow);
    return SideBySide(pictures, part.IsEmpty() ? wholeWindow : part);
}
