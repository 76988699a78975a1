/*
 * Plays the game by chance, one deed per turn, and stops at the first failure. Play and GoHome set
 * the mood and repeat TakeTurn, which gathers the touchable targets, counts the event, acts and
 * then checks the accounts. The mood decides which targets stay in mTargets, and PickPoint aims at
 * those. Choices are drawn from the player's one random stream, so adding, dropping or reordering
 * a draw changes the choices after it.
 */
#include "playtest/monkey/Monkey.h"

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/core/timing/LocalClock.h"
#include "engine/platform/App.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneSystem.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr double kPatienceSeconds = 30;
// The other points fall anywhere in the window, whether or not something touchable is there.
constexpr float kAimedShare = 0.85f;
constexpr float kBackwardJumpShare = 0.25f;
constexpr float kLongestDragSeconds = 0.5f;
constexpr float kLongestPauseSeconds = 1;
// JumpClock first picks one of these limits, each equally likely, and then a length up to it. A
// single even draw up to a year would stay within a minute only about once in half a million
// jumps.
constexpr std::array kLongestJumpSeconds = {60, 60 * 60, 48 * 60 * 60, 366 * 24 * 60 * 60};
constexpr float kLongestGapBetweenTapsSeconds = 0.3f;

constexpr int kDeedsInOneMood = 100;
constexpr float kAbsorbedShare = 0.8f;
// How often a target that does not suit the mood is tempting all the same.
constexpr float kWhimShare = 0.02f;
constexpr int kMostDeedsToGetHome = 3000;
// Drawing is slow, but has faults of its own to be found.
constexpr int kDeedsBetweenPictures = 1000;

// The coin counter lies over everything, and its dialog would take up most of the day.
constexpr std::string_view kDistractions[] = {"return", "addcoin"};
// In lower case, as are the distractions, because IsTempting lowers a node's name before
// comparing.
constexpr std::string_view kWaysOut[] = {"return", "close"};

// Her buildings can be touched, so neither a panel nor the tutorial lies over them.
bool IsMeadowOpen(const std::vector<HitTest::Target>& targets) {
    const auto isBuilding = [](const HitTest::Target& target) { return target.node->Name().starts_with("build_"); };
    return !GameFramework::SceneSystem::Instance().IsLoading() && std::ranges::count_if(targets, isBuilding) > 1;
}

} // namespace

void Monkey::Play(int deedCount) {
    for (int deed = 0; deed < deedCount && !App::IsQuitRequested(); ++deed) {
        if (deed % kDeedsInOneMood == 0)
            mMood = mChance.Value() < kAbsorbedShare ? Mood::Absorbed : Mood::Curious;
        TakeTurn();
        // Counted from one, so pictures follow deeds 1000, 2000 and so on, and a shorter run takes
        // none.
        if ((deed + 1) % kDeedsBetweenPictures == 0)
            mPlayer.Picture();
    }
}

// Looks at fresh targets before each turn, since mTargets is narrowed by mood and dates from
// before the last deed. When the meadow is open already, no turn is taken.
void Monkey::GoHome() {
    mMood = Mood::Homesick;
    for (int deed = 0; !IsMeadowOpen(HitTest::Targets()); ++deed) {
        if (deed == kMostDeedsToGetHome)
            throw Failure("{} events have not led out of {}, which shows: {}", deed, Scenes::Current(),
                          fmt::join(ShownPanels(), ", "));
        TakeTurn();
    }
}

// The event is counted before the deed, so it goes to the scene and panels in which it was done,
// not to those it led to.
void Monkey::TakeTurn() {
    LookAround();
    mPlayer.MonkeyTally().CountEvent();
    DoSomething();
    mAccounts.Check();
}

