#pragma once

#include "engine/scene/Binding.h"

// Lets the bakery rise with its tower of cakes, so that the top cake always stays a little below the one that swings,
// and the swinging one stays where it hangs on the screen, below the buttons. The room and the tower move together,
// and above the room the wall goes on as far as any tower can reach.
class TowerView : public Behaviour {
public:
    // Keeps the cake at the height that it has now, on the screen, however far the view rises.
    void Hang(Ref<Node> cake);
    // How far the view has risen, in canvas units.
    float Rise() const { return mRise; }

    void OnCreated() override;
    void Tick() override;

private:
    float TowerTop() const;
    float WantedRise() const;
    void Follow(float wanted);
    void ShowRise();

    float mRise = 0;
    float mRiseSpeed = 0;
    Ref<Node> mHanging;
    float mHangingHeight = 0;
    float mWallStart = 0;

    Binding<Node> ccBackdrop{this, "Backdrop"};
    Binding<Node> ccTower{this, "Tower"};
    Binding<Node> ccCakeRoot{this, "CakeRoot"};
    Binding<Node> ccHighWall{this, "HighWall"};
};
