#include "engine/ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {

// Just beyond an end the content follows the finger this much, and further out less and less.
constexpr float kFollowing = 0.5f;
// A fling may carry it further than a finger could, where undoing the resistance has no answer.
constexpr float kMostGiveUsed = 0.95f;

// Rates a second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;

// Below these the eye sees no more movement.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

ScrollAxis::Motion Glide(ScrollAxis::Motion motion, float seconds) {
    if (std::abs(motion.velocity) < kRestSpeed)
        return {motion.position, 0};
    const float velocity = motion.velocity * std::exp(-kFriction * seconds);
    return {motion.position + (motion.velocity - velocity) / kFriction, velocity};
}

// A critically damped spring, solved exactly so that a slow frame cannot make it swing.
ScrollAxis::Motion SpringTo(float end, ScrollAxis::Motion motion, float seconds) {
    const float offset = motion.position - end;
    if (std::abs(offset) < kRestDistance && std::abs(motion.velocity) < kRestSpeed)
        return {end, 0};
    const float drift = (motion.velocity + kSpring * offset) * seconds;
    const float decay = std::exp(-kSpring * seconds);
    return {end + (offset + drift) * decay, (motion.velocity - kSpring * drift) * decay};
}

} // namespace

float ScrollAxis::Clamped(float position) const {
    return std::clamp(position, lowest, highest);
}

float ScrollAxis::Resisted(float pulledTo) const {
    const float end = Clamped(pulledTo);
    const float beyond = (pulledTo - end) * kFollowing;
    return give > 0 ? end + beyond / (1 + std::abs(beyond) / give) : end;
}

float ScrollAxis::Unresisted(float position) const {
    const float end = Clamped(position);
    if (give <= 0)
        return end;
    const float used = std::min(std::abs(position - end) / give, kMostGiveUsed);
    return end + (position - end) / (1 - used) / kFollowing;
}

ScrollAxis::Motion ScrollAxis::Coast(Motion motion, float seconds) const {
    const float end = Clamped(motion.position);
    motion = end == motion.position ? Glide(motion, seconds) : SpringTo(end, motion, seconds);
    if (give <= 0 && Clamped(motion.position) != motion.position)
        return {Clamped(motion.position), 0};
    return motion;
}
