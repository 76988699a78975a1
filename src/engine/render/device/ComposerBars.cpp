#include "engine/render/device/Composer.h"

#include "engine/render/Renderer.h"
#include "engine/render/canvas/BarBackdrop.h"
#include "engine/render/graphics/Painter.h"

#include <algorithm>

namespace {

// Darker than the game and a little violet, as the plain bars were, so that the game itself stands out.
constexpr Color kBarShade{0.44f, 0.4f, 0.52f};
// A shade lets the game be seen through it; what hides the game is the game's own and stays in the column.
constexpr float kShadeAtMost = 0.95f;

// Where a mirrored backdrop fades into the bar's plain colour, as shares of the game's width from the mirror's edge.
// Next to the game the mirror carries the room or the meadow on; further out it would show the middle of the game
// again, the tree, the house or the dress on its stand, plainly repeated.
constexpr float kMirrorClearFor = 0.06f;
constexpr float kMirrorGoneAt = 0.33f;

Affine MirroredAbout(float x) {
    return {{-1, 0}, {0, 1}, {2 * x, 0}};
}

Rect Between(float left, float right, const Rect& window) {
    return {{std::round(left), window.min.y}, {std::round(right), window.max.y}};
}

} // namespace

// The backdrops in the order in which their first graphics are drawn, so that one on a panel covers the scene's.
void Composer::ComposeBars(const Rect& window) {
    if (window.Width() <= mStream->Viewport().Width())
        return;
    std::vector<bool> isComposed(mList->Backdrops().size());
    for (const DrawItem& item : mList->Items())
        if (item.backdrop != DrawMask::kNone && !isComposed[item.backdrop]) {
            isComposed[item.backdrop] = true;
            LookThrough(item.camera);
            ComposeBackdrop(item.backdrop, window);
        }
    ComposeShades(window);
}

// A shade that dims the whole game for a dialog dims the bars too, or they would be brighter than the game behind it.
// It is stretched across the window, as it has nothing to show but its colour.
void Composer::ComposeShades(const Rect& window) {
    const Rect& game = mStream->Viewport();
    const float stretch = window.Width() / game.Width();
    const float middle = (game.min.x + game.max.x) / 2;
    const Affine across{{stretch, 0}, {0, 1}, {middle * (1 - stretch), 0}};
    for (const DrawItem& item : mList->Items()) {
        Graphic& graphic = *item.graphic;
        const float opacity = item.alpha * graphic.Alpha();
        if (item.backdrop != DrawMask::kNone || !item.blocksRaycasts || !graphic.IsRaycastTarget() ||
            opacity < kFaintestAlpha || opacity > kShadeAtMost)
            continue;
        const Rect covered = (mWorldToPixels * graphic.GetNode().LocalToWorld()).Bounds(graphic.LocalBounds());
        if (covered.min.x > game.min.x || covered.max.x < game.max.x || covered.min.y > game.min.y ||
            covered.max.y < game.max.y)
            continue;
        for (const Rect& bar : {Between(window.min.x, game.min.x, window), Between(game.max.x, window.max.x, window)})
            DrawStretched(item, bar, across);
    }
}

void Composer::DrawStretched(const DrawItem& item, const Rect& bar, const Affine& across) {
    if (bar.Width() <= 0)
        return;
    mClipInForce = nullptr;
    mStream->SetClip({bar});
    if (item.camera.Id() != mCamera.Id())
        LookThrough(item.camera);
    Graphic& graphic = *item.graphic;
    Painter painter(*mStream, across * mWorldToPixels * graphic.GetNode().LocalToWorld(), item.alpha,
                    graphic.GetMaterial().get());
    try {
        graphic.Draw(painter);
    } catch (const std::exception& failure) {
        mFailures.emplace_back(failure.what());
    }
}

