#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

class Engine;

// Touches the screen through the game's own input and hit test. Every step runs a frame.
//
//     Finger finger(*mEngine);
//     finger.Tap(panel->Find("Close"));
class Finger {
public:
    // A screen point, or the middle of a node.
    struct Place {
        Place(Vec2 point) : point(point) {}
        Place(float x, float y) : point(x, y) {}
        Place(Ref<Node> node);

        Vec2 point;
    };

    explicit Finger(Engine& engine, PointerId pointer = {}) : mEngine(engine), mPointer(pointer) {}

    void Press(Place place);
    // At an even speed, a step a frame.
    void MoveTo(Place place, int frames = 1);
    void MoveBy(Vec2 pixels, int frames = 1) { MoveTo(mPosition + pixels, frames); }
    void Release();

    void Tap(Place place);
    // Lets go while it is moving, so a list glides on.
    void Drag(Place from, Place to, int frames = 10);

private:
    void RunFrame();

    Engine& mEngine;
    PointerId mPointer;
    Vec2 mPosition{0};
};
