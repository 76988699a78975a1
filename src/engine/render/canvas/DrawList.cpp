/*
 * Walks the active nodes of the world into a flat list of graphics, sorted from back to front,
 * with the masks and backdrops that they refer to by index. A DrawItem carries the state that a
 * node inherits: Visit passes it on unchanged, while VisitWithSettings alters a copy of its own,
 * so siblings are not affected. Add turns that state into an item. Covers reads the finished list,
 * so it answers for the last gathering.
 */
#include "engine/render/canvas/DrawList.h"

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/canvas/Mask.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>

namespace {

// A lambda and not a function, so that the check of every frame's order is inlined.
constexpr auto IsBehind = [](const DrawItem& a, const DrawItem& b) {
    // The tree order differs for each item and settles ties, so std::sort, which is not stable,
    // still gives one fixed order.
    return std::tie(a.cameraDepth, a.sortingOrder, a.treeOrder) < std::tie(b.cameraDepth, b.sortingOrder, b.treeOrder);
};

bool Sees(Ref<Camera> camera, const Node& node) {
    // The shift is done before the &: a mask of 33 and layer 5 give 33 >> 5 & 1 = 1.
    return (camera ? camera->LayerMask() : Camera::kAllVisibleLayers) >> node.GetLayer() & 1;
}

// The behaviours of one node that bear on how it and the nodes below it are drawn.
struct Settings {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    bool hasRectMask = false;
    bool isBackdrop = false;
    bool isNotInBars = false;

    explicit Settings(const Node& node) {
        for (const auto& behaviour : node.Behaviours()) {
            const DrawRole role = behaviour->NotedRole();
            // Noted even when it is not running, since Enter must then leave out the whole
            // subtree. The settings below count only while they run.
            if (role == DrawRole::Canvas)
                canvas = static_cast<Canvas*>(behaviour.get());
            else if (role == DrawRole::Group && behaviour->IsRunning())
                group = static_cast<CanvasGroup*>(behaviour.get());
            else if (role == DrawRole::Mask && behaviour->IsRunning())
                mask = static_cast<Mask*>(behaviour.get());
            else if (role == DrawRole::RectMask && behaviour->IsRunning())
                hasRectMask = true;
            else if (role == DrawRole::Backdrop && behaviour->IsRunning())
                isBackdrop = true;
            else if (role == DrawRole::NotInBars && behaviour->IsRunning())
                isNotInBars = true;
        }
    }
};

} // namespace

void DrawList::Gather() {
    GatherRoots(nullptr);
}

void DrawList::GatherFor(Camera& camera) {
    GatherRoots(camera);
    // Only the items are filtered. The masks stay, because items refer to them by index.
    std::erase_if(mItems, [this](const DrawItem& item) { return item.camera != mOnlyCamera; });
}

bool DrawList::Covers(const DrawItem& item, Vec2 screenPoint) const {
    if (!item.graphic || !RectContainsScreenPoint(item.graphic->GetNode(), screenPoint, item.camera))
        return false;
    for (int mask = item.mask; mask != DrawMask::kNone; mask = mMasks[mask].outer)
        if (!mMasks[mask].node || !RectContainsScreenPoint(*mMasks[mask].node, screenPoint, item.camera))
            return false;
    return true;
}

void DrawList::GatherRoots(Ref<Camera> only) {
    mOnlyCamera = only;
    mItems.clear();
    mMasks.clear();
    mBackdrops.clear();
    mIsInOrder = true;
    for (const auto& root : World::Roots())
        if (root->IsActiveInTree())
            Visit(*root, {});
    if (!mIsInOrder)
        std::sort(mItems.begin(), mItems.end(), IsBehind);
}

// Inlined, since every graphic of every frame comes this way.
inline void DrawList::Add(Graphic& graphic, const DrawItem& state) {
    // Below a canvas, Enter has already checked the canvas's layer, and the graphic's own does not
    // matter.
    if (!graphic.IsRunning() || (!state.canvas && !Sees(nullptr, graphic.GetNode())))
        return;
    DrawItem& item = mItems.emplace_back(state);
    item.graphic = graphic;
    item.sortingOrder = graphic.SortingOrder().value_or(state.sortingOrder);
    item.treeOrder = static_cast<int>(mItems.size());
    if (!graphic.IsMaskable())
        item.mask = DrawMask::kNone;
    // Items come in the order of the tree, so they are in order while the depths and sorting orders do not fall.
    if (mItems.size() > 1) {
        // Comparing neighbours is enough: at one depth, sorting orders 0, 0, 1 keep the flag,
        // while 0, 1, 0 clear it for good and GatherRoots sorts.
        const DrawItem& before = mItems[mItems.size() - 2];
        mIsInOrder &=
            std::tie(before.cameraDepth, before.sortingOrder) <= std::tie(item.cameraDepth, item.sortingOrder);
    }
}

