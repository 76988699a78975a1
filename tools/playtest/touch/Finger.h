#pragma once

#include "playtest/Player.h"

// Touches the screen through the game's own input, a frame at a time. Points are screen points.
class Finger {
public:
    explicit Finger(Player& player) : mPlayer(player) {}

    void Tap(Vec2 point);
    // Lets go while still moving, so a list coasts on.
    void Drag(Vec2 from, Vec2 to, double seconds);
    // Rests before it lets go, so a list stays where it was put.
    void DragAndRest(Vec2 from, Vec2 to, double seconds);
    void PressBackKey();

private:
    void Press(Vec2 point);
    void Slide(Vec2 from, Vec2 to, double seconds);
    void LetGo(Vec2 point);

    Player& mPlayer;
};
