#include "engine/animation/SkeletonPose.h"

#include "engine/render/graphics/Painter.h"
#include "engine/render/pictures/Sprite.h"

namespace {

Vec4 RestValue(const Skeleton::BoneValues& rest, Property property) {
    switch (property) {
    case Property::Position: return {rest.position, 0, 0};
    case Property::Offset:
    case Property::Rotation: break;
    case Property::Scale: return Vec4(1);
    case Property::Color: return {rest.color.r, rest.color.g, rest.color.b, 1};
    case Property::Alpha: return Vec4(rest.color.a);
    case Property::Picture: return Vec4(Channel::kOwnPicture);
    case Property::Active: return Vec4(rest.isActive);
    }
    return Vec4(0);
}

void Change(Skeleton::BoneValues& bone, const Skeleton::BoneValues& rest, Property property, Vec4 value,
            const Channels& channels) {
    switch (property) {
    case Property::Position: bone.position += Vec2(value) - rest.position; break;
    case Property::Offset: bone.position += Vec2(value); break;
    case Property::Rotation: bone.rotation += value.x; break;
    case Property::Scale: bone.scale *= Vec2(value); break;
    case Property::Color: bone.color = {value.r, value.g, value.b, bone.color.a}; break;
    case Property::Alpha: bone.color.a = glm::clamp(value.x, 0.0f, 1.0f); break;
    case Property::Picture:
        if (value.x != Channel::kOwnPicture)
            bone.picture = channels.pictures[static_cast<std::size_t>(value.x)];
        break;
    case Property::Active: bone.isActive = value.x != 0; break;
    }
}

template <class Key, class Value>
const Value& Lookup(const std::map<Key, Value>& map, const Key& key, const Value& otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

// A picture of the same frame as the bone's own stays where it was drawn, whatever its pivot.
Affine Aligned(Affine placement, const Sprite& shown, const Sprite* own) {
    if (own && own->size == shown.size)
        placement.origin = placement.Point(shown.pivot - own->pivot);
    return placement;
}

} // namespace

Pose& SkeletonPose::Reset(const Skeleton& skeleton) {
    mValues.resize(skeleton.channelBones.size());
    for (std::size_t i = 0; i < mValues.size(); ++i)
        if (const std::optional<std::size_t> bone = skeleton.channelBones[i])
            mValues[i] = {RestValue(skeleton.bones[*bone].rest, skeleton.channels.list[i].property), false};
    return mValues;
}

void SkeletonPose::PlaceBones(const Skeleton& skeleton) {
    mBones.clear();
    for (const Skeleton::Bone& bone : skeleton.bones)
        mBones.push_back({bone.rest, {}});
    for (std::size_t i = 0; i < mValues.size(); ++i)
        if (const std::optional<std::size_t> bone = skeleton.channelBones[i]; bone && mValues[i].isKeyed)
            Change(mBones[*bone], skeleton.bones[*bone].rest, skeleton.channels.list[i].property, mValues[i].value,
                   skeleton.channels);

    for (std::size_t i = 0; i < mBones.size(); ++i) {
        PosedBone& bone = mBones[i];
        bone.placement = Affine::From(bone.position, bone.rotation, bone.scale);
        if (i == Skeleton::kRoot)
            continue;
        const PosedBone& parent = mBones[skeleton.bones[i].parent];
        bone.placement = parent.placement * bone.placement;
        bone.color.a *= parent.color.a;
        bone.isActive &= parent.isActive;
    }
}

void SkeletonPose::PlacePictures(const Skeleton& skeleton, const Skeleton::Skin* skin) {
    constexpr Color kNoTint = Color::White();
    mPictures.clear();
    for (const std::size_t index : skeleton.drawOrder) {
        const PosedBone& bone = mBones[index];
        if (!bone.picture || !bone.isActive || bone.color.a <= 0)
            continue;
        const Sprite* sprite = (skin ? Lookup(skin->swaps, bone.picture, bone.picture) : bone.picture).get();
        if (!sprite)
            continue;
        const Color tint = skin ? Lookup(skin->boneTints, index, kNoTint) : kNoTint;
        mPictures.push_back({sprite, Aligned(bone.placement, *sprite, skeleton.bones[index].rest.picture.get()),
                             bone.color * tint, skeleton.bones[index].isAdditive});
    }
}

Rect SkeletonPose::Bounds() const {
    std::optional<Rect> bounds;
    for (const Picture& picture : mPictures) {
        const Sprite& sprite = *picture.sprite;
        const Rect own = picture.placement.Bounds(Rect::At(sprite.drawn.min - sprite.pivot, sprite.drawn.Size()));
        bounds = own.Union(bounds.value_or(own));
    }
    return bounds.value_or(Rect());
}

void SkeletonPose::Draw(Painter& painter, const Color& color) const {
    for (const Picture& picture : mPictures) {
        painter.SetAdditive(picture.isAdditive);
        painter.DrawSprite(*picture.sprite, picture.placement, color * picture.color);
    }
    painter.SetAdditive(false);
}
