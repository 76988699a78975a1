#pragma once

#include "engine/tween/Tween.h"

// Tweens, waits and calls on one time line. A tween that is put in belongs to the sequence from then on: it runs on the
// sequence's clock and is killed with it, not by its own target.
//
//     Sequence::For(*icon).Append(Tween::Scale(icon, 1.1f, 0.3f)).Append(Tween::Scale(icon, 1, 0.3f)).SetLoops(3);
class Sequence final : public Tween {
public:
    // The owner is the sequence's target.
    static Sequence& For(const Object& owner);

    // After everything so far.
    Sequence& Append(Tween& tween);
    Sequence& AppendWait(float seconds);
    Sequence& AppendCall(Callback call);
    // Together with what was appended last.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    // Puts everything so far that much later.
    Sequence& PrependWait(float seconds);

private:
    struct Step {
        double start;
        std::unique_ptr<Tween> tween;
        bool isDone = false;
    };

    explicit Sequence(const Object& owner) : Tween(owner, 0) {}

    void Seek(float time) override;
    void Rewind() override;
    void PlayForwards(float time);
    void PlayBackwards(float time);

    // In the order of their starts.
    std::vector<Step> mSteps;
    float mLastAppendedAt = 0;
    float mTime = 0;
};
