// Selling eggs, and what is in them.

#include "eggnest/EggNestScene.h"

#include "data/GlobalDefinition.h"
#include "engine/core/Random.h"
#include "engine/render/canvas/Canvas.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/NotEnoughTipDialog.h"
#include "hub/common/Tips.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace GameFramework;

namespace {

// From here on every nest may hold another level. Special eggs then match the lowest ones, so that merging can go on.
constexpr int kCrowdedLevel = EggNestScene::kNestCount;
constexpr Vec2 kArrowPosition{0, 105};
constexpr int kArrowOrder = EggNest::kHeldOrder - 1;

} // namespace

void EggNestScene::OnClickSpawnEgg() {
    const auto nest = std::ranges::find_if(mEggNests, &EggNest::IsEmpty);
    if (nest == mEggNests.end())
        return Tips::Show(GlobalDefinition::GetText("@4013"));
    if (GlobalDefinition::Coin() < mSpawnEggCoinPriceCount)
        return NotEnoughTipDialog::OfferCoins("@4022");

    (*nest)->DropEgg(DrawEggType());
    // The egg and its price reach the disk together, when the frame ends.
    WriteEggNestJson();
    GlobalDefinition::ReduceCoin(mSpawnEggCoinPriceCount, "egg");
    // Not at the first egg on the board: a merge may have left a new-level egg before this one.
    PointAtEgg(**nest);
    RefreshSpawnEggBtn();
}

EggType EggNestScene::DrawEggType() const {
    const int maxLevel = GetEggMaxLevel();
    if (maxLevel >= kCrowdedLevel && GetSpecialEggNestCount() == 0)
        return GetEmptyEggNestCount() == 1 ? EggType::Special : EggType::Normal;
    const Row<EggNestTemplate> row = GetEggNestTemplateByLevel(maxLevel);
    return row && Random::Value() < row->SpecialEggProbability ? EggType::Special : EggType::Normal;
}

EggNestScene::SpecialEggLevels EggNestScene::GetNewSpecialEggLevel() const {
    std::set<int> levels;
    for (const Ref<EggNest>& nest : mEggNests)
        if (!nest->IsEmpty() && !nest->HasSpecialEgg())
            levels.insert(nest->level());
    if (levels.empty())
        return {1, 2};

    const int highest = *levels.rbegin();
    if (highest < kCrowdedLevel)
        return {highest / 2, highest / 2 + 1};
    const int lowest = *levels.begin();
    return {lowest, lowest == highest ? lowest : *levels.upper_bound(lowest)};
}

void EggNestScene::RefreshSpawnEggBtn() {
    Node& button = ccSpawnEgg_Image->GetNode();
    const bool hasRoom = GetEmptyEggNestCount() > 0;
    for (const Ref<Image>& image : button.GetAllBelow<Image>())
        image->SetMaterial(hasRoom ? nullptr : UiAtlas::UiMaterial::Gray());
    if (hasRoom)
        ActionHelper::PlayIntenseBreathAction(button);
    else
        ActionHelper::StopIntenseBreathAction(button);
}

void EggNestScene::PointAtFirstEgg() {
    if (const auto nest = std::ranges::find_if(mEggNests, &EggNest::HasEgg); nest != mEggNests.end())
        PointAtEgg(**nest);
}

void EggNestScene::PointAtEgg(EggNest& nest) {
    if (!std::exchange(mIsNeedClickTip, false))
        return;
    mArrowGuide = ZelkUtils::Instantiate("UI/Blueprints/Common/ArrowGuide", nest.GetNode());
    mArrowGuide->SetLocalPosition(kArrowPosition);
    // It reaches up into the row above, whose rims would cover it.
    const Ref<Canvas> canvas = mArrowGuide->Add<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kArrowOrder);
}

int EggNestScene::GetEggMaxLevel() const {
    return std::ranges::max(mEggNests, {}, &EggNest::level)->level();
}

int EggNestScene::GetSpecialEggNestCount() const {
    return static_cast<int>(std::ranges::count_if(mEggNests, &EggNest::HasSpecialEgg));
}

int EggNestScene::GetEmptyEggNestCount() const {
    return static_cast<int>(std::ranges::count_if(mEggNests, &EggNest::IsEmpty));
}
