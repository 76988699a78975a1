#pragma once

#include <cstdint>

// The clock on the player's wall, in whole seconds since the start of 1970 in her own time zone. It may jump either
// way.
class LocalClock {
public:
    static std::int64_t Now();

    // From now on the clock leaves the system's alone and runs from this value with the engine's real time.
    static void Set(std::int64_t seconds);
    static void Skip(std::int64_t seconds);
};
