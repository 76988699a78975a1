#pragma once

#include "engine/core/timing/Scheduler.h"

#include <string>
#include <string_view>
#include <vector>

class Attributes;
class BindingBase;
class Node;

// The calls that come round again and again, in the order of a frame.
enum class Phase { FixedTick, Tick, Animate, LateTick };
constexpr int kPhaseCount = 4;

// What a behaviour is to the renderer, which asks thousands of them in every frame and has no time for casts.
enum class DrawRole : std::uint8_t { None, Graphic, Canvas, Group, Mask, RectMask, Backdrop, NotInBars };

// One piece of what a node is or does. The node owns it; make one with Node::Add or name it in a blueprint.
class Behaviour : public Object {
public:
    // Not yet there in the constructor.
    Node& GetNode() const { return *mNode; }

    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on a node that is active in the tree.
    bool IsRunning() const { return mIsRunning; }

    // Takes this behaviour off its node, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    // Delayed calls and routines run on game time and end with the behaviour. They go on while it is disabled or its
    // node inactive.
    void CallAfter(float seconds, Callback call) { Scheduler::Call(*this, seconds, 0, std::move(call)); }
    void CallEvery(float delay, float interval, Callback call) {
        Scheduler::Call(*this, delay, interval, std::move(call));
    }
    bool IsCallPending(const Callback& call) const { return Scheduler::IsPending(*this, call); }
    void CancelCall(const Callback& call) { Scheduler::Cancel(*this, call); }
    Ref<RunningRoutine> StartRoutine(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Scheduler::StopAll(*this); }

    bool Answers(std::string_view message) const;
    virtual DrawRole Role() const { return DrawRole::None; }
    // The same, noted when the behaviour joins its node, so that asking costs no call.
    DrawRole NotedRole() const { return mRole; }

    // Takes the settings that a blueprint gives. The blueprint's nodes and behaviours are all there, but none has been
    // created, and in the content check none ever is.
    virtual void Read(Attributes&) {}
    // The content check's question, once the whole blueprint has been read. Report through the attributes.
    virtual void Check(const Attributes&) {}

    // Once, when the node is first active in the tree. A node's children are created before it.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first of the calls below.
    virtual void OnFirstFrame() {}
    virtual void FixedTick() {}
    virtual void Tick() {}
    // After all Ticks, routines and tweens: the moment for animators, skeletons and particles.
    virtual void Animate() {}
    virtual void LateTick() {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnDisabled() {}
    // Only for a behaviour that was created. A node's children are still there.
    virtual void OnDestroyed() {}

    // For layout, in the middle of the change: take a note or set a size, but leave the tree as it is.
    virtual void OnResized() {}
    // A child came, went, moved among its siblings, was resized, or was switched on or off.
    virtual void OnChildrenChanged() {}

protected:
    // Lets messages and animation events reach a method by name. Call it in the constructor.
    void Answer(std::string message, Handler<void(std::string_view argument)> handler);
    void Answer(std::string message, Callback handler);

private:
    friend class BindingBase;
    friend class Blueprint;
    friend class Node;
    friend class World;

    struct Reply {
        std::string message;
        Handler<void(std::string_view)> handler;
    };

    void FollowActivity();
    void End();
    bool Receive(std::string_view message, std::string_view argument);

    Node* mNode = nullptr;
    BindingBase* mLastBinding = nullptr;
    std::vector<Reply> mReplies;
    std::uint8_t mWantedPhases = 0;
    std::uint8_t mListedPhases = 0;
    DrawRole mRole = DrawRole::None;
    bool mIsEnabled = true;
    bool mIsRunning = false;
    bool mIsCreated = false;
    bool mHadFirstFrame = false;
    bool mIsEnding = false;
};

// The phases that a class has a call for, as bits. Thousands of images must cost nothing in a frame, so a behaviour is
// listed only for the calls that it overrides.
template <class T>
constexpr std::uint8_t PhasesOf() {
    using Inherited = void (Behaviour::*)();
    // clang-format off
    const bool inherits[kPhaseCount] = {
        requires { { &T::FixedTick } -> std::same_as<Inherited>; },
        requires { { &T::Tick } -> std::same_as<Inherited>; },
        requires { { &T::Animate } -> std::same_as<Inherited>; },
        requires { { &T::LateTick } -> std::same_as<Inherited>; },
    };
// clang-format on
std::uint8_t phases = 0;
for (int phase = 0; phase < kPhaseCount; ++phase)
    phases |= !inherits[phase] << phase;
return phases;
}