// Where the backdrop's node reaches past the game, it is shown as it is; beyond the node's edge, or the game's where
// the node ends within the game, it is mirrored about that edge, so that it carries on without a seam.
void Composer::ComposeBackdrop(int backdrop, const Rect& window) {
    const Node& node = *mList->Backdrops()[backdrop];
    const Rect reach = (mWorldToPixels * node.LocalToWorld()).Bounds(node.LocalRect());
    const Rect& game = mStream->Viewport();
    const float left = std::clamp(reach.min.x, window.min.x, game.min.x);
    const float right = std::clamp(reach.max.x, game.max.x, window.max.x);
    ComposeBarPart(backdrop, Between(window.min.x, left, window), MirroredAbout(left));
    ComposeBarPart(backdrop, Between(left, game.min.x, window), {});
    ComposeBarPart(backdrop, Between(game.max.x, right, window), {});
    ComposeBarPart(backdrop, Between(right, window.max.x, window), MirroredAbout(right));
    if (const Ref<BarBackdrop> marking = node.Get<BarBackdrop>();
        marking && marking->mirror == BarBackdrop::Mirror::Whole)
        return;
    const float clearFor = kMirrorClearFor * game.Width();
    const float goneAt = kMirrorGoneAt * game.Width();
    FadeMirror(Between(window.min.x, left, window), left - clearFor, left - goneAt);
    FadeMirror(Between(right, window.max.x, window), right + clearFor, right + goneAt);
}

// Lays the bar's plain colour over the mirrored part: none of it up to the one line, all of it from the other on.
void Composer::FadeMirror(const Rect& part, float clearAt, float wholeAt) {
    if (part.Width() <= 0)
        return;
    mClipInForce = nullptr;
    mStream->SetClip({part});
    Painter painter(*mStream, {}, 1, nullptr);
    const Color whole = Renderer::kBarColor;
    const Color clear = whole.WithAlpha(0);
    const std::array<PaintVertex, 4> ramp{{{{clearAt, part.min.y}, {0, 0}, clear},
                                           {{clearAt, part.max.y}, {0, 0}, clear},
                                           {{wholeAt, part.min.y}, {0, 0}, whole},
                                           {{wholeAt, part.max.y}, {0, 0}, whole}}};
    constexpr std::array<std::uint16_t, 6> kTwoTriangles{0, 1, 2, 1, 3, 2};
    painter.DrawTriangles(nullptr, ramp, kTwoTriangles);
    // Beyond the ramp, out to the window's edge on whichever side that is.
    const float outer = wholeAt < clearAt ? part.min.x : part.max.x;
    painter.FillRect({{std::min(wholeAt, outer), part.min.y}, {std::max(wholeAt, outer), part.max.y}}, whole);
}

void Composer::ComposeBarPart(int backdrop, const Rect& part, const Affine& mirror) {
    if (part.Width() <= 0)
        return;
    mClipInForce = nullptr;
    mStream->SetClip({part});
    for (const DrawItem& item : mList->Items()) {
        if (item.backdrop != backdrop)
            continue;
        try {
            DrawInBar(item, part, mirror);
        } catch (const std::exception& failure) {
            mFailures.emplace_back(failure.what());
        }
    }
}

// Nothing that a finger could touch: in the bars it would not answer.
void Composer::DrawInBar(const DrawItem& item, const Rect& part, const Affine& mirror) {
    Graphic& graphic = *item.graphic;
    if (item.alpha * graphic.Alpha() < kFaintestAlpha || (item.blocksRaycasts && graphic.IsRaycastTarget()))
        return;
    if (item.camera.Id() != mCamera.Id())
        LookThrough(item.camera);
    const Affine toPixels = mirror * mWorldToPixels * graphic.GetNode().LocalToWorld();
    if (toPixels.Bounds(graphic.LocalBounds()).Intersection(part).IsEmpty())
        return;
    Painter painter(*mStream, toPixels, item.alpha, graphic.GetMaterial().get());
    painter.SetSoftAndShaded(kBarShade);
    graphic.Draw(painter);
}
