#include "playtest/audit/Audit.h"

#include "engine/core/Screen.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "engine/render/canvas/DrawList.h"
#include "engine/ui/ScrollRect.h"
#include "hub/common/Tips.h"
#include "playtest/audit/Room.h"
#include "playtest/nodes/Placement.h"
#include "playtest/touch/Scrolling.h"

#include <fmt/core.h>

namespace {

constexpr float kSmallestButtonUnits = 88;
// Where a button is tried along each axis. Its rim may lie under a neighbour's.
constexpr float kSpots[] = {0.5f, 0.15f, 0.85f};

// A node that takes presses, and the bounds of all the graphics that catch them for it.
struct TouchArea {
    Ref<Node> button;
    Rect bounds;
};

Rect BoundsOf(const DrawItem& item) {
    const Node& node = item.graphic->GetNode();
    return ScreenRectOf(node, node.LocalRect());
}

// A toast lets touches through, yet while it shows, what lies under it cannot be read or found.
bool IsToast(const DrawItem& item) {
    for (Ref<Node> node = item.graphic->GetNode(); node; node = node->Parent())
        if (node->Get<Tips>())
            return true;
    return false;
}

Ref<Node> ButtonOf(const DrawItem& item) {
    return NearestAnswering<PressHandler>(item.graphic->GetNode());
}

// What catches touches, and toasts, from the front back to the first graphic that fills the screen, such as a dialog's
// shade.
class FrontScreen {
public:
    FrontScreen() {
        mShown.Gather();
        for (auto item = mShown.Items().rbegin(); item != mShown.Items().rend(); ++item) {
            const bool catchesTouches =
                item->blocksRaycasts && item->graphic->IsRaycastTarget() && Raycaster::Admits(item->graphic->GetNode());
            if (!catchesTouches && !IsToast(*item))
                continue;
            if (Encloses(BoundsOf(*item), Screen::Area()))
                break;
            mItems.push_back(&*item);
        }
    }

    std::vector<TouchArea> Buttons() const {
        std::vector<TouchArea> areas;
        for (const DrawItem* item : mItems) {
            const Ref<Node> button = ButtonOf(*item);
            if (const auto known = std::ranges::find(areas, button, &TouchArea::button); known != areas.end())
                known->bounds = known->bounds.Union(BoundsOf(*item));
            else if (button)
                areas.push_back({button, BoundsOf(*item)});
        }
        return areas;
    }

    // What takes a touch away from the button at that point, if anything.
    Ref<Node> CoverAt(Vec2 point, const Node& button) const {
        const auto isHit = [&](const DrawItem* item) { return mShown.Covers(*item, point); };
        const auto isOwnHit = [&](const DrawItem* item) { return isHit(item) && ButtonOf(*item).Get() == &button; };
        if (std::ranges::none_of(mItems, isOwnHit))
            return nullptr;
        Node& front = (*std::ranges::find_if(mItems, isHit))->graphic->GetNode();
        return front.IsWithin(button) ? nullptr : Ref<Node>(front);
    }

private:
    DrawList mShown;
    std::vector<const DrawItem*> mItems;
};

bool CanScrollOutFromUnder(const Node& button, const Node& cover) {
    const auto leavesCover = [&](const Ref<ScrollRect>& list) { return !cover.IsWithin(*list->Content()); };
    return std::ranges::any_of(ListsAround(button), leavesCover);
}

Ref<Node> CoverOfPatch(const Rect& patch, const Node& button, const FrontScreen& screen) {
    for (const float y : kSpots)
        for (const float x : kSpots)
            if (const Ref<Node> cover = screen.CoverAt(patch.PointAt({x, y}), button))
                if (!CanScrollOutFromUnder(button, *cover))
                    return cover;
    return nullptr;
}

// Something as large as a building may be partly hidden, as long as a patch of a button's size is free.
Ref<Node> CoverOf(const TouchArea& area, const FrontScreen& screen) {
    const Vec2 size = glm::min(area.bounds.Size(), kSmallestButtonUnits * Screen::PixelsPerUnit());
    const Rect corners{area.bounds.min, area.bounds.max - size};
    Ref<Node> cover;
    for (const float y : kSpots)
        for (const float x : kSpots)
            if (cover = CoverOfPatch(Rect::At(corners.PointAt({x, y}), size), *area.button, screen); !cover)
                return nullptr;
    return cover;
}

} // namespace

Faults AuditButtons() {
    const FrontScreen screen;
    Faults faults;
    for (const TouchArea& area : screen.Buttons()) {
        const std::string path = area.button->Path();
        if (const Vec2 size = glm::round(UnitsOf(area.bounds)); std::min(size.x, size.y) < kSmallestButtonUnits)
            faults.push_back(fmt::format("{} is too small to press at {}x{} units", path, size.x, size.y));
        if (!IsPutAway(*area.button) && !Encloses(RoomFor(*area.button), area.bounds))
            faults.push_back(fmt::format("{} is off the screen", path));
        if (const Ref<Node> cover = CoverOf(area, screen))
            faults.push_back(fmt::format("{} is covered by {}", path, cover->Path()));
    }
    return faults;
}
