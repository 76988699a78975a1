#include "engine/render/device/Composer.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/render/graphics/Painter.h"

void Composer::Compose(const DrawList& list, const Rect& viewport, VertexStream& stream) {
    mList = &list;
    mStream = &stream;
    stream.Begin(viewport);
    mUnmasked = {{viewport}};
    mPlacedMasks.assign(list.Masks().size(), std::nullopt);
    mMaskInStencil = DrawMask::kNone;
    mClipInForce = nullptr;
    mFailures.clear();
    LookThrough(nullptr);
    for (const DrawItem& item : list.Items()) {
        try {
            Draw(item);
        } catch (const std::exception& failure) {
            mFailures.emplace_back(failure.what());
        }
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

// Worked out when its first item is drawn, whose camera is the mask's too.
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

void Composer::Draw(const DrawItem& item) {
    Graphic& graphic = *item.graphic;
    if (item.alpha * graphic.Alpha() < kFaintestAlpha)
        return;
    if (item.camera.Id() != mCamera.Id())
        LookThrough(item.camera);
    const PlacedMask& mask = Placed(item.mask);
    const Affine toPixels = mWorldToPixels * graphic.GetNode().LocalToWorld();
    if (toPixels.Bounds(graphic.LocalBounds()).Intersection(mask.inside.scissor).IsEmpty())
        return;

    // What is not masked does not look at the stencil buffer, which can then stay as it is.
    if (mask.stencilMask != DrawMask::kNone)
        SwitchStencilTo(mask.stencilMask);
    if (mClipInForce != &mask.inside) {
        mClipInForce = &mask.inside;
        mStream->SetClip(mask.inside);
    }
    Painter painter(*mStream, toPixels, item.alpha, graphic.GetMaterial().get());
    graphic.Draw(painter);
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
