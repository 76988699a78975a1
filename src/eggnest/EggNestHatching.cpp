// What a tap on an egg leads to, and the highest level that has hatched.

#include "eggnest/EggNest.h"

#include "data/storage/Stored.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/panels/GetFreeFairyUIPanel.h"
#include "eggnest/panels/UnlockMaxLevelFairyContainer.h"
#include "engine/storage/Settings.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/panels/UntilHidden.h"

using namespace GameFramework;

namespace {

constexpr auto kMaxLevelKey = "GetUnlockFairyMaxLevel";
constexpr auto kGiftPanel = "GetFreeFairyUIPanel";

} // namespace

int EggNest::GetUnlockFairyMaxLevel() {
    return Settings::GetInt(kMaxLevelKey);
}

void EggNest::SetUnlockFairyMaxLevel(int maxLevel) {
    StoreInt(kMaxLevelKey, maxLevel);
}

bool EggNest::ReachLevel(int level) {
    const bool isNew = level > GetUnlockFairyMaxLevel();
    if (isNew)
        SetUnlockFairyMaxLevel(level);
    return isNew;
}

void EggNest::OnClickEgg() {
    if (mContents.eggType == EggType::Special) {
        StartRoutine(OfferFreeFairy());
        return;
    }

    // The level counts as reached before its rewards are paid, so that quitting over the panel cannot earn them twice.
    const bool isNewLevel = ReachLevel(level());
    if (isNewLevel && mContents.eggType == EggType::NewLevel)
        CelebrateNewLevel();
    else
        onOpenEgg(*this, isNewLevel);
}

Routine EggNest::OfferFreeFairy() {
    UIPanelManager& panels = UIPanelManager::Instance();
    // Taps get past a panel that is closing, and its fairy is promised to the egg that opened it.
    co_await UntilHidden(panels.GetLoadedUI(kGiftPanel));
    if (!HasSpecialEgg() || panels.IsUiShow(kGiftPanel))
        co_return;
    const auto [beginLevel, endLevel] = GetNode().GetAbove<EggNestScene>()->GetNewSpecialEggLevel();
    const auto gift = panels.ShowUIPanel<GetFreeFairyUIPanel>(kGiftPanel, {beginLevel, endLevel});
    gift->onHide = {this, &EggNest::TakeFreeFairy};
}

void EggNest::TakeFreeFairy(int level, Row<EggNestTemplate> row) {
    if (level == 0 || !row || !HasSpecialEgg())
        return;
    SetFairyLevel(level);
    ReachLevel(level);
    onOpenEgg(*this, false);
}

void EggNest::CelebrateNewLevel() {
    const auto celebration = UIPanelManager::Instance().ShowUIPanel<UnlockMaxLevelFairyContainer>(
        "UnlockMaxLevelFairyContainer", {mContents.eggNestConfig, level()});
    celebration->onPreHide = {this, [this] { onOpenEgg(*this, true); }};
}
