#pragma once

#include "engine/render/canvas/DrawList.h"
#include "engine/render/device/VertexStream.h"
#include "engine/render/graphics/Painter.h"

#include <optional>

// Turns a draw list into triangles. It leaves out what cannot be seen, under an opaque graphic drawn later as well as
// off screen, and puts the masks into force: upright rectangles by the scissor, all others through the stencil buffer.
class Composer {
public:
    // A graphic that fails to draw is left out, and its failure held until it is reported. Composing again forgets
    // those of the time before, so that a frame composed twice tells of each once.
    void Compose(const DrawList& list, const Rect& viewport, VertexStream& stream);
    // Adds the bar backdrops of what was last composed, in the parts of the window beside the viewport.
    void ComposeBars(const Rect& window);
    void ReportFailures();

private:
    // Any fainter changes no pixel.
    static constexpr float kFaintestAlpha = 0.5f / Pixel::kFull;

    // Hiding a smaller share saves less filling than the draw calls of cutting cost.
    static constexpr float kLeastCoverShare = 0.02f;
    static constexpr float kLeastHiddenShareToCut = 0.05f;
    // Or this much of the item itself.
    static constexpr float kLeastHiddenShareOfItemToCut = 0.5f;

    // How an item is drawn, worked out from the last item to the first.
    struct Plan {
        Affine toPixels;
        // In pixels of the target, within its clip; empty when nothing of it is seen.
        Rect bounds;
        bool isHidden = false;
        // Beneath this, in whole pixels, it is hidden; an item that would show only around it is drawn there alone.
        std::optional<Rect> hiddenBeneath;
    };

    // A mask of the list, together with those around it.
    struct PlacedMask {
        Clip inside;
        // The innermost of them that needs the stencil buffer.
        int stencilMask = DrawMask::kNone;
    };

    void PlanFromTheTop();
    void PlanFor(const DrawItem& item, Plan& plan);
    void PlanUnderCovers(Graphic& graphic, Plan& plan);
    void NoteCover(const DrawItem& item, const Plan& plan);
    void LookThrough(Ref<Camera> camera);
    const PlacedMask& Placed(int mask) { return mask == DrawMask::kNone ? mUnmasked : PlacedInside(mask); }
    const PlacedMask& PlacedInside(int mask);
    void Draw(const DrawItem& item, const Plan& plan);
    // The mask was placed when the item was planned, so it holds whatever camera is in force.
    void DrawApart(const DrawItem& item, const Plan& plan, const PlacedMask& mask);
    // Makes the clip the stream's, unless it is already.
    void KeepClip(const Clip& clip);
    void DrawInClip(const DrawItem& item, const Plan& plan, const Clip& clip);
    void DrawAround(const DrawItem& item, const Plan& plan, const Clip& inside);
    void SwitchStencilTo(int mask);
    int StencilMaskAround(int mask) { return Placed(mList->Masks()[mask].outer).stencilMask; }
    void EnterMask(int mask);
    void LeaveMask(int mask);
    void ComposeBackdrop(int backdrop, const Rect& window);
    void ComposeBarPart(int backdrop, const Rect& part, const Affine& mirror);
    void DrawInBar(const DrawItem& item, const Rect& part, const Affine& mirror);
    void FadeMirror(const Rect& part, float clearAt, float wholeAt);
    void ComposeShades(const Rect& window);
    void DrawStretched(const DrawItem& item, const Rect& bar, const Affine& across);

    const DrawList* mList = nullptr;
    VertexStream* mStream = nullptr;
    Ref<Camera> mCamera;
    Affine mWorldToPixels;
    PlacedMask mUnmasked;
    std::vector<std::optional<PlacedMask>> mPlacedMasks;
    int mMaskInStencil = DrawMask::kNone;
    // What the stream clips to now, when a drawn item has set it: most items share it with the one before.
    const Clip* mClipInForce = nullptr;
    // Paints one item after another into the stream, so that what the last worked out is there for the next.
    std::optional<Painter> mPainter;
    std::vector<std::string> mFailures;
    std::vector<Plan> mPlans;
    // What is hidden is drawn here and thrown away, so that the pictures that it shows are found in the same order
    // as if it were seen: they are read and placed on their sheets alike, and are ready when it comes out again.
    VertexStream mUnseen;
    // In whole pixels, what the opaque graphics drawn after the item being planned hide.
    std::vector<Rect> mCovers;
};
