#pragma once

#include "engine/animation/clips/Clip.h"
#include "engine/core/Color.h"

#include <map>

// Bones that carry pictures, with their skins and animations (docs/animation.md). A SkeletonGraphic shows one.
struct Skeleton {
    // A bone's place within its parent, and its look.
    struct BoneValues {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        // Alpha passes on to the bones below; the colour does not.
        Color color;
        bool isActive = true;
        std::shared_ptr<Sprite> picture;
    };

    struct Bone {
        std::string name;
        std::size_t parent = kRoot;
        BoneValues rest;
        bool isAdditive = false;
        int order = 0;
    };

    struct Skin {
        std::string name;
        std::map<std::shared_ptr<Sprite>, std::shared_ptr<Sprite>> swaps;
        std::map<std::size_t, Color> boneTints;
    };

    struct Animation {
        Clip clip;
        // Seconds over which it takes over from the animation before.
        float mix = 0;
    };

    // The nameless bone at the origin, which holds all others.
    static constexpr std::size_t kRoot = 0;

    static constexpr std::string_view kExtension = ".skeleton";
    static std::shared_ptr<Skeleton> Load(const ResourceFile& file);

    std::optional<std::size_t> FindBone(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

    // Parents come before their children.
    std::vector<Bone> bones{1};
    std::vector<std::size_t> drawOrder;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    Channels channels;
    // For each channel; none for one whose bone is missing.
    std::vector<std::optional<std::size_t>> channelBones;
};
