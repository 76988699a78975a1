#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

// The time left as a label shows it: "03:02:05".
inline std::string CountdownText(std::int64_t seconds) {
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}
