/*
 * Writes a progress value into an image's fill and, for straight fills, moves the handle to the
 * edge of that fill.
 */
#include "framework/widgets/ProgressBar.h"

#include "engine/resources/Attributes.h"

namespace GameFramework {

void ProgressBar::Read(Attributes& in) {
    in.Require("progressImage", progressImage);
    in.Read("progressBarText", progressBarText);
    in.Read("handle", handle);
}

void ProgressBar::SetProgressValue(float value) {
    progressImage->SetFillAmount(value);
    const Image::FillMethod method = progressImage->GetFillMethod();
    if (!handle || (method != Image::FillMethod::Horizontal && method != Image::FillMethod::Vertical))
        return;
    const Image::FillOrigin origin = progressImage->GetFillOrigin();
    const bool isReversed = origin == Image::FillOrigin::Right || origin == Image::FillOrigin::Top;
    const float edge = isReversed ? 1 - GetProgressValue() : GetProgressValue();
    const int axis = method == Image::FillMethod::Horizontal ? 0 : 1;

    Vec2 position = handle->LocalPosition();
    // Counted from the middle of the image, so the handle's local origin has to lie there: at 0.75
    // of an image 200 wide and filled from the left, x becomes 0.25 * 200 = 50.
    position[axis] = (edge - 0.5f) * progressImage->GetNode().Size()[axis];
    handle->SetLocalPosition(position);
}

} // namespace GameFramework
