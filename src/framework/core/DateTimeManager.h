#pragma once

#include "engine/core/timing/LocalClock.h"

namespace GameFramework {

// The local clock in the units of every stored date and time: days and seconds since the start of the year 1.
class DateTimeManager {
public:
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    static std::int64_t nowTime() { return LocalClock::Now() + kDaysBefore1970 * kSecondsPerDay; }
    static int nowDay() { return static_cast<int>(nowTime() / kSecondsPerDay); }
    // The next midnight.
    static std::int64_t nextDay00Time() { return (nowDay() + 1) * kSecondsPerDay; }

private:
    static constexpr std::int64_t kDaysBefore1970 = 719'162;
};

} // namespace GameFramework
