#include "engine/animation/clips/ClipPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kFullTurn = 360;

Vec4 Blend(const Channel& channel, Vec4 from, Vec4 to, float weight) {
    if (channel.Jumps())
        return to;
    // A wheel that has nearly come round must not spin all the way back.
    if (channel.property == Property::Rotation)
        from.x = to.x + std::remainder(from.x - to.x, kFullTurn);
    return from + (to - from) * weight;
}

} // namespace

void Pace::Read(Attributes& in) {
    if (in.Read("speed", speed) && speed < 0)
        in.Report("a speed cannot be negative");
    if (std::string text; in.Read("phase", text)) {
        isPhaseRandom = text == "random";
        if (!isPhaseRandom && !ParseValue(text, phase))
            in.Report("a phase is a fraction or \"random\"");
    }
}

float Pace::PickPhase() const {
    return glm::fract(isPhaseRandom ? Random::Looks().Value() : phase);
}

void ClipPlayer::Start(const Clip& clip, bool loops, float fadeSeconds, float phase) {
    mClip = &clip;
    mLoops = loops && clip.length > 0;
    mIsFinished = false;
    mTime = mLoops ? phase * clip.length : 0;
    mAge = 0;
    mFadeSeconds = fadeSeconds;
    mFadedFrom = mShown;
    const auto firstEvent = std::ranges::lower_bound(clip.events, mTime, {}, &Clip::Event::time);
    mNextEvent = static_cast<std::size_t>(firstEvent - clip.events.begin());
    ++mStartCount;
}

std::optional<ClipPlayer::Stop> ClipPlayer::Advance(float& seconds) {
    if (!mClip || mIsFinished) {
        mAge += std::exchange(seconds, 0.0f);
        return std::nullopt;
    }
    const Clip::Event* event = mNextEvent < mClip->events.size() ? &mClip->events[mNextEvent] : nullptr;
    const double due = event ? event->time : mClip->length;
    if (!Time::HasReached(mTime + seconds, due)) {
        mTime += seconds;
        mAge += std::exchange(seconds, 0.0f);
        return std::nullopt;
    }

    seconds = std::max(0.0f, seconds - static_cast<float>(due - mTime));
    mAge += due - mTime;
    mTime = due;
    if (event) {
        ++mNextEvent;
    } else if (mLoops) {
        mTime = 0;
        mNextEvent = 0;
    } else {
        mIsFinished = true;
    }
    return Stop{event};
}

void ClipPlayer::Apply(const Channels& channels, Pose& pose) {
    if (!mClip)
        return;
    mShown.assign(pose.size(), {});
    for (const Clip::Track& track : mClip->tracks)
        mShown[track.channel] = {Sample(track), true};

    if (IsFading()) {
        const float weight = Eased(Ease::InOutSine, static_cast<float>(mAge) / mFadeSeconds);
        mFadedFrom.resize(pose.size());
        for (std::size_t i = 0; i < pose.size(); ++i) {
            const auto valueOf = [&](const Pose& own) { return own[i].isKeyed ? own[i].value : pose[i].value; };
            if (mShown[i].isKeyed || mFadedFrom[i].isKeyed)
                mShown[i] = {Blend(channels.list[i], valueOf(mFadedFrom), valueOf(mShown), weight), true};
        }
    }

    for (std::size_t i = 0; i < pose.size(); ++i)
        if (mShown[i].isKeyed)
            pose[i] = mShown[i];
}

Vec4 ClipPlayer::Sample(const Clip::Track& track) const {
    const float time = static_cast<float>(mTime) - track.delay;
    if (mLoops)
        return track.keys.InLoopAt(glm::mod(time, mClip->length), mClip->length);
    return track.keys.At(mIsFinished ? track.keys.EndTime() : time);
}
