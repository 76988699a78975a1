#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

// One value over time, written as "0: .6; .3 out-back: 1" (docs/animation.md). Whatever its kind, the value is kept as
// four numbers, so that all kinds are sampled and blended alike.
class Keys {
public:
    struct Spelling {
        std::function<bool(std::string_view text, Vec4& value)> parseValue;
        // For keys that name no ease. Without one the value jumps.
        std::optional<Ease> ease;
        // What keys without times are spread over.
        float length = 0;
    };

    // None when the text is malformed or its times go backwards.
    static std::optional<Keys> Parse(std::string_view text, const Spelling& spelling);

    float EndTime() const { return mKeys.back().time; }

    // The first value holds before its key, and the last one after.
    Vec4 At(float time) const;
    // The last key leads on to the first one of the next round.
    Vec4 InLoopAt(float time, float length) const;

private:
    struct Key {
        float time = 0;
        // How the value arrives from the key before.
        std::optional<Ease> ease;
        Vec4 value{0};
    };

    static bool ParseTiming(std::string_view text, Key& key);
    static Vec4 Between(const Key& from, const Key& to, float fraction);

    std::vector<Key> mKeys;
};
