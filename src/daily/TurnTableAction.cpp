/*
 * Turns a wheel to a chosen or random slot and reports that slot when the tween ends. PlayAction
 * fixes the slot before the wheel moves, so the animation merely displays the result. A flag spans
 * the spin; Finish and StopAction both clear it.
 */
#include "daily/TurnTableAction.h"

#include "engine/core/Random.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kFullTurn = 360;

} // namespace

void TurnTableAction::Read(Attributes& in) {
    if (in.Require("distributeCount", distributeCount) && distributeCount < 1)
        in.Report("a wheel needs at least one sector");
    in.Require("cyclesNumMin", cyclesNumMin);
    in.Require("cyclesNumMax", cyclesNumMax);
    in.Require("actionDurationRange", actionDurationRange);
    in.Read("rotateDirection", rotateDirection);
    in.Read("initRotateOffset", initRotateOffset);
}

void TurnTableAction::PlayAction(int resultPartIndex) {
    if (std::exchange(mIsRotateAction, true))
        return;
    // The upper end of an integer range is excluded, hence the 1 added here and the plain
    // distributeCount below.
    const int turns = Random::Range(cyclesNumMin, cyclesNumMax + 1);
    const float seconds = Random::Range(actionDurationRange.x, actionDurationRange.y);
    const int slot = resultPartIndex == kAnySlot ? Random::Range(0, distributeCount) : resultPartIndex;
    const int sectorAngle = kFullTurn / distributeCount;
    // With 8 sectors, direction 1, offset 0, 5 turns and slot 3, this is 5 * 360 + 3 * 45 = 1935,
    // which rests at 135 degrees.
    const int endAngle = initRotateOffset + rotateDirection * (turns * kFullTurn + slot * sectorAngle);

    // The end is absolute, so the turns of the last spin are forgotten first.
    Node& wheel = GetNode();
    wheel.SetRotation(glm::mod(wheel.Rotation(), static_cast<float>(kFullTurn)));
    const auto finish = [this, slot] { Finish(slot); };
    Tween::Spin(wheel, static_cast<float>(endAngle), seconds).SetEase(Ease::OutCirc).OnComplete({this, finish});
}

void TurnTableAction::StopAction() {
    Tween::KillAll(GetNode());
    mIsRotateAction = false;
}

void TurnTableAction::Finish(int slot) {
    // Cleared before the handler runs, so the handler may start another spin.
    mIsRotateAction = false;
    if (onRotateFinish)
        onRotateFinish(slot);
}
