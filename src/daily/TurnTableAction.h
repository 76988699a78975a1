#pragma once

#include "engine/core/Math.h"
#include "engine/core/objects/Delegate.h"
#include "engine/scene/Behaviour.h"

// Spins its node, a wheel of equal sectors, until one of them rests under the pointer. It knows nothing of prizes.
class TurnTableAction : public Behaviour {
public:
    static constexpr int kAnySlot = -1;

    int distributeCount = 1;
    // The whole turns of a spin, both ends included.
    int cyclesNumMin = 0;
    int cyclesNumMax = 0;
    // The shortest and the longest spin, in seconds.
    Vec2 actionDurationRange{0};
    // 1 is counter-clockwise and -1 clockwise. The slots are numbered the other way round.
    int rotateDirection = 1;
    // The wheel's angle when slot 0 has won.
    int initRotateOffset = 0;

    Handler<void(int slot)> onRotateFinish;

    void Read(Attributes& in) override;

    // Ignored during a spin.
    void PlayAction(int resultPartIndex);
    // Leaves the wheel where it is, and reports nothing.
    void StopAction();

private:
    void Finish(int slot);

    bool mIsRotateAction = false;
};
