/*
 * Turns touches into input calls and runs a frame of 1/60 second after each, so a press and its
 * release never share a frame. The finger's last position is kept between calls, and Release lets
 * go there.
 */
#include "support/Finger.h"

#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/ui/Layout.h"

Finger::Place::Place(Ref<Node> node) {
    // Pending layout must be settled first, or the centre could be that of an outdated position.
    // The point does not follow the node afterwards.
    Layout::Settle();
    point = HitTest::CentreOf(*node);
}

void Finger::Press(Place place) {
    mPosition = place.point;
    Input::Press(mPosition, mPointer);
    RunFrame();
}

void Finger::MoveTo(Place place, int frames) {
    const Vec2 start = mPosition;
    for (int frame = 1; frame <= frames; ++frame) {
        // Measured from the fixed start: 0 to 100 in four frames gives 25, 50, 75 and 100.
        mPosition = glm::mix(start, place.point, static_cast<float>(frame) / frames);
        Input::Move(mPosition, mPointer);
        RunFrame();
    }
}

void Finger::Release() {
    Input::Release(mPosition, mPointer);
    RunFrame();
}

void Finger::Tap(Place place) {
    Press(place);
    Release();
}

void Finger::Drag(Place from, Place to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Finger::RunFrame() {
    mEngine.RunFrame(1.0 / 60);
}