// Most nodes hold a graphic or nothing, and pass on what they inherit as it is.
void DrawList::Visit(Node& node, const DrawItem& inherited) {
    const std::size_t before = mItems.size();
    for (const auto& behaviour : node.Behaviours()) {
        const DrawRole role = behaviour->NotedRole();
        if (role == DrawRole::Graphic) {
            Add(static_cast<Graphic&>(*behaviour), inherited);
        } else if (role != DrawRole::None) {
            // A setting may come after a graphic on the same node, yet bears on it too. The
            // graphics added so far are withdrawn, and VisitWithSettings adds them again with the
            // settings applied.
            mItems.resize(before);
            return VisitWithSettings(node, inherited);
        }
    }
    VisitChildren(node, inherited);
}

// A leaf that holds one graphic, as most images are, is added here without a call of its own.
void DrawList::VisitChildren(Node& node, const DrawItem& inherited) {
    for (const auto& child : node.Children()) {
        if (!child->IsActiveInTree())
            continue;
        const auto& behaviours = child->Behaviours();
        if (child->Children().empty() && behaviours.size() == 1 && behaviours[0]->NotedRole() == DrawRole::Graphic)
            Add(static_cast<Graphic&>(*behaviours[0]), inherited);
        else
            Visit(*child, inherited);
    }
}

void DrawList::VisitWithSettings(Node& node, DrawItem state) {
    const Settings settings(node);
    if (settings.canvas && !Enter(*settings.canvas, state))
        return;
    if (settings.group) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
        state.alpha *= settings.group->Alpha();
        state.blocksRaycasts &= settings.group->BlocksRaycasts();
    }
    // Comes before the backdrop, so that a node with both marks stays out of the bars, as does a
    // backdrop further down.
    if (settings.isNotInBars) {
        state.isOutOfBars = true;
        state.backdrop = DrawMask::kNone;
    }
    if (settings.isBackdrop && !state.isOutOfBars) {
        mBackdrops.push_back(node);
        state.backdrop = static_cast<int>(mBackdrops.size()) - 1;
    }

    // The node's own graphics are added before its mask, which therefore clips only what is below.
    const std::size_t first = mItems.size();
    for (const auto& behaviour : node.Behaviours())
        if (behaviour->NotedRole() == DrawRole::Graphic)
            Add(static_cast<Graphic&>(*behaviour), state);

    if (settings.mask || settings.hasRectMask) {
        // The first graphic added gives the mask its shape; with none, or with a rectangle mask
        // alone, the shape is null.
        const bool hasShape = settings.mask && mItems.size() > first;
        if (hasShape && !settings.mask->ShowsGraphic())
            mItems[first].alpha = 0;
        mMasks.push_back({node, hasShape ? mItems[first].graphic : nullptr, state.mask});
        state.mask = static_cast<int>(mMasks.size()) - 1;
    }
    VisitChildren(node, state);
}

// Answers whether anything on the canvas is shown.
bool DrawList::Enter(Canvas& canvas, DrawItem& state) const {
    const bool isRoot = !state.canvas;
    if (isRoot) {
        state.camera = canvas.GetCamera();
        // A root canvas whose camera is not running is left out, except when GatherFor asked for
        // that very camera.
        if (state.camera && !state.camera->IsRunning() && state.camera != mOnlyCamera)
            return false;
        state.cameraDepth = state.camera ? state.camera->Depth() : 0;
    }
    // A nested canvas that does not override keeps the order and the mask it inherited.
    if (isRoot || canvas.OverridesSorting()) {
        state.sortingOrder = canvas.SortingOrder();
        state.mask = DrawMask::kNone;
    }
    state.canvas = canvas;
    return canvas.IsRunning() && Sees(state.camera, canvas.GetNode());
}
