#include "engine/render/device/Composer.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/graphics/Painter.h"

#include <algorithm>

namespace {

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The pixels whose centres lie inside.
Rect WholePixelsInside(const Rect& rect) {
    return {glm::ceil(rect.min), glm::floor(rect.max)};
}

// Below, above, left and right of the hole, whose pieces may be empty.
std::array<Rect, 4> AroundHole(const Rect& whole, const Rect& hole) {
    const float bottom = std::max(whole.min.y, hole.min.y);
    const float top = std::min(whole.max.y, hole.max.y);
    return {Rect{whole.min, {whole.max.x, hole.min.y}}, Rect{{whole.min.x, hole.max.y}, whole.max},
            Rect{{whole.min.x, bottom}, {hole.min.x, top}}, Rect{{hole.max.x, bottom}, {whole.max.x, top}}};
}

} // namespace

void Composer::Compose(const DrawList& list, const Rect& viewport, VertexStream& stream) {
    mList = &list;
    mStream = &stream;
    stream.Begin(viewport);
    mPainter.emplace(stream, Affine(), 1, nullptr);
    mUnmasked = {{viewport}};
    mPlacedMasks.assign(list.Masks().size(), std::nullopt);
    mMaskInStencil = DrawMask::kNone;
    mClipInForce = nullptr;
    mFailures.clear();
    PlanFromTheTop();
    LookThrough(nullptr);
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        try {
            Draw(list.Items()[i], mPlans[i]);
        } catch (const std::exception& failure) {
            mFailures.emplace_back(failure.what());
        }
    }
}

// The software renderer fills every pixel of every graphic, and a dialog's frame hides most of the scene beneath it,
// so what an opaque graphic will cover is left out. Pixels under it are painted over with its own colour whatever was
// there, so the picture is the same.
void Composer::PlanFromTheTop() {
    mPlans.resize(mList->Items().size());
    mCovers.clear();
    mUnseen.Begin(mStream->Viewport());
    LookThrough(nullptr);
    for (std::size_t i = mList->Items().size(); i-- > 0;) {
        // What fails here fails again when drawn, and is told of then.
        try {
            const DrawItem& item = mList->Items()[i];
            Plan& plan = mPlans[i];
            PlanFor(item, plan);
            // What the plan alone tells comes first: in a crowd most are turned.
            if (plan.toPixels.xAxis.y == 0 && plan.toPixels.yAxis.x == 0 && !plan.isHidden && !plan.bounds.IsEmpty())
                NoteCover(item, plan);
        } catch (const std::exception&) {
            mPlans[i] = {};
        }
    }
}

// Inlined and written in place, since every item of every frame comes this way.
inline void Composer::PlanFor(const DrawItem& item, Plan& plan) {
    Graphic& graphic = *item.graphic;
    plan.isHidden = false;
    plan.hiddenBeneath.reset();
    if (item.alpha * graphic.Alpha() < kFaintestAlpha) {
        plan.bounds = {};
        return;
    }
    if (item.camera.Id() != mCamera.Id())
        LookThrough(item.camera);
    const Rect& scissor = Placed(item.mask).inside.scissor;
    plan.toPixels = mWorldToPixels * graphic.GetNode().LocalToWorld();
    plan.bounds = plan.toPixels.Bounds(graphic.LocalBounds()).Intersection(scissor);
    // Above most items nothing is opaque enough to hide them.
    if (!plan.bounds.IsEmpty() && !mCovers.empty())
        PlanUnderCovers(graphic, plan);
}

