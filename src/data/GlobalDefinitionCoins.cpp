// The balance, and the coins that fly across the screen when it changes.

#include "data/GlobalDefinition.h"

#include "data/analytics/StatisticTrackHelper.h"
#include "data/storage/Stored.h"
#include "engine/storage/Settings.h"
#include "framework/effects/ParticleSystemTarget.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr const char* kCoinKey = "Coin";
constexpr const char* kCoinType = "coin";

constexpr int kThousand = 1'000;
constexpr int kMillion = 1'000'000;

constexpr const char* kCoinSound = "2003";
constexpr float kCoinSoundDelays[] = {0, 0.2f, 0.4f};
constexpr float kFlightSeconds = 2;

// Takes a number of tenths: 15 with 'K' gives "1.5K", while 20 gives "2K", because a zero after
// the point is dropped.
std::string TenthsText(std::int64_t tenths, char unit) {
    if (tenths % 10 == 0)
        return fmt::format("{}{}", tenths / 10, unit);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

} // namespace

int GlobalDefinition::Coin() {
    // The fallback is worked out on every call, even when a balance is stored. A missing or
    // malformed "InitialCoin" therefore fails for old players as well as new ones.
    return Settings::GetInt(kCoinKey, IntValue(GetConstantValue("InitialCoin")));
}

void GlobalDefinition::SetCoin(int balance) {
    StoreInt(kCoinKey, balance);
    onCoinChanged(balance);
}

void GlobalDefinition::AddCoin(int count, const std::string& type) {
    // SetCoin saves and tells the listeners first. The balance is then read again, so the event
    // carries what is left after the change, including anything a listener has altered.
    SetCoin(SaturatedSum(Coin(), count));
    StatisticTrackHelper::TrackGetCoins(kCoinType, type, count, Coin());
}

void GlobalDefinition::ReduceCoin(int count, const std::string& type) {
    // The count is widened before its sign is turned, since the negative of the lowest int does
    // not fit into an int.
    SetCoin(SaturatedSum(Coin(), -std::int64_t{count}));
    StatisticTrackHelper::TrackCostCoins(kCoinType, type, count, Coin());
}

// 1,250,000 becomes 13,000,000 after the scaling and the added half, and the division leaves 13
// tenths, "1.3M". The 64-bit arithmetic matters here, because ten times a large balance overflows
// an int.
std::string GlobalDefinition::KM(int n) {
    // Millions go to the nearest tenth. Thousands are rounded down, so they never promise more than she can spend.
    if (n >= kMillion)
        return TenthsText((std::int64_t{n} * 10 + kMillion / 2) / kMillion, 'M');
    // The integer division does the rounding down: 1,999 gives 19 tenths, "1.9K", and 999,999
    // gives "999.9K". Below a million, ten times n still fits into an int.
    if (n >= kThousand)
        return TenthsText(n * 10 / kThousand, 'K');
    return std::to_string(n);
}

void GlobalDefinition::FlyCoinFromTo(Vec2 beginPos, Ref<Node> end) {
    if (TokenBox::instance)
        PlayFlyEffect("Effect/gold/gold", beginPos, end);
}

void GlobalDefinition::PlayFlyEffect(std::string_view path, Vec2 beginPos, Ref<Node> end) {
    // The sounds are asked for before the effect is made, so they are heard even when the path
    // yields no effect.
    for (const float delay : kCoinSoundDelays)
        SampleSound2D::PlayEffect(kCoinSound, false, delay, 1);

    const Ref<Node> effect = ZelkUtils::Instantiate(path);
    if (!effect)
        return;
    effect->SetWorldPosition(beginPos);
    for (const Ref<ParticleSystemTarget>& attractor : effect->GetAllBelow<ParticleSystemTarget>())
        attractor->Target = end;
    // The effect removes itself, so callers have nothing to keep or clean up.
    effect->DestroyAfter(kFlightSeconds);
}
