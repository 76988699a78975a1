#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/animation/clips/ClipPlayer.h"

class Painter;

// Where the bones of one skeleton stand at one moment, and what they show.
class SkeletonPose {
public:
    // Every channel's value at rest, for the tracks to lay their animations over.
    Pose& Reset(const Skeleton& skeleton);
    // Works out the bones from those values.
    void PlaceBones(const Skeleton& skeleton);
    // Works out what the placed bones show in that skin, or in none.
    void PlacePictures(const Skeleton& skeleton, const Skeleton::Skin* skin);

    // From the bone's space to the skeleton's.
    const Affine& Placement(std::size_t bone) const { return mBones[bone].placement; }
    Rect Bounds() const;
    void Draw(Painter& painter, const Color& color) const;

private:
    struct PosedBone : Skeleton::BoneValues {
        Affine placement;
    };

    struct Picture {
        const Sprite* sprite = nullptr;
        Affine placement;
        Color color;
        bool isAdditive = false;
    };

    Pose mValues;
    std::vector<PosedBone> mBones;
    // In drawing order.
    std::vector<Picture> mPictures;
};
