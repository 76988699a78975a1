#pragma once

#include "engine/input/PointerEvent.h"

// One pointer's way from press to release: it decides which nodes hear of it, and in which order.
class Gesture {
public:
    void Press(Vec2 point, PointerButton button);
    void Move(Vec2 point);
    void Release();
    void Cancel();

    static void TurnWheel(Vec2 point, Vec2 notches);

private:
    bool IsPastThreshold() const;
    void BeginDrag();
    void CancelPress();
    void EndDrag();

    PointerEvent mEvent;
};