void Monkey::LookAround() {
    mTargets = HitTest::Targets();
    // Patience is measured on all targets, before the mood narrows them, so a screen with nothing
    // but distractions does not count as stuck.
    if (!mTargets.empty())
        mLastTouchableTime = Time::Real();
    else if (Time::Real() - mLastTouchableTime >= kPatienceSeconds)
        throw Failure("nothing has been touchable for {} s, in the scene {}", kPatienceSeconds, Scenes::Current());

    std::vector<HitTest::Target> tempting;
    std::ranges::copy_if(mTargets, std::back_inserter(tempting), [this](const auto& it) { return IsTempting(it); });
    // When nothing tempts, an absorbed monkey keeps the empty list and touches at random points
    // rather than leave. A homesick one keeps all targets, since any of them may uncover a way
    // out.
    if (!tempting.empty() || mMood == Mood::Absorbed)
        mTargets = std::move(tempting);
}

bool Monkey::IsTempting(const HitTest::Target& target) {
    // The whim lets even an absorbed monkey press a way out now and then, so it is not held in one
    // place for good.
    if (mMood == Mood::Curious || mChance.Value() < kWhimShare)
        return true;
    const std::string name = ToLowerAscii(target.node->Name());
    if (mMood == Mood::Homesick)
        return std::ranges::count(kWaysOut, name) > 0;
    return std::ranges::count(kDistractions, name) == 0;
}

void Monkey::DoSomething() {
    struct Deed {
        int percent;
        void (Monkey::*act)();
    };
    static constexpr Deed kDeeds[] = {
        {50, &Monkey::Tap},         {10, &Monkey::TapTwice},      {15, &Monkey::Drag},     {17, &Monkey::Pause},
        {2, &Monkey::PressBackKey}, {3, &Monkey::LeaveAndReturn}, {3, &Monkey::JumpClock},
    };
    // The percentages must add up to 100, or some draws would do nothing. A draw of 63 becomes 13
    // after Tap, 3 after TapTwice and -12 at Drag, so it drags.
    int draw = mChance.Range(0, 100);
    for (const Deed& deed : kDeeds)
        if ((draw -= deed.percent) < 0)
            return (this->*deed.act)();
}

Vec2 Monkey::PickPoint() {
    if (!mTargets.empty() && mChance.Value() < kAimedShare)
        return mTargets[mChance.Range(0, static_cast<int>(mTargets.size()))].point;
    return Screen::FromWindowFraction({mChance.Value(), mChance.Value()});
}

// Counts the touch before it is made, because the touch itself may close the panel it hits. Drag
// takes its end from PickPoint instead, as no press begins there.
Vec2 Monkey::PickPointToPress() {
    const Vec2 point = PickPoint();
    mPlayer.MonkeyTally().CountTouch(point);
    return point;
}

void Monkey::Tap() {
    mFinger.Tap(PickPointToPress());
}

void Monkey::TapTwice() {
    const Vec2 point = PickPointToPress();
    // The game runs on between the taps, so the second may land on something that the first has
    // opened. Both count as one touch.
    mFinger.Tap(point);
    mPlayer.RunSeconds(mChance.Range(0.0f, kLongestGapBetweenTapsSeconds));
    mFinger.Tap(point);
}

void Monkey::Drag() {
    // One after the other: the order in which arguments are worked out is the compiler's choice.
    const Vec2 from = PickPointToPress();
    const Vec2 to = PickPoint();
    mFinger.Drag(from, to, mChance.Range(0.0f, kLongestDragSeconds));
}

void Monkey::Pause() {
    mPlayer.RunSeconds(mChance.Range(0.0f, kLongestPauseSeconds));
}

// On the hub the back key ends the game, which would end nearly every long run within its first minute.
void Monkey::PressBackKey() {
    mFinger.PressBackKey();
    // Must follow the press at once: Play stops as soon as it sees a requested quit.
    App::WithdrawQuit();
}

void Monkey::LeaveAndReturn() {
    mPlayer.SetFocus(false);
    Pause();
    mPlayer.SetFocus(true);
}

void Monkey::JumpClock() {
    const int longest = kLongestJumpSeconds[mChance.Range(0, static_cast<int>(kLongestJumpSeconds.size()))];
    const int seconds = mChance.Range(1, longest);
    // About one jump in four goes backward, as when someone sets the device's clock back.
    LocalClock::Skip(mChance.Value() < kBackwardJumpShare ? -seconds : seconds);
    mPlayer.RunFrame();
}
