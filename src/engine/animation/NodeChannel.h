#pragma once

#include "engine/animation/clips/ClipPlayer.h"
#include "engine/core/objects/Ref.h"

// An animator's hold on one property of one node. It remembers what the property was before a clip took it, puts
// that back when no clip wants it any more, and otherwise writes only what has changed, so that a node whose clip has
// ended is free for tweens and layout.
class NodeChannel {
public:
    // The target is a node below the root, or the root itself.
    NodeChannel(Node& root, const Channel& channel);

    // Why the channel can move nothing, if so.
    std::optional<std::string> Fault() const;

    // The value that leaves the node as it is without any clip.
    Vec4 Rest() const;
    void Show(const PoseValue& wanted, const Channels& channels);
    // The next value is written even if it is the same as the last.
    void Refresh() { mShown.reset(); }

private:
    Ref<Node> Target() const;
    bool IsRelative() const;
    Vec4 Read() const;
    void Write(Vec4 value, const Channels& channels);
    void WriteRelative(Vec4 value, const Channels& channels);
    void Take();

    Ref<Node> mRoot;
    const Channel* mChannel;
    mutable Ref<Node> mTarget;
    bool mIsTaken = false;
    Vec4 mRest{0};
    std::shared_ptr<Sprite> mRestPicture;
    std::optional<Vec4> mShown;
    Vec4 mWritten{0};
};
