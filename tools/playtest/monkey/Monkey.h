#pragma once

#include "engine/core/timing/Time.h"
#include "engine/input/HitTest.h"
#include "playtest/monkey/Accounts.h"
#include "playtest/touch/Finger.h"

// Plays like a small child: taps everything, twice, drags, presses back, wanders off, and all at the worst moment. It
// fails when the game offers nothing to touch for half a minute, or when the accounts are wrong.
class Monkey {
public:
    explicit Monkey(Player& player) : mPlayer(player), mFinger(player), mChance(player.Chance()) {}

    void Play(int deedCount);
    // Plays on, eager for every way out, until the meadow lies open. Fails if that never comes about.
    void GoHome();

private:
    // It likes everything; or what keeps it where it is, so that it gets deep into a scene; or the ways out.
    enum class Mood { Curious, Absorbed, Homesick };

    void TakeTurn();
    void LookAround();
    void DoSomething();
    bool IsTempting(const HitTest::Target& target);
    Vec2 PickPoint();
    Vec2 PickPointToPress();

    void Tap();
    void TapTwice();
    void Drag();
    void Pause();
    void PressBackKey();
    void LeaveAndReturn();
    void JumpClock();

    Player& mPlayer;
    Finger mFinger;
    RandomStream& mChance;
    Accounts mAccounts;
    Mood mMood = Mood::Curious;
    std::vector<HitTest::Target> mTargets;
    double mLastTouchableTime = Time::Real();
};
