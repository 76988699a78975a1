/*
 * Watches for presses in each tick, converts the position into the canvas's own coordinates and
 * plays one shared particle effect there. The missing canvas and camera are filled in on the first
 * frame, before the ticks rely on them.
 */
#include "framework/effects/TouchScreenEffect.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/canvas/Camera.h"
#include "engine/resources/Attributes.h"
#include "framework/utils/ZelkUtils.h"

namespace GameFramework {

void TouchScreenEffect::Read(Attributes& in) {
    in.Require("effectPoint", effectPoint);
    in.Read("canvasRectTransform", canvasRectTransform);
    in.Read("canvasCamera", canvasCamera);
}

void TouchScreenEffect::OnFirstFrame() {
    // Settled here and not in Read, so that references given from outside are kept.
    if (!canvasRectTransform)
        canvasRectTransform = GetNode();
    if (!canvasCamera)
        canvasCamera = Camera::Of(GetNode());
}

void TouchScreenEffect::Tick() {
    if (!Input::WentDown())
        return;
    const std::optional<Vec2> point = ScreenToLocal(Input::Position(), *canvasRectTransform, canvasCamera);
    // Local coordinates count from the middle, so a canvas of 800 by 600 accepts x between -400
    // and 400 and y between -300 and 300, the edges themselves excluded.
    const Vec2 half = canvasRectTransform->Size() * 0.5f;
    if (point && std::abs(point->x) < half.x && std::abs(point->y) < half.y)
        ShowAt(*point);
}

void TouchScreenEffect::ShowAt(Vec2 point) {
    // The first press creates the effect and later ones find it again, so a quick second press
    // moves the same sparkle and does not add another.
    Ref<ParticleSystem> effect = effectPoint->GetBelow<ParticleSystem>(Among::All);
    if (!effect)
        effect = ZelkUtils::Instantiate("Effect/click", effectPoint)->GetBelow<ParticleSystem>();
    effect->GetNode().SetLocalPosition(point);
    effect->GetNode().SetActive(true);
    effect->Play();
}

} // namespace GameFramework
