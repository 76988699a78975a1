#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A ball that hops ever higher, each hop twice as long as the last, and ends at the top of the fourth.
float Bounce(float t) {
    constexpr float kHalfHops = 11;
    const float time = t * kHalfHops;
    float top = 0.5f;
    float half = 0.5f;
    while (time > top + half) {
        top += 3 * half;
        half *= 2;
    }
    return (half * half - (time - top) * (time - top)) / 16;
}

// Each family is given by its In curve; Out and InOut are that curve turned about.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 9> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", Back},
    {"elastic", Elastic},
    {"bounce", Bounce},
}};

constexpr std::array<std::string_view, 3> kPrefixes{"in-", "out-", "in-out-"};

} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return time;
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kPrefixes.size()].in;
    switch (index % kPrefixes.size()) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

bool ParseValue(std::string_view text, Ease& ease) {
    int index = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view prefix : kPrefixes) {
            ++index;
            if (text.starts_with(prefix) && text.substr(prefix.size()) == family.name) {
                ease = static_cast<Ease>(index);
                return true;
            }
        }
    }
    ease = Ease::Linear;
    return text == "linear";
}
