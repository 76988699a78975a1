#pragma once

#include <cstdint>

// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : mState(seed) {}

    std::uint64_t Bits();
    // From 0 to 1.
    float Value();
    // From low up to, but not including, high; low when there is nothing in between.
    int Range(int low, int high);
    // From low to high, both included.
    float Range(float low, float high) { return low + (high - low) * Value(); }

private:
    std::uint64_t mState;
};

// The game's one source of chance. It differs from run to run unless it is seeded.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value() { return Rules().Value(); }
    static int Range(int low, int high) { return Rules().Range(low, high); }
    static float Range(float low, float high) { return Rules().Range(low, high); }

    // For what is only seen, so that one more sparkle never changes which flower grows.
    static RandomStream& Looks();

private:
    static RandomStream& Rules();
};