void Composer::PlanUnderCovers(Graphic& graphic, Plan& plan) {
    const Rect* mostHiding = nullptr;
    float mostHidden = 0;
    for (const Rect& cover : mCovers) {
        if (IsWithin(plan.bounds, cover)) {
            plan.isHidden = true;
            return;
        }
        if (const float hidden = AreaOf(plan.bounds.Intersection(cover)); hidden > mostHidden) {
            mostHidden = hidden;
            mostHiding = &cover;
        }
    }
    // A large graphic is cut when a cover hides much of the screen in it, as a dialog's frame hides the shade and the
    // scene's backdrop. A picture is, opaque or not, as what is cut is blended (see DrawAround), which costs the
    // renderer about as much for each pixel; an opaque plain colour, which reads no picture, is left whole. A small
    // graphic that is hidden for the most part, as a doll's layers are under a dialog's frame, is cut too: its pieces
    // share their clips with all else beneath that cover, so the cut costs few draw calls.
    const float viewportArea = AreaOf(mStream->Viewport());
    const bool isLargeAndMuchHidden = mostHidden >= kLeastHiddenShareToCut * viewportArea &&
                                      (graphic.OpaqueBounds().IsEmpty() || !graphic.IsPlainColour());
    const bool isSmallAndMostlyHidden =
        mostHidden >= kLeastHiddenShareOfItemToCut * AreaOf(plan.bounds) &&
        AreaOf(plan.toPixels.Bounds(graphic.LocalBounds())) <= Painter::kLeastOpaqueShareOfScreen * viewportArea;
    if (isLargeAndMuchHidden || isSmallAndMostlyHidden)
        plan.hiddenBeneath = *mostHiding;
}

// Only what the stencil buffer leaves alone, and what is drawn upright, is simple enough to hide what lies beneath. It
// is asked only for a plan that is upright, seen and not hidden.
void Composer::NoteCover(const DrawItem& item, const Plan& plan) {
    if (item.alpha < 1)
        return;
    Graphic& graphic = *item.graphic;
    const PlacedMask& mask = Placed(item.mask);
    if (graphic.Alpha() < 1 || graphic.GetMaterial() || mask.stencilMask != DrawMask::kNone)
        return;
    const Rect opaque = graphic.OpaqueBounds();
    if (opaque.IsEmpty())
        return;
    const Rect cover = WholePixelsInside(plan.toPixels.Bounds(opaque).Intersection(mask.inside.scissor));
    if (AreaOf(cover) >= kLeastCoverShare * AreaOf(mStream->Viewport())) {
        mCovers.push_back(cover);
    }
}

void Composer::ReportFailures() {
    for (const std::string& failure : mFailures)
        Log::Write(LogLevel::Failure, failure);
    mFailures.clear();
}

void Composer::LookThrough(Ref<Camera> camera) {
    mCamera = camera;
    const Rect view = Camera::ViewOf(camera);
    const float scale = mStream->Viewport().Height() / view.Height();
    mWorldToPixels = Affine::From(mStream->Viewport().Centre() - view.Centre() * scale, 0, Vec2(scale));
}

// Worked out when its first item is planned, whose camera is the mask's too: drawing takes it as it was placed then.
const Composer::PlacedMask& Composer::PlacedInside(int mask) {
    if (mPlacedMasks[mask])
        return *mPlacedMasks[mask];

    const DrawMask& source = mList->Masks()[mask];
    const Affine toPixels = mWorldToPixels * source.node->LocalToWorld();
    const Rect local = source.shape ? source.shape->LocalBounds() : source.node->LocalRect();
    const Rect bounds = local.IsEmpty() ? Rect{} : toPixels.Bounds(local);
    PlacedMask placed = Placed(source.outer);
    placed.inside.scissor = placed.inside.scissor.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
    if (source.shape || toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0) {
        ++placed.inside.maskDepth;
        placed.stencilMask = mask;
    }
    return mPlacedMasks[mask].emplace(placed);
}

// Inlined, since every item of every frame comes this way. Most are seen whole, in the camera of the one before and
// outside the stencil's masks; the rest are drawn apart.
inline void Composer::Draw(const DrawItem& item, const Plan& plan) {
    if (plan.bounds.IsEmpty())
        return;
    const PlacedMask& mask = Placed(item.mask);
    if (plan.isHidden || plan.hiddenBeneath || mask.stencilMask != DrawMask::kNone || item.camera.Id() != mCamera.Id())
        return DrawApart(item, plan, mask);
    DrawInClip(item, plan, mask.inside);
}

