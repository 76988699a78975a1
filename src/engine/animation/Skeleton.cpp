/*
 * Turns an element into a Skeleton: bones in a flat list, their draw order, skins and animations.
 * SkeletonReader fills one Skeleton step by step, and later steps look up what earlier ones have
 * stored, so the bones come first. Mistakes are reported and reading goes on. The Find methods
 * answer the first entry of a name, or nothing.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/pictures/Sprite.h"
#include "engine/resources/Attributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr float kDefaultMix = 0.15f;

// Points of the frame are given as the artist sees them: from its top left, with y down.
Vec2 PivotInFrame(const Sprite& picture) {
    // With a height of 100 and a pivot 30 above the bottom, the result is 70 from the top.
    return {picture.pivot.x, picture.size.y - picture.pivot.y};
}

// Null means either that the attribute is absent, which is not reported, or that its picture is
// unknown, which is.
std::shared_ptr<Sprite> ReadPicture(Attributes& in, std::string_view attribute) {
    std::string name;
    if (!in.Read(attribute, name))
        return nullptr;
    if (Sprite::Exists(name))
        return Sprite::Named(name);
    in.Report(fmt::format("there is no picture \"{}\"", name));
    return nullptr;
}

class SkeletonReader {
public:
    // Works once per reader, since the result is moved out of the member at the end.
    Skeleton Read(Attributes& in) {
        Vec2 origin{0};
        in.Read("origin", origin);
        in.Read("mix", mMix);
        ReadBones(in, Skeleton::kRoot, origin);
        SortForDrawing();
        in.ReadChildren("skin", [this](Attributes& skin) { ReadSkin(skin); });
        in.ReadChildren("animation", [this](Attributes& animation) { ReadAnimation(animation); });
        // One entry for each channel at the same index, empty where the bone is unknown.
        for (const Channel& channel : mSkeleton.channels.list)
            mSkeleton.channelBones.push_back(mSkeleton.FindBone(channel.target));
        return std::move(mSkeleton);
    }

private:
    // Calls itself for the bones within a bone. A parent is stored before its children, so its
    // index is the lower one.
    void ReadBones(Attributes& in, std::size_t parent, Vec2 parentJoint) {
        in.ReadChildren("bone", [&](Attributes& element) {
            // The order starts as the parent's, so an "order" on one bone also moves those below
            // it unless they give their own.
            Skeleton::Bone bone{.name = {}, .parent = parent, .rest = {}, .order = mSkeleton.bones[parent].order};
            if (element.Require("name", bone.name) && mSkeleton.FindBone(bone.name))
                element.Report(fmt::format("there are two bones \"{}\"", bone.name));
            ReadLook(element, bone);

            Vec2 joint = bone.rest.picture ? PivotInFrame(*bone.rest.picture) : parentJoint;
            element.Read("at", joint);
            // Joints are points of the frame with y down, while positions have y up. From a parent
            // joint of (100, 200) to one of (130, 150) the position is (30, 50).
            if (!element.Read("pos", bone.rest.position))
                bone.rest.position = (joint - parentJoint) * Vec2(1, -1);
            element.Read("rotation", bone.rest.rotation);
            element.Read("scale", bone.rest.scale);

            mSkeleton.bones.push_back(std::move(bone));
            // An index is passed down, not a reference, because adding bones may move the list's
            // storage.
            ReadBones(element, mSkeleton.bones.size() - 1, joint);
        });
    }

    static void ReadLook(Attributes& in, Skeleton::Bone& bone) {
        bone.rest.picture = ReadPicture(in, "picture");
        in.Read("color", bone.rest.color);
        // Comes after the colour, whose alpha it replaces.
        in.Read("alpha", bone.rest.color.a);
        in.Read("active", bone.rest.isActive);
        in.Read("additive", bone.isAdditive);
        in.Read("order", bone.order);
    }

    void SortForDrawing() {
        mSkeleton.drawOrder.resize(mSkeleton.bones.size());
        std::iota(mSkeleton.drawOrder.begin(), mSkeleton.drawOrder.end(), 0);
        // A stable sort keeps the file's order among equals: bones with the orders 0, 2, 0, 1 are
        // drawn as 0, 2, 3, 1.
        std::ranges::stable_sort(mSkeleton.drawOrder, {}, [this](std::size_t i) { return mSkeleton.bones[i].order; });
    }

    void ReadSkin(Attributes& in) {
        Skeleton::Skin skin;
        if (in.Require("name", skin.name) && mSkeleton.FindSkin(skin.name))
            in.Report(fmt::format("there are two skins \"{}\"", skin.name));
        in.ReadChildren("swap", [&](Attributes& swap) {
            if (!swap.Has("picture"))
                swap.Report("<swap> needs the attribute \"picture\"");
            skin.swaps[ReadPicture(swap, "picture")] = ReadPicture(swap, "with");
        });
        in.ReadChildren("tint", [&](Attributes& tint) {
            std::vector<std::string> names;
            Color color;
            tint.Require("bone", names);
            tint.Require("color", color);
            // An unknown bone is reported and passed over; the others still get the tint.
            for (const std::string& name : names)
                if (const std::optional<std::size_t> bone = RequireBone(name, tint.Source().origin))
                    skin.boneTints[*bone] = color;
        });
        mSkeleton.skins.push_back(std::move(skin));
    }

    void ReadAnimation(Attributes& in) {
        Skeleton::Animation animation{Clip::Read(in, {.target = "bone", .picture = "picture"}, mSkeleton.channels),
                                      mMix};
        in.Read("mix", animation.mix);
        // Asked before the animation is added, which would otherwise find itself.
        if (mSkeleton.FindAnimation(animation.clip.name))
            in.Report(fmt::format("there are two animations \"{}\"", animation.clip.name));
        for (const Clip::Track& track : animation.clip.tracks)
            RequireBone(mSkeleton.channels.list[track.channel].target, track.origin);
        mSkeleton.animations.push_back(std::move(animation));
    }

    std::optional<std::size_t> RequireBone(std::string_view name, const Origin& origin) const {
        const std::optional<std::size_t> bone = mSkeleton.FindBone(name);
        if (!bone)
            origin.Report(fmt::format("there is no bone \"{}\"", name));
        return bone;
    }

    Skeleton mSkeleton;
    float mMix = kDefaultMix;
};

} // namespace

std::shared_ptr<Skeleton> Skeleton::Load(const ResourceFile& file) {
    const Element root = Element::Parse(file);
    Attributes in(root);
    return std::make_shared<Skeleton>(SkeletonReader().Read(in));
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<std::size_t>(found - bones.begin());
}

// The pointer leads into the list, so it holds only until the list of skins changes.
const Skeleton::Skin* Skeleton::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found == skins.end() ? nullptr : &*found;
}

const Skeleton::Animation* Skeleton::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find_if(animations, [&](const Animation& it) { return it.clip.name == name; });
    return found == animations.end() ? nullptr : &*found;
}
