#pragma once

#include "engine/scene/Behaviour.h"

class SkeletonGraphic;

// Keeps its node on a bone of the nearest skeleton above it, in place and in rotation.
class BoneFollower final : public Behaviour {
public:
    // The node moves there at once. An unknown bone is a logged error and changes nothing.
    void SetBone(std::string_view bone);
    const std::string& BoneName() const { return mBone; }

    void Read(Attributes& in) override;
    void Check(const Attributes& in) override;
    void OnEnabled() override { Follow(); }
    void LateTick() override { Follow(); }

private:
    Ref<SkeletonGraphic> FindView() const;
    bool CanFollow(std::string_view bone) const;
    void Follow();

    std::string mBone;
    bool mTurns = true;
};
