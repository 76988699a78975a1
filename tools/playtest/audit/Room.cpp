/*
 * Measures rectangles against the screen, with a unit of slack for rounding. IsPutAway climbs a
 * node's ancestors and holds each wide one against RoomFor, so a drawer that a list around it
 * could still scroll into view is not put away.
 */
#include "playtest/audit/Room.h"

#include "engine/core/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "playtest/nodes/Placement.h"
#include "playtest/touch/Scrolling.h"

#include <limits>

namespace {

constexpr float kSlackUnits = 1;
constexpr float kEndless = std::numeric_limits<float>::max();

Rect Grown(const Rect& rect, float units) {
    const float pixels = units * Screen::PixelsPerUnit();
    return {rect.min - pixels, rect.max + pixels};
}

} // namespace

Vec2 UnitsOf(const Rect& rect) {
    return rect.Size() / Screen::PixelsPerUnit();
}

bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect generous = Grown(outer, kSlackUnits);
    return generous.Contains(inner.min) && generous.Contains(inner.max);
}

bool IsPutAway(const Node& node) {
    const Ref<Node> parent = node.Parent();
    if (!parent)
        return false;
    const Rect bounds = ScreenRectOf(*parent, parent->LocalRect());
    const bool isDrawer = UnitsOf(bounds).x + kSlackUnits >= Screen::kSmallestCanvas.x;
    return (isDrawer && !Grown(bounds, -kSlackUnits).Overlaps(RoomFor(*parent))) || IsPutAway(*parent);
}

Rect RoomFor(const Node& node) {
    Rect room = Screen::Area();
    for (const Ref<ScrollRect>& list : ListsAround(node)) {
        const Vec2 reach = Vec2(list->IsHorizontal(), list->IsVertical()) * kEndless;
        // A list that scrolls only vertically has the reach (0, max), so the union is endless in
        // y, while x gains no more than the point 0.
        room = room.Union({-reach, reach});
    }
    return room;
}
