#pragma once

#include "diy/canvas/RawImageCanvas.h"

#include <span>

class RawImageDecoration;

// Shows the painted picture while it is decorated. The stickers are nodes of their own until the picture is finished;
// only then are they stamped into the layer.
class RawImageDecorateCanvas : public RawImageCanvas {
public:
    // One stamp of the brush's own picture. Like PaintDecoration, it always answers true.
    bool Paint(Vec2 uv);
    // Later stickers cover earlier ones. At a brush scale of 1 each is as large as it would be shown on the unscaled
    // picture.
    bool PaintDecoration(std::span<const Ref<RawImageDecoration>> rawImageDecorationList);

    void RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixel);
};
