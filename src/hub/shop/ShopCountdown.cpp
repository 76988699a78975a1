#include "hub/shop/ShopCountdown.h"

#include "data/storage/Stored.h"
#include "framework/core/DateTimeManager.h"
#include "hub/widgets/CountdownText.h"

namespace {

constexpr std::string_view kEndKey = "__shopbag_time__";
constexpr std::int64_t kRoundSeconds = 6 * 60 * 60;

} // namespace

void ShopCountdown::Load() {
    mShopBagTime = StoredTime(kEndKey);
}

void ShopCountdown::Save() const {
    StoreTime(kEndKey, mShopBagTime);
}

std::string ShopCountdown::Refresh() {
    const std::int64_t now = GameFramework::DateTimeManager::nowTime();
    // More than a round is left only when the clock has been set back.
    if (mShopBagTime <= now || mShopBagTime > now + kRoundSeconds) {
        mShopBagTime = now + kRoundSeconds;
        Save();
    }
    return CountdownText(mShopBagTime - now);
}