void Composer::DrawApart(const DrawItem& item, const Plan& plan, const PlacedMask& mask) {
    if (plan.isHidden) {
        Painter painter(mUnseen, plan.toPixels, item.alpha, item.graphic->GetMaterial().get());
        return item.graphic->Draw(painter);
    }
    if (item.camera.Id() != mCamera.Id())
        LookThrough(item.camera);
    // What is not masked does not look at the stencil buffer, which can then stay as it is.
    if (mask.stencilMask != DrawMask::kNone)
        SwitchStencilTo(mask.stencilMask);
    if (plan.hiddenBeneath)
        return DrawAround(item, plan, mask.inside);
    DrawInClip(item, plan, mask.inside);
}

inline void Composer::KeepClip(const Clip& clip) {
    if (mClipInForce != &clip) {
        mClipInForce = &clip;
        mStream->SetClip(clip);
    }
}

inline void Composer::DrawInClip(const DrawItem& item, const Plan& plan, const Clip& clip) {
    KeepClip(clip);
    Graphic& graphic = *item.graphic;
    mPainter->Restart(plan.toPixels, item.alpha, graphic.GetMaterial().get());
    graphic.Draw(*mPainter);
}

// The same triangles each time, cut by the scissor alone, so that every pixel comes out as it would have. An opaque
// picture is blended here: drawn whole it would not be, which gives the same pixels, but the renderer's own way of
// filling it unblended rounds differently once it is scissored. A plain colour, as a dialog's shade, upright and with
// no material, is cut in its triangles instead, into rectangles whose edges lie where its own did or on whole pixels:
// it comes out the same in any such triangles, and it is drawn once, with its four pieces in one draw call.
void Composer::DrawAround(const DrawItem& item, const Plan& plan, const Clip& inside) {
    Graphic& graphic = *item.graphic;
    // The pieces are of the whole clip, not of this item alone, so that all that a cover cuts is drawn in the same
    // four clips, and the batches of each join.
    const std::array<Rect, 4> pieces = AroundHole(inside.scissor, *plan.hiddenBeneath);
    if (graphic.IsPlainColour() && !graphic.GetMaterial() && plan.toPixels.xAxis.y == 0 && plan.toPixels.yAxis.x == 0) {
        KeepClip(inside);
        Painter painter(*mStream, plan.toPixels, item.alpha, nullptr);
        painter.BlendEverything();
        painter.CutPlainColourTo(pieces);
        return graphic.Draw(painter);
    }
    const Rect shown = inside.scissor.Intersection({glm::floor(plan.bounds.min), glm::ceil(plan.bounds.max)});
    mClipInForce = nullptr;
    for (const Rect& piece : pieces) {
        if (piece.IsEmpty() || piece.Intersection(shown).IsEmpty())
            continue;
        mStream->SetClip({piece, inside.maskDepth, inside.action});
        Painter painter(*mStream, plan.toPixels, item.alpha, graphic.GetMaterial().get());
        painter.BlendEverything();
        graphic.Draw(painter);
    }
}

// Leaves masks up to the one that both lie in, then enters the rest from the outside in.
void Composer::SwitchStencilTo(int mask) {
    while (mMaskInStencil != mask) {
        if (Placed(mMaskInStencil).inside.maskDepth >= Placed(mask).inside.maskDepth) {
            LeaveMask(mMaskInStencil);
        } else {
            SwitchStencilTo(StencilMaskAround(mask));
            EnterMask(mask);
        }
    }
}

void Composer::EnterMask(int mask) {
    const DrawMask& source = mList->Masks()[mask];
    const Clip& inside = Placed(mask).inside;
    mMaskInStencil = mask;
    mClipInForce = nullptr;
    mStream->SetClip({inside.scissor, inside.maskDepth - 1, Clip::Action::EnterMask});
    Painter painter(*mStream, mWorldToPixels * source.node->LocalToWorld(), 1, nullptr);
    if (source.shape)
        source.shape->Draw(painter);
    else
        painter.FillRect(source.node->LocalRect(), Color::White());
}

void Composer::LeaveMask(int mask) {
    const Clip& inside = Placed(mask).inside;
    mMaskInStencil = StencilMaskAround(mask);
    mClipInForce = nullptr;
    mStream->SetClip({inside.scissor, inside.maskDepth, Clip::Action::LeaveMask});
    Painter(*mStream, {}, 1, nullptr).FillRect(inside.scissor, Color::White());
}
