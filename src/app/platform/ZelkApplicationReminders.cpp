// When the player is reminded of her fairy.

#include "app/platform/ZelkApplication.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/core/DateTimeManager.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::hours kMorning = 6h;
constexpr std::chrono::hours kNoon = 12h;
constexpr std::chrono::hours kEvening = 18h;
constexpr std::chrono::hours kLatestReminder = 22h;
constexpr std::chrono::hours kNight = 23h;
constexpr std::chrono::days kDay{1};

} // namespace

void ZelkApplication::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                                  std::string_view day468Msg) {
    // All times count from the last midnight.
    const std::chrono::seconds now = std::chrono::seconds(GameFramework::DateTimeManager::nowTime()) % kDay;
    // Turns a time counted from midnight into the wait in seconds from now, and draws a wording
    // for each reminder separately.
    const auto remind = [&](std::string_view message, std::chrono::seconds time) {
        AddLocalNotification(getRandomString(message), static_cast<float>((time - now).count()));
    };

    // The small hours still belong to the day before.
    const std::chrono::days tomorrow = now < kMorning ? 0 * kDay : kDay;
    const bool isNight = now < kMorning || now >= kNight;
    // By day the wait is exactly 24 hours. At 02:00 tomorrow is 0, so it is 22 - 2 = 20 hours; at
    // 23:30 it is 24 + 22 - 23.5 = 22.5 hours.
    remind(morrowMsg, tomorrow + (isNight ? kLatestReminder : now));
    // For a call at 20:00 the first of these is 24 + 24 + 12 - 20 = 40 hours away.
    for (const int daysLater : {1, 3, 5})
        remind(day357Msg, tomorrow + daysLater * kDay + kNoon);
    for (const int daysLater : {2, 4, 6})
        remind(day468Msg, tomorrow + daysLater * kDay + kEvening);
}

std::string ZelkApplication::getRandomString(std::string_view text) {
    // Empty parts count as wordings: "a||||||b" gives three, and the middle one is blank.
    const std::vector<std::string> wordings = Split(text, "|||", EmptyParts::Keep);
    return wordings.empty() ? "" : wordings[Random::Range(0, static_cast<int>(wordings.size()))];
}
