/*
 * Answers questions about animators, fits a picture to the camera's view, converts colours and
 * parses vectors, with no state kept between calls. The two colour conversions mirror each other:
 * both divide the hue circle into sectors of 60 degrees and take the other channels from
 * saturation and value.
 */
#include "framework/utils/GameUtils.h"

#include "engine/animation/Animator.h"
#include "engine/core/errors/Failure.h"
#include "engine/render/canvas/Camera.h"
#include "engine/render/graphics/Image.h"
#include "engine/resources/Values.h"

#include <algorithm>

namespace GameFramework {

namespace {

constexpr float kSectorDegrees = 60;

} // namespace

float GameUtils::GetClipLength(Ref<Animator> animator, std::string_view clip) {
    return animator ? animator->ClipLength(clip) : 0;
}

bool GameUtils::IsPlaying(Ref<Animator> animator, std::string_view name, int layerIndex) {
    return animator && (animator->CurrentState(layerIndex).name == name ||
                        (animator->IsInTransition(layerIndex) && animator->NextState(layerIndex).name == name));
}

void GameUtils::AdaptSpriteRender(Image& spriteRenderer, Camera& camera, Fit mode) {
    Node& node = spriteRenderer.GetNode();
    const Rect bounds = node.LocalToWorld().Bounds(node.LocalRect());
    // An empty size would be a divisor below.
    if (bounds.IsEmpty())
        return;
    // A view of 20 by 10 over bounds of 10 by 10 gives the factor (2, 1): Fill doubles the width
    // alone, Height changes nothing and Width doubles both sides.
    const Vec2 factor = Camera::ViewOf(camera).Size() / bounds.Size();
    switch (mode) {
    case Fit::Fill: node.SetScale(node.Scale() * factor); break;
    case Fit::Height: node.SetScale(node.Scale() * factor.y); break;
    case Fit::Width: node.SetScale(node.Scale() * factor.x); break;
    case Fit::None: break;
    }
}

Vec3 GameUtils::RGBConvertToHSV(float R, float G, float B) {
    const auto [min, max] = std::minmax({R, G, B});
    const float saturation = max == 0 ? 0 : 1 - min / max;
    if (max == min)
        return {0, saturation, max};
    const float slope = kSectorDegrees / (max - min);
    // Red 1, green 0 and blue 0.5 give a slope of 60 and a hue of -30, which the added 360 turns
    // into 330.
    if (R == max)
        return {(G - B) * slope + (G < B ? 360 : 0), saturation, max};
    return {G == max ? (B - R) * slope + 120 : (R - G) * slope + 240, saturation, max};
}

Vec3 GameUtils::HSVConvertToRGB(float H, float S, float V) {
    if (S == 0)
        return Vec3(V);
    const float sector = std::trunc(H / kSectorDegrees);
    // Put as a negation so that a hue that is not a number also ends here instead of indexing the
    // table.
    if (!(sector >= 0 && sector < 6))
        return Vec3(0);
    const float f = H / kSectorDegrees - sector;
    const float p = V * (1 - S);
    const float q = V * (1 - S * f);
    const float t = V * (1 - S * (1 - f));
    const Vec3 bySector[] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    return bySector[static_cast<int>(sector)];
}

Vec3 GameUtils::ConvertParseToVector3(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    Vec3 vector{0};
    // Parts after the third are ignored.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        if (axis >= std::ssize(parts) || !ParseValue(parts[axis], vector[axis]))
            throw Failure("\"{}\" is not three numbers", text);
    return vector;
}

} // namespace GameFramework
