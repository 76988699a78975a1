#pragma once

#include "engine/core/Math.h"
#include "engine/core/objects/Delegate.h"
#include "engine/tween/Ease.h"

class Node;

// How a tween goes on after a pass: from its start again, or backwards.
enum class Loop { Restart, Yoyo };
// What a tween that is killed leaves behind.
enum class Ending { StayPut, Complete };

// Changes a value over time. A tween runs from the moment it is made, reads its start value when its delay is over, and
// ends with its target. Set it up through the reference that comes back; keep a Ref to it, which is empty once it ends.
//
//     Tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Menu::OnGrown});
class Tween : public Object {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr int kForever = -1;

    // Any value that can be added and scaled. The functions are called only while the target lives.
    template <class Value, class Getter, class Setter>
    static Tween& To(const Object& target, Getter get, Setter set, Value end, float seconds);

    // Something of one object, by its getter and setter: Tween::Property(*bar, &Image::Fill, &Image::SetFill, 1.f, 2).
    template <class Target, class Getter, class Setter, class Value>
    static Tween& Property(Target& target, Getter get, Setter set, Value end, float seconds) {
        return To(
            target, [&target, get] { return (target.*get)(); }, [&target, set](Value value) { (target.*set)(value); },
            end, seconds);
    }

    // A graphic or a canvas group.
    template <class Target>
    static Tween& Fade(Target& target, float alpha, float seconds) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
    }

    // The world position, the local position and the anchored position, whole or along one axis.
    static Tween& Move(Ref<Node> node, Vec2 position, float seconds);
    static Tween& MoveLocal(Ref<Node> node, Vec2 position, float seconds);
    static Tween& MoveLocalX(Ref<Node> node, float x, float seconds);
    static Tween& MoveLocalY(Ref<Node> node, float y, float seconds);
    static Tween& MoveAnchored(Ref<Node> node, Vec2 position, float seconds);
    static Tween& MoveAnchoredX(Ref<Node> node, float x, float seconds);
    static Tween& MoveAnchoredY(Ref<Node> node, float y, float seconds);
    static Tween& Scale(Ref<Node> node, Vec2 scale, float seconds);
    static Tween& Scale(Ref<Node> node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
    // Rotate takes the shorter way round; Spin passes through every degree, also beyond a full turn.
    static Tween& Rotate(Ref<Node> node, float degrees, float seconds);
    static Tween& Spin(Ref<Node> node, float degrees, float seconds);
    static Tween& Tilt(Ref<Node> node, Vec2 degrees, float seconds);

    // Kills every tween that has this object as its target or id. An endless tween cannot complete, and just stops.
    static void KillAll(const Object& targetOrId, Ending ending = Ending::StayPut);
    static bool IsTweening(const Object& targetOrId);
    static std::size_t Count();

    // The engine's own calls.
    static void AdvanceAll();
    static void Clear();

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // The number of passes, or kForever.
    Tween& SetLoops(int passes, Loop loop = Loop::Restart);
    Tween& SetId(const Object& id);
    // Runs on real time, whatever the time scale.
    Tween& SetUnscaled();
    Tween& OnUpdate(Callback call);
    Tween& OnComplete(Callback call);

    void Kill(Ending ending = Ending::StayPut);

protected:
    Tween(const Object& target, float seconds) : mDuration(seconds), mTarget(target.Id()) {}

    static Tween& Run(std::unique_ptr<Tween> tween);

    virtual void Begin() {}
    // Shows a moment of one pass.
    virtual void Seek(float time) = 0;
    // Makes ready for another pass from the start.
    virtual void Rewind() {}

    float mDuration;
    Ease mEase = kDefaultEase;

private:
    friend class Sequence;

    static std::unique_ptr<Tween> Withdraw(Tween& tween);

    bool IsRunning() const { return IsAlive() && mTarget.IsAlive(); }
    bool Belongs(const Object& targetOrId) const { return mTarget == targetOrId.Id() || mId == targetOrId.Id(); }
    double Length() const;
    void Advance(double seconds);
    // Shows the moment that long after the tween was made, and answers whether that is its end.
    bool Show(double elapsed);

    ObjectId mTarget;
    ObjectId mId;
    float mDelay = 0;
    int mPasses = 1;
    Loop mLoop = Loop::Restart;
    bool mIsUnscaled = false;
    bool mHasBegun = false;
    double mElapsed = 0;
    double mPass = 0;
    Delegate<void()> mOnUpdate;
    Delegate<void()> mOnComplete;
};

template <class Value, class Getter, class Setter>
Tween& Tween::To(const Object& target, Getter get, Setter set, Value end, float seconds) {
    class ValueTween final : public Tween {
    public:
        ValueTween(const Object& target, Getter get, Setter set, Value end, float seconds)
            : Tween(target, seconds), mGet(std::move(get)), mSet(std::move(set)), mStart(end), mEnd(end) {}

    private:
        void Begin() override { mStart = mGet(); }
        void Seek(float time) override {
            mSet(time >= mDuration ? mEnd
                                   : static_cast<Value>(mStart + (mEnd - mStart) * Eased(mEase, time / mDuration)));
        }

        Getter mGet;
        Setter mSet;
        Value mStart;
        Value mEnd;
    };
    return Run(std::make_unique<ValueTween>(target, std::move(get), std::move(set), end, seconds));
}
