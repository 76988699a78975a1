#pragma once

#include "engine/scene/Binding.h"
#include "engine/tween/Tween.h"

// Lets the bakery follow its tower of cakes up and sideways, so that the top cake always stays a little below the one
// that swings and whole inside the window, however the tower leans. The swinging cake stays where it hangs on
// the screen, below the buttons, and swings about the window's middle. The room and the tower move together, and the
// hint on the counter goes up and down with them but stays in the middle of the window; beside the room and above it
// the wall goes on as far as any tower can reach.
class TowerView : public Behaviour {
public:
    // Keeps the cake at the place that it has now on the screen, however far the view moves.
    void Hang(Ref<Node> cake);
    // Swings the hanging cake to that distance from the middle of the window. The tween belongs to the cake.
    Tween& Swing(float to, float seconds);

    void OnCreated() override;
    void Tick() override;

private:
    Ref<Node> TopCake() const;
    Vec2 Wanted();
    void AimAt(Ref<Node> top);
    float FreeSway(const Node& top) const;
    bool IsCakeFalling() const;
    void HoldAbove(float height);
    void Follow(Vec2 wanted);
    void ShowView();
    void ShowHanging();
    void WrapWall();

    Vec2 mView{0};
    Vec2 mViewSpeed{0};
    // Where the view moves sideways to: where the room is drawn, unless a top cake at rest stands too near a side.
    float mAimX = 0;
    // The top cake in the last frame, and where it was.
    Ref<Node> mTop;
    Vec2 mTopPlace{0};
    Ref<Node> mHanging;
    // The hanging cake's place from the middle of the window.
    Vec2 mHangingPlace{0};
    Vec2 mWallStart{0};

    Binding<Node> ccBackdrop{this, "Backdrop"};
    Binding<Node> ccRoom{this, "Room"};
    Binding<Node> ccTower{this, "Tower"};
    Binding<Node> ccHint{this, "Hint"};
    Binding<Node> ccCakeRoot{this, "CakeRoot"};
    Binding<Node> ccHighWall{this, "HighWall"};
};
