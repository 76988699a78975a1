#include "engine/core/timing/LocalClock.h"

#include "engine/core/timing/Time.h"

#include <ctime>
#include <optional>

namespace {

// What the clock read when real time was zero; none while it follows the system.
std::optional<std::int64_t> sStart;

std::int64_t WholeRealSeconds() {
    const auto whole = static_cast<std::int64_t>(Time::Real());
    return Time::HasReached(Time::Real(), static_cast<double>(whole + 1)) ? whole + 1 : whole;
}

std::int64_t SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Without this a change of time zone would go unnoticed until the next start.
    tzset();
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

} // namespace

std::int64_t LocalClock::Now() {
    return sStart ? *sStart + WholeRealSeconds() : SystemNow();
}

void LocalClock::Set(std::int64_t seconds) {
    sStart = seconds - WholeRealSeconds();
}

void LocalClock::Skip(std::int64_t seconds) {
    Set(Now() + seconds);
}
