#pragma once

#include "engine/animation/clips/Clip.h"

// A value for each channel, and whether any clip has a say in it.
struct PoseValue {
    Vec4 value{0};
    bool isKeyed = false;
};
using Pose = std::vector<PoseValue>;

// How one copy of a blueprint plays, so that many do not move in step.
struct Pace {
    void Read(Attributes& in);
    // The fraction of its round at which a loop starts.
    float PickPhase() const;

    float speed = 1;
    float phase = 0;
    bool isPhaseRandom = false;
};

// Plays one clip after another on one layer of an animator or one track of a skeleton, and fades between them.
class ClipPlayer {
public:
    // What Advance has stopped at.
    struct Stop {
        // None at the end of a play-through.
        const Clip::Event* event = nullptr;
    };

    // The fade starts from what the player showed last. The clip must outlive its playing.
    void Start(const Clip& clip, bool loops, float fadeSeconds, float phase = 0);

    // Uses up the seconds, but only as far as the next event or end of a play-through. The caller deals with that
    // and calls again, so that even a long frame meets each of them once and in order.
    std::optional<Stop> Advance(float& seconds);

    // Lays the clip over what the pose holds.
    void Apply(const Channels& channels, Pose& pose);

    const Clip* Playing() const { return mClip; }
    // Seconds since the start, counting on after the end.
    double Age() const { return mAge; }
    bool IsFinished() const { return mIsFinished; }
    bool IsFading() const { return mAge < mFadeSeconds; }
    bool IsMoving() const { return mClip && (!mIsFinished || IsFading()); }
    // Changes with each start, so that a caller can tell when a handler has taken over.
    unsigned StartCount() const { return mStartCount; }

private:
    Vec4 Sample(const Clip::Track& track) const;

    const Clip* mClip = nullptr;
    bool mLoops = false;
    bool mIsFinished = false;
    double mTime = 0;
    double mAge = 0;
    float mFadeSeconds = 0;
    std::size_t mNextEvent = 0;
    unsigned mStartCount = 0;
    Pose mShown;
    Pose mFadedFrom;
};
