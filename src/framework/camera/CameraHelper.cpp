/*
 * Draws what a camera sees into an off-screen target, stamps a watermark on it if there is one,
 * and cuts the wanted region out as a Bitmap. The Snapshoot overloads only fill in a Shot; Take
 * checks its region first and then does the work. AddWaterMark needs no camera and composes two
 * textures in a target of the photo's size.
 */
#include "framework/camera/CameraHelper.h"

#include "engine/core/errors/Failure.h"
#include "engine/render/pictures/RenderTexture.h"

namespace GameFramework {
namespace {

struct Shot {
    IVec2 corner;
    IVec2 size;
    IVec2 targetSize;
    bool isTransparent;
    Texture* waterMark = nullptr;
    Rect waterMarkRect{};
};

// The corner is compared with the difference of the sizes, because the sum of corner and size
// could overflow. A target 100 wide lets a region 40 wide start anywhere from 0 to 60.
void RequireRegionInside(const Shot& shot) {
    for (const int axis : {0, 1})
        if (shot.size[axis] <= 0 || shot.corner[axis] < 0 || shot.targetSize[axis] < shot.size[axis] ||
            shot.corner[axis] > shot.targetSize[axis] - shot.size[axis])
            throw Failure("A picture of {} x {} has no region of {} x {} at ({}, {})", shot.targetSize.x,
                          shot.targetSize.y, shot.size.x, shot.size.y, shot.corner.x, shot.corner.y);
}

// Multiplying by alpha gives what blending over black would: half-transparent white becomes opaque
// mid grey.
void PutOnBlack(Bitmap& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        pixel = pixel.Premultiplied();
        pixel.a = Pixel::kFull;
    }
}

Bitmap Take(Camera& camera, const Shot& shot) {
    RequireRegionInside(shot);
    RenderTexture target(shot.targetSize);
    camera.RenderInto(target);
    if (shot.waterMark)
        target.Draw(shot.waterMark, shot.waterMarkRect);

    // The corner counts from the lower left, but the crop from the top: in a target 100 high, a
    // region 30 high at y 10 starts 60 rows down.
    const IVec2 topLeft(shot.corner.x, shot.targetSize.y - shot.corner.y - shot.size.y);
    Bitmap picture = target.Pixels().Cropped(topLeft, shot.size);
    if (!shot.isTransparent)
        PutOnBlack(picture);
    return picture;
}

} // namespace

Rect CameraHelper::Get2dCameraRealRect(const Camera& _2dCamera) {
    // A size of 5 and an aspect of 2 give (-10, -5) to (10, 5).
    const Vec2 half = _2dCamera.Size() * Vec2(_2dCamera.Aspect(), 1);
    return {-half, half};
}

Bitmap CameraHelper::Snapshoot(Camera& camera, int w, int h, bool isTransparent) {
    return Snapshoot(camera, 0, 0, w, h, w, h, isTransparent);
}

Bitmap CameraHelper::Snapshoot(Camera& camera, int w, int h, Texture& waterMark, const Rect& waterMarkRect,
                               bool isTransparent) {
    return Snapshoot(camera, 0, 0, w, h, w, h, waterMark, waterMarkRect, isTransparent);
}

Bitmap CameraHelper::Snapshoot(Camera& camera, int x, int y, int w, int h, int textureW, int textureH,
                               bool isTransparent) {
    return Take(camera, {{x, y}, {w, h}, {textureW, textureH}, isTransparent});
}

Bitmap CameraHelper::Snapshoot(Camera& camera, int x, int y, int w, int h, int textureW, int textureH,
                               Texture& waterMark, const Rect& waterMarkRect, bool isTransparent) {
    return Take(camera, {{x, y}, {w, h}, {textureW, textureH}, isTransparent, &waterMark, waterMarkRect});
}

Bitmap CameraHelper::AddWaterMark(Texture& photo, Texture& waterMark, const Rect& waterMarkRect) {
    RenderTexture target(photo.Size());
    target.Fill(&photo);
    target.Draw(&waterMark, waterMarkRect);
    return target.Pixels();
}

} // namespace GameFramework
