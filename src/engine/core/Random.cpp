/*
 * Steps a 64-bit state by a fixed amount per draw and scrambles each result, then narrows it to
 * floats and integers. Two streams, each with its own state, keep draws for looks from shifting
 * those for rules.
 */
#include "engine/core/Random.h"

#include <random>

// The standard's distributions differ between libraries and its generators are too heavy for a header, so a stream
// is SplitMix64.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so nothing is rounded on conversion and the largest draw
    // gives exactly 1.
    constexpr std::uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() & kLargest) / kLargest;
}

int RandomStream::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened before subtracting, as the span can overflow an int: from -2000000000 to 2000000000
    // it is 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

void Random::Seed(std::uint64_t seed) {
    Rules() = RandomStream(seed);
    Looks() = RandomStream(~seed);
}

RandomStream& Random::Rules() {
    static RandomStream stream(std::random_device{}());
    return stream;
}

RandomStream& Random::Looks() {
    static RandomStream stream(std::random_device{}());
    return stream;
}
