#pragma once

#include "engine/render/canvas/DrawList.h"
#include "engine/render/device/VertexStream.h"

// Turns a draw list into triangles. It leaves out what cannot be seen and puts the masks into force: upright
// rectangles by the scissor, all others through the stencil buffer.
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

    // A mask of the list, together with those around it.
    struct PlacedMask {
        Clip inside;
        // The innermost of them that needs the stencil buffer.
        int stencilMask = DrawMask::kNone;
    };

    void LookThrough(Ref<Camera> camera);
    const PlacedMask& Placed(int mask) { return mask == DrawMask::kNone ? mUnmasked : PlacedInside(mask); }
    const PlacedMask& PlacedInside(int mask);
    void Draw(const DrawItem& item);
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
    std::vector<std::string> mFailures;
};
