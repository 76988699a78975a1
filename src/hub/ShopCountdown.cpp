/*
 * Runs a six-hour countdown that starts over when it ends. The settings hold the moment it ends,
 * so it goes on while the game is closed.
 */
#include "hub/ShopCountdown.h"

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "framework/core/DateTimeManager.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kEndKey = "__shopbag_time__";
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kRound = 6 * kHour;

} // namespace

void ShopCountdown::Load() {
    // A missing or unreadable end becomes 0, which is long past, so Refresh starts a new round.
    mShopBagTime = ParseNumber<std::int64_t>(Settings::GetString(kEndKey)).value_or(0);
}

void ShopCountdown::Save() const {
    Settings::SetString(kEndKey, std::to_string(mShopBagTime));
    Settings::Save();
}

std::string ShopCountdown::Refresh() {
    const std::int64_t now = GameFramework::DateTimeManager::nowTime();
    if (mShopBagTime <= now) {
        mShopBagTime = now + kRound;
        Save();
    }
    const std::int64_t left = mShopBagTime - now;
    // With 3725 seconds left this gives "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", left / kHour, left % kHour / kMinute, left % kMinute);
}
