#include "playtest/touch/Aim.h"

#include "engine/input/HitTest.h"
#include "engine/platform/App.h"
#include "playtest/nodes/NodePath.h"
#include "playtest/touch/Scrolling.h"

#include <fmt/core.h>

namespace {

// A node that is sliding in is given this long to bring its centre within reach, before any part of it will do.
constexpr double kSettlingSeconds = 1;
// Enough for the longest list, and an end to one that springs back for ever.
constexpr int kMostStrokes = 100;

std::string WhyOutOfReach(const PathEnd& end) {
    if (!end.node)
        return end.trouble;
    const Ref<Node> hit = HitTest::Front(HitTest::CentreOf(*end.node));
    return fmt::format("a touch on {} reaches {}", end.node->Path(), hit ? hit->Path() : "nothing");
}

} // namespace

Aim AimAt(Player& player, std::string_view path, double patienceSeconds) {
    long framesWaited = 0;
    long framesShown = 0;
    int strokeCount = 0;
    while (!App::IsQuitRequested()) {
        const PathEnd end = FollowPath(path);
        framesShown = end.node ? framesShown + 1 : 0;
        if (const Ref<Node> node = end.node) {
            if (const Vec2 centre = HitTest::CentreOf(*node); HitTest::Reaches(centre, *node))
                return {centre};

            const bool hasSettled = framesShown > Player::FramesIn(kSettlingSeconds);
            const bool shouldScroll = strokeCount < kMostStrokes && (hasSettled || IsScrolledOutOfView(*node));
            if (shouldScroll && StrokeTowards(player, *node)) {
                ++strokeCount;
                continue;
            }
            if (const std::optional<Vec2> point = hasSettled ? HitTest::PointReaching(*node) : std::nullopt)
                return {point};
        }
        if (framesWaited++ == Player::FramesIn(patienceSeconds))
            return {std::nullopt, fmt::format("after {} s {}", patienceSeconds, WhyOutOfReach(end))};
        player.RunFrame();
    }
    return {std::nullopt, "the game has quit"};
}
