#pragma once

#include "engine/core/Time.h"
#include "engine/input/HitTest.h"
#include "playtest/touch/Finger.h"

// Plays like a small child: taps everything, drags, presses back, wanders off, and all at the worst moment.
class Monkey {
public:
    explicit Monkey(Player& player) : mPlayer(player), mFinger(player), mChance(player.Chance()) {}

    // Fails when the game offers nothing to touch for half a minute.
    void Play(int deedCount);

private:
    void LookAround();
    void DoSomething();
    Vec2 PickPoint();

    void Tap();
    void Drag();
    void Pause();
    void PressBackKey();
    void LeaveAndReturn();
    void JumpClock();

    Player& mPlayer;
    Finger mFinger;
    RandomStream& mChance;
    std::vector<HitTest::Target> mTargets;
    double mLastTouchableTime = Time::Real();
};
