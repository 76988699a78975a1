#pragma once

#include <string_view>

// How a movement spends its time. In starts gently, Out ends gently.
// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far the movement has come after that fraction of its time: exactly 0 and 1 at the ends, perhaps more in between.
float Eased(Ease ease, float time);

// "linear", or "in-", "out-" or "in-out-" followed by "sine", "quad", "back" and so on.
bool ParseValue(std::string_view text, Ease& ease);
