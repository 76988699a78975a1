#pragma once

#include "engine/animation/SkeletonPose.h"
#include "engine/core/objects/Delegate.h"
#include "engine/render/graphics/Graphic.h"

#include <deque>

// An animation as it was set or queued on a track.
struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loops = false;
};

// Shows a skeleton with its origin at the node's pivot, and plays its animations. Later tracks win over earlier ones.
// Taps go by the node's rectangle. Asking for an unknown animation or skin is a logged error and changes nothing.
class SkeletonGraphic final : public Graphic {
public:
    // At the end of every play-through, so once a round for a loop.
    Delegate<void(const TrackEntry&)> onComplete;

    // Takes the place of what the track is playing and of all that is queued on it.
    void SetAnimation(int track, std::string_view animation, bool loops);
    // Starts when the one before it has played through, or, with a delay, that long after the one before it started.
    void QueueAnimation(int track, std::string_view animation, bool loops, float delay = 0);
    // Empty for a track that has played nothing yet.
    std::string_view CurrentAnimation(int track = 0) const;

    void SetSkin(std::string_view skin);
    std::string_view SkinName() const { return mSkin ? mSkin->name : std::string_view(); }

    const Skeleton& GetSkeleton() const { return *mSkeleton; }
    // From the bone's space to the node's; none for an unknown bone.
    std::optional<Affine> BonePlacement(std::string_view bone);

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
    void Animate() override;
    void Draw(Painter& painter) override;
    Rect LocalBounds() override;

private:
    struct Request {
        const Skeleton::Animation* animation = nullptr;
        bool loops = false;
        float delay = 0;
    };

    struct Track {
        ClipPlayer player;
        bool loops = false;
        std::deque<Request> queue;
    };

    const Skeleton::Animation* RequireAnimation(std::string_view name) const;
    void Start(Track& track, const Request& request);
    void StartNext(Track& track);
    void Advance(int index, Track& track, float seconds);
    bool Announce(int index, Track& track, const ClipPlayer::Stop& stop);
    void UpdatePose();

    std::shared_ptr<const Skeleton> mSkeleton = std::make_shared<Skeleton>();
    const Skeleton::Skin* mSkin = nullptr;
    Pace mPace;
    std::map<int, Track> mTracks;
    // Worked out only when somebody looks.
    SkeletonPose mPose;
    bool mIsPoseStale = true;
    bool mHasMoved = false;
};
