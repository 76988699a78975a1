/*
 * Stands between a pose and one property of one node. Show takes the property over when a clip
 * first keys it, writes values that differ from the last, and puts the resting value back when no
 * clip keys it any longer. Offsets, rotations and scales are applied on top of the resting value;
 * the other properties are replaced outright.
 */
#include "engine/animation/NodeChannel.h"

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

// Keeps only the address of the channel, which must outlive this object.
NodeChannel::NodeChannel(Node& root, const Channel& channel) : mRoot(root), mChannel(&channel) {}

Ref<Node> NodeChannel::Target() const {
    // Looked up on first use and again whenever no node is held. A node below the root wins over
    // the root if both have the name.
    if (!mTarget && !mChannel->target.empty())
        mTarget = mRoot->Find(mChannel->target);
    if (!mTarget && (mChannel->target.empty() || mChannel->target == mRoot->Name()))
        mTarget = mRoot;
    return mTarget;
}

std::optional<std::string> NodeChannel::Fault() const {
    const Ref<Node> node = Target();
    if (!node)
        return fmt::format("there is no node \"{}\" below \"{}\"", mChannel->target, mRoot->Path());
    const Property property = mChannel->property;
    if (property == Property::Alpha && !node->Get<CanvasGroup>() && !node->Get<Graphic>())
        return fmt::format("\"{}\" has neither a canvas group nor a graphic to fade", node->Path());
    if (property == Property::Color && !node->Get<Graphic>())
        return fmt::format("\"{}\" has no graphic to colour", node->Path());
    if (property == Property::Picture && !node->Get<Image>())
        return fmt::format("\"{}\" has no image to show a sprite", node->Path());
    if (property == Property::Active && node == mRoot)
        return fmt::format("the animator of \"{}\" would switch itself off", node->Path());
    return std::nullopt;
}

bool NodeChannel::IsRelative() const {
    const Property property = mChannel->property;
    return property == Property::Offset || property == Property::Rotation || property == Property::Scale;
}

// Relative properties rest at no change, that is 0 or a factor of 1. The others answer the
// remembered value while taken, since the node itself then shows the clip's.
Vec4 NodeChannel::Rest() const {
    if (IsRelative())
        return Vec4(mChannel->property == Property::Scale ? 1 : 0);
    return mIsTaken || !Target() ? mRest : Read();
}

void NodeChannel::Show(const PoseValue& wanted, const Channels& channels) {
    if (!(wanted.isKeyed || mIsTaken) || !Target())
        return;
    if (!mIsTaken)
        Take();
    // When the keys end, wanted holds the resting value: it is written one last time below, and
    // the next call without a key returns at the top.
    mIsTaken = wanted.isKeyed;
    if (std::exchange(mShown, wanted.value) == wanted.value)
        return;
    if (IsRelative())
        WriteRelative(wanted.value, channels);
    else
        Write(wanted.value, channels);
}

void NodeChannel::Take() {
    mRest = mWritten = Read();
    mShown.reset();
    // A pose value holds only numbers, so the sprite is kept beside it and kOwnPicture stands for
    // it.
    if (const Ref<Image> image = mTarget->Get<Image>(); image && mChannel->property == Property::Picture)
        mRestPicture = image->GetSprite();
}

void NodeChannel::WriteRelative(Vec4 value, const Channels& channels) {
    // Where layout or code has put the node meanwhile is its new place of rest.
    const Vec4 found = Read();
    // Say x rests at 10 and an offset of 5 has written 15. If layout then sets 40, that differs
    // from 15 and becomes the rest, and an offset of 6 writes 46. An axis that was left alone
    // keeps its rest.
    for (const int axis : {0, 1})
        if (found[axis] != mWritten[axis])
            mRest[axis] = found[axis];
    mWritten = mChannel->property == Property::Scale ? mRest * value : mRest + value;
    Write(mWritten, channels);
}

// Uses mTarget directly, so callers have to ask Target() first.
Vec4 NodeChannel::Read() const {
    const Node& node = *mTarget;
    switch (mChannel->property) {
    case Property::Position:
    case Property::Offset: return {node.AnchoredPosition(), 0, 0};
    case Property::Rotation: return {node.Rotation(), 0, 0, 0};
    case Property::Scale: return {node.Scale(), 0, 0};
    case Property::Color:
        if (const Ref<Graphic> graphic = node.Get<Graphic>())
            return {graphic->GetColor().r, graphic->GetColor().g, graphic->GetColor().b, 1};
        break;
    case Property::Alpha:
        // The group goes before the graphic, as it does in Write, so that the value put back goes
        // where it was read.
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>())
            return Vec4(group->Alpha());
        if (const Ref<Graphic> graphic = node.Get<Graphic>())
            return Vec4(graphic->GetColor().a);
        break;
    case Property::Picture: return Vec4(Channel::kOwnPicture);
    case Property::Active: return Vec4(node.IsActive());
    }
    return Vec4(1);
}

void NodeChannel::Write(Vec4 value, const Channels& channels) {
    Node& node = *mTarget;
    switch (mChannel->property) {
    case Property::Position:
    case Property::Offset: return node.SetAnchoredPosition(Vec2(value));
    case Property::Rotation: return node.SetRotation(value.x);
    case Property::Scale: return node.SetScale(Vec2(value));
    case Property::Color:
        // Alpha is a property of its own, so the graphic's present one is kept.
        if (const Ref<Graphic> graphic = node.Get<Graphic>())
            graphic->SetColor({value.r, value.g, value.b, graphic->GetColor().a});
        return;
    case Property::Alpha:
        if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>())
            group->SetAlpha(glm::clamp(value.x, 0.0f, 1.0f));
        else if (const Ref<Graphic> graphic = node.Get<Graphic>())
            graphic->SetColor(graphic->GetColor().WithAlpha(glm::clamp(value.x, 0.0f, 1.0f)));
        return;
    case Property::Picture:
        if (const Ref<Image> image = node.Get<Image>())
            image->SetSprite(value.x == Channel::kOwnPicture ? mRestPicture
                                                             : channels.pictures[static_cast<std::size_t>(value.x)]);
        return;
    case Property::Active: return node.SetActive(value.x != 0);
    }
}
