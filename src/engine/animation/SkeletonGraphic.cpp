#include "engine/animation/SkeletonGraphic.h"

#include "engine/core/errors/Log.h"
#include "engine/core/timing/Time.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Node.h"

void SkeletonGraphic::Read(Attributes& in) {
    Graphic::Read(in);
    mPace.Read(in);
    if (std::shared_ptr<Skeleton> skeleton; in.Require("skeleton", skeleton))
        mSkeleton = std::move(skeleton);
    if (std::string skin; in.Read("skin", skin) && !(mSkin = mSkeleton->FindSkin(skin)))
        in.Report(fmt::format("the skeleton has no skin \"{}\"", skin));

    bool loops = true;
    std::vector<std::string> names;
    in.Read("loop", loops);
    in.Read("animation", names);
    for (const std::string& name : names) {
        if (mSkeleton->FindAnimation(name))
            QueueAnimation(0, name, loops && &name == &names.back());
        else
            in.Report(fmt::format("the skeleton has no animation \"{}\"", name));
    }
}

void SkeletonGraphic::Check(const Attributes&) {
    for (const Skeleton::Animation& animation : mSkeleton->animations)
        animation.clip.CheckEvents(GetNode());
}

void SkeletonGraphic::SetAnimation(int track, std::string_view animation, bool loops) {
    if (const Skeleton::Animation* found = RequireAnimation(animation)) {
        mTracks[track].queue.clear();
        Start(mTracks[track], {found, loops});
    }
}

void SkeletonGraphic::QueueAnimation(int track, std::string_view animation, bool loops, float delay) {
    const Skeleton::Animation* found = RequireAnimation(animation);
    if (!found)
        return;
    if (mTracks[track].player.Playing())
        mTracks[track].queue.push_back({found, loops, delay});
    else
        Start(mTracks[track], {found, loops});
}

std::string_view SkeletonGraphic::CurrentAnimation(int track) const {
    const auto found = mTracks.find(track);
    return found == mTracks.end() ? std::string_view() : found->second.player.Playing()->name;
}

void SkeletonGraphic::SetSkin(std::string_view skin) {
    const Skeleton::Skin* found = mSkeleton->FindSkin(skin);
    if (!found)
        return Log::Error("The skeleton of {} has no skin \"{}\"", GetNode().Path(), skin);
    mSkin = found;
    mIsPoseStale = true;
}

std::optional<Affine> SkeletonGraphic::BonePlacement(std::string_view bone) {
    const std::optional<std::size_t> index = mSkeleton->FindBone(bone);
    if (!index)
        return std::nullopt;
    UpdatePose();
    return mPose.Placement(*index);
}

void SkeletonGraphic::Animate() {
    for (auto& [index, track] : mTracks)
        Advance(index, track, Time::Delta() * mPace.speed);
    mHasMoved = true;
}

void SkeletonGraphic::Draw(Painter& painter) {
    UpdatePose();
    mPose.Draw(painter, GetColor());
}

Rect SkeletonGraphic::LocalBounds() {
    UpdatePose();
    return mPose.Bounds();
}

const Skeleton::Animation* SkeletonGraphic::RequireAnimation(std::string_view name) const {
    const Skeleton::Animation* animation = mSkeleton->FindAnimation(name);
    if (!animation)
        Log::Error("The skeleton of {} has no animation \"{}\"", GetNode().Path(), name);
    return animation;
}

void SkeletonGraphic::Start(Track& track, const Request& request) {
    // There is nothing to mix from before the skeleton has first moved: a building must not be seen before its drop.
    if (mHasMoved)
        UpdatePose();
    const float phase = track.player.Playing() ? 0 : mPace.PickPhase();
    track.player.Start(request.animation->clip, request.loops, mHasMoved ? request.animation->mix : 0, phase);
    track.loops = request.loops;
    mIsPoseStale = true;
}

void SkeletonGraphic::StartNext(Track& track) {
    Start(track, track.queue.front());
    track.queue.pop_front();
}

void SkeletonGraphic::Advance(int index, Track& track, float seconds) {
    while (IsRunning()) {
        const float delay = track.queue.empty() ? 0 : track.queue.front().delay;
        const double age = track.player.Age();
        if (!track.queue.empty() && (delay > 0 ? Time::HasReached(age, delay) : track.player.IsFinished())) {
            StartNext(track);
            continue;
        }

        const float untilNext = delay > 0 ? delay - static_cast<float>(age) : seconds;
        float step = std::min(seconds, untilNext);
        seconds -= step;
        mIsPoseStale |= track.player.IsMoving();
        const std::optional<ClipPlayer::Stop> stop = track.player.Advance(step);
        seconds += step;
        if (stop ? !Announce(index, track, *stop) : seconds <= 0)
            return;
        if (stop && !stop->event && !track.queue.empty() && track.queue.front().delay <= 0)
            StartNext(track);
    }
}

// Answers false when a handler has set another animation, which then starts with the next frame's time.
bool SkeletonGraphic::Announce(int index, Track& track, const ClipPlayer::Stop& stop) {
    const unsigned startCount = track.player.StartCount();
    if (stop.event)
        GetNode().Send(stop.event->call, stop.event->argument);
    else
        onComplete({index, track.player.Playing()->name, track.loops});
    return track.player.StartCount() == startCount;
}

void SkeletonGraphic::UpdatePose() {
    if (!std::exchange(mIsPoseStale, false))
        return;
    Pose& values = mPose.Reset(*mSkeleton);
    for (auto& [index, track] : mTracks)
        track.player.Apply(mSkeleton->channels, values);
    mPose.PlaceBones(*mSkeleton);
    mPose.PlacePictures(*mSkeleton, mSkin);
}
