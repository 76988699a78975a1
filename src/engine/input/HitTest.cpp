/*
 * Answers which nodes a touch would hit, from a draw list gathered at that moment. Each hit query
 * builds its own Touchables, which keeps the items that may take the pointer and puts the front
 * one first. Front and Reaches judge a given point, while PointReaching and Targets search for one
 * by trying fixed spots on an item.
 */
#include "engine/input/HitTest.h"

#include "engine/core/Screen.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "engine/render/canvas/DrawList.h"

#include <algorithm>

namespace {

// Where a graphic is tried along each axis, the middle first.
constexpr float kSpots[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

Rect ScreenBounds(const Node& node, Ref<Camera> camera) {
    const Rect world = node.LocalToWorld().Bounds(node.LocalRect());
    return {WorldToScreen(world.min, camera), WorldToScreen(world.max, camera)};
}

// The graphics that a pointer can hit at this moment, front to back.
class Touchables {
public:
    Touchables() {
        mList.Gather();
        for (const DrawItem& item : mList.Items())
            if (item.blocksRaycasts && item.graphic->IsRaycastTarget() && Raycaster::Admits(item.graphic->GetNode()))
                mItems.push_back(&item);
        // The draw list runs from back to front, but a hit search must meet the front item first.
        std::ranges::reverse(mItems);
    }

    const std::vector<const DrawItem*>& Items() const { return mItems; }

    // A window's quiet bars lie outside the screen, and hide whatever reaches under them.
    bool Covers(const DrawItem& item, Vec2 point) const {
        return Screen::Area().Contains(point) && mList.Covers(item, point);
    }

    Ref<Node> Front(Vec2 point) const {
        for (const DrawItem* item : mItems)
            if (Covers(*item, point))
                return item->graphic->GetNode();
        return nullptr;
    }

    bool Reaches(Vec2 point, const Node& node) const {
        // Only the front-most hit counts: a foreign graphic on top blocks the node even if one of
        // its own lies beneath.
        const Ref<Node> hit = Front(point);
        return hit && hit->IsWithin(node);
    }

    // A point at which nothing lies over the item.
    std::optional<Vec2> FreePointOf(const DrawItem& item) const {
        const Rect shown = ShownBounds(item);
        if (shown.IsEmpty())
            return std::nullopt;
        // Up to 25 spots are tried, beginning at (0.5, 0.5), (0.3, 0.5) and (0.7, 0.5). No result
        // means that none of these is free, not that the item is wholly covered.
        for (const float y : kSpots)
            for (const float x : kSpots)
                if (const Vec2 point = shown.PointAt({x, y}); Front(point).Get() == &item.graphic->GetNode())
                    return point;
        return std::nullopt;
    }

private:
    Rect ShownBounds(const DrawItem& item) const {
        Rect bounds = ScreenBounds(item.graphic->GetNode(), item.camera).Intersection(Screen::Area());
        // Masks nest, so the walk goes outwards from the item's own mask and narrows the box at
        // each one.
        for (int mask = item.mask; mask != DrawMask::kNone; mask = mList.Masks()[mask].outer)
            bounds = bounds.Intersection(ScreenBounds(*mList.Masks()[mask].node, item.camera));
        return bounds;
    }

    DrawList mList;
    // These point into mList's items, so the list must not be gathered again while they are in
    // use.
    std::vector<const DrawItem*> mItems;
};

} // namespace

std::vector<Ref<Node>> HitTest::All(Vec2 point) {
    const Touchables touchables;
    std::vector<Ref<Node>> hits;
    for (const DrawItem* item : touchables.Items())
        if (touchables.Covers(*item, point))
            hits.emplace_back(item->graphic->GetNode());
    return hits;
}

Ref<Node> HitTest::Front(Vec2 point) {
    return Touchables().Front(point);
}

bool HitTest::Reaches(Vec2 point, const Node& node) {
    return Touchables().Reaches(point, node);
}

std::optional<Vec2> HitTest::PointReaching(const Node& node) {
    const Touchables touchables;
    // The centre also counts when a node below this one is hit there. Otherwise the graphics on or
    // below the node are tried from front to back.
    if (const Vec2 centre = CentreOf(node); touchables.Reaches(centre, node))
        return centre;
    for (const DrawItem* item : touchables.Items())
        if (item->graphic->GetNode().IsWithin(node))
            if (const std::optional<Vec2> point = touchables.FreePointOf(*item))
                return point;
    return std::nullopt;
}

std::vector<HitTest::Target> HitTest::Targets() {
    const Touchables touchables;
    std::vector<Target> targets;
    for (const DrawItem* item : touchables.Items()) {
        const Ref<Node> node = NearestAnswering<PressHandler, ClickHandler, DragHandler>(item->graphic->GetNode());
        // A node with several graphics is listed once, at the first one with a free point. A
        // covered graphic adds nothing, so a later one can still stand for the node.
        if (!node || std::ranges::find(targets, node, &Target::node) != targets.end())
            continue;
        if (const std::optional<Vec2> point = touchables.FreePointOf(*item))
            targets.push_back({node, *point});
    }
    return targets;
}

Vec2 HitTest::CentreOf(const Node& node) {
    return ScreenBounds(node, Camera::Of(node)).Centre();
}
