#pragma once

#include "engine/render/canvas/Camera.h"
#include "engine/render/pictures/Texture.h"

namespace GameFramework {

// Takes pictures of what a camera sees, and stamps watermarks on pictures. A watermark's rectangle is in pixels from
// the top left. A picture that is not transparent shows black where nothing was drawn. A size without pixels is a
// Failure.
class CameraHelper {
public:
    // The size of the camera's view in the world, centred on the origin.
    static Rect Get2dCameraRealRect(const Camera& _2dCamera);

    static Bitmap Snapshoot(Camera& camera, int w, int h, bool isTransparent);
    static Bitmap Snapshoot(Camera& camera, int w, int h, Texture& waterMark, const Rect& waterMarkRect,
                            bool isTransparent);
    // The view is drawn at the texture size, and the region is cut from it, counting from the lower left. A region that
    // reaches outside is a Failure.
    static Bitmap Snapshoot(Camera& camera, int x, int y, int w, int h, int textureW, int textureH, bool isTransparent);
    static Bitmap Snapshoot(Camera& camera, int x, int y, int w, int h, int textureW, int textureH, Texture& waterMark,
                            const Rect& waterMarkRect, bool isTransparent);

    static Bitmap AddWaterMark(Texture& photo, Texture& waterMark, const Rect& waterMarkRect);
};

} // namespace GameFramework
