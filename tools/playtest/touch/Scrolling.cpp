/*
 * Works out how far a list's content must move to centre a node, finds a place to take hold of the
 * list, and drags it there. Lists are tried from the innermost outwards, and the first that can be
 * gripped and still has way to go gets the only stroke of that call. A far node may need several
 * calls, each measuring its position anew.
 */
#include "playtest/touch/Scrolling.h"

#include "engine/core/Screen.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
#include "playtest/nodes/Placement.h"
#include "playtest/touch/Finger.h"

namespace {

constexpr double kStrokeSeconds = 0.25;
constexpr float kShortestStrokePixels = 4;
// Across the list, the middle first; along it, those that leave the finger most room first.
constexpr float kGripsAcross[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
constexpr float kGripsAlong[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};

Rect OnScreen(const Node& node) {
    return ScreenRectOf(node, node.LocalRect());
}

Rect ViewOf(const ScrollRect& list) {
    return OnScreen(*list.Viewport()).Intersection(Screen::Area());
}

// How many pixels the content should move to centre the node, as far as its ends let it.
Vec2 WayToGo(const ScrollRect& list, const Node& node) {
    const Rect viewport = OnScreen(*list.Viewport());
    const Rect content = OnScreen(*list.Content());
    // The limits keep the content's ends from being pulled inside the viewport. With a viewport of
    // 0 to 100, content of 0 to 300 and a node at 280, the wish is 50 - 280 = -230, cut to 100 -
    // 300 = -200. Content that fits inside the viewport gets 0.
    const Vec2 way = glm::clamp(ViewOf(list).Centre() - HitTest::CentreOf(node),
                                glm::min(viewport.max - content.max, 0.0f), glm::max(viewport.min - content.min, 0.0f));
    return way * Vec2(list.IsHorizontal(), list.IsVertical());
}

std::vector<Vec2> GripPoints(const ScrollRect& list, Vec2 way) {
    const int axis = std::abs(way.x) > std::abs(way.y) ? kAxisX : kAxisY;
    std::vector<Vec2> points;
    for (const float along : kGripsAlong) {
        for (const float across : kGripsAcross) {
            Vec2 fraction(across);
            // Grips near the edge that the content moves away from: a negative way starts at 0.9
            // and has most of the view to cross.
            fraction[axis] = way[axis] > 0 ? along : 1 - along;
            points.push_back(ViewOf(list).PointAt(fraction));
        }
    }
    return points;
}

// Best is a place where the list itself gets the drag. A tile that takes drags passes on those along its list.
std::optional<Vec2> FindGrip(const ScrollRect& list, Vec2 way) {
    std::optional<Vec2> onTile;
    for (const Vec2 point : GripPoints(list, way)) {
        const Ref<Node> dragged = NearestAnswering<DragHandler>(HitTest::Front(point));
        if (dragged.Get() == &list.GetNode())
            return point;
        // Keeps the first tile as a fallback while the search goes on for the list itself. Points
        // where something outside the list would take the drag are passed over.
        if (!onTile && dragged && dragged->IsWithin(list.GetNode()))
            onTile = point;
    }
    return onTile;
}

} // namespace

// A list counts only if the node lies in its content; dragging it would not move a node that
// merely sits elsewhere beneath it.
std::vector<Ref<ScrollRect>> ListsAround(const Node& node) {
    std::vector<Ref<ScrollRect>> lists;
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        if (const auto list = above->Get<ScrollRect>(); list && list->Content() && node.IsWithin(*list->Content()))
            lists.push_back(list);
    return lists;
}

bool IsScrolledOutOfView(const Node& node) {
    const auto hidesNode = [&](const Ref<ScrollRect>& list) {
        return !ViewOf(*list).Contains(HitTest::CentreOf(node));
    };
    return std::ranges::any_of(ListsAround(node), hidesNode);
}

bool StrokeTowards(Player& player, const Node& node) {
    for (const Ref<ScrollRect>& list : ListsAround(node)) {
        const Vec2 way = WayToGo(*list, node);
        // A list already at its end or nearly centred has too little way left, so the next one out
        // gets its turn. The minimum length also keeps normalize below from dividing by zero.
        if (!list->IsRunning() || ViewOf(*list).IsEmpty() || glm::length(way) < kShortestStrokePixels)
            continue;
        if (const std::optional<Vec2> grip = FindGrip(*list, way)) {
            const Vec2 slack = glm::normalize(way) * Input::kDragThreshold * Screen::PixelsPerUnit();
            // Adds the drag threshold, in pixels, to the way. The end stays on the screen, so a
            // long way is covered only in part.
            const Vec2 end = glm::clamp(*grip + way + slack, Screen::Area().min, Screen::Area().max);
            Finger(player).DragAndRest(*grip, end, kStrokeSeconds);
            return true;
        }
    }
    return false;
}
