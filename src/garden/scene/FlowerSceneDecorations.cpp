// The garden's background, pots and stand, and the mode in which the player changes them.

#include "garden/scene/FlowerScene.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Settings.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "garden/panels/FlowerDecorationUIPanel.h"
#include "garden/panels/FlowerMenuUI.h"

using namespace GameFramework;

namespace {

using Type = FlowerDecorationScrollViewType;

constexpr auto kWearSound = "2014";

// Of the setting that holds the player's choice, and of the constant that holds the first one.
std::string ChoiceKey(std::string_view type) {
    // For "FlowerStand" this gives "FlowerDecoration_FlowerStand".
    return fmt::format("FlowerDecoration_{}", type);
}

// The decoration must name an effect. UseFlowerDecoration checks that before it calls.
void PlayEffect(const FlowerDecorationScrollViewTemplate& decoration, Node& parent) {
    ZelkUtils::Instantiate(decoration.Effect, parent)->SetLocalPosition(Vec2(decoration.EffectPos));
    SampleSound2D::PlayEffect(kWearSound);
}

} // namespace

// A choice that was never saved falls back to the constant of the same name. A key without a
// template leaves that part of the garden as it is, but is still passed to the panel. Nothing is
// celebrated here, since the player has chosen nothing new.
void FlowerScene::LoadDecorations() {
    FlowerDecorationUIPanel::Choices choices;
    for (const Type type : {Type::FlowerBg, Type::FlowerPot, Type::FlowerStand}) {
        const std::string setting = ChoiceKey(EnumName(type));
        const std::string key = Settings::GetString(setting, GlobalDefinition::GetConstantValue(setting));
        choices.emplace(EnumName(type), key);
        if (const Decoration decoration = FlowerDecorationScrollViewTemplate::Tem(key))
            UseFlowerDecoration(decoration, false);
    }
    mFlowerDecorationUI->Init(choices);
}

// The panel holds the current choices, and the scene keeps no copy. Its map uses the type names
// that LoadDecorations passed to Init, so the same settings are read again on the next visit.
void FlowerScene::StoreDecorations() {
    for (const auto& [type, key] : mFlowerDecorationUI->GetSelectedDecorationMap())
        Settings::SetString(ChoiceKey(type), key);
    Settings::Save();
}

void FlowerScene::OnShowFlowerDecoration() {
    StatisticTrackHelper::Track("gt_click_decoration");
    SetDecorating(true);
    mFlowerDecorationUI->MoveIn();
    // From here on StartFlowerGetTips starts nothing. Flowers that ripen meanwhile stay in the
    // list until ResumeFlowerGetTips.
    mIsInterruptFlowerCongratulations = true;
}

void FlowerScene::OnHideFlowerDecoration() {
    // Handed to MoveOut as its callback, so the tools, the buyer and the waiting announcements do
    // not come back with the click itself.
    const auto carryOn = [this] {
        SetDecorating(false);
        ResumeFlowerGetTips();
    };
    mFlowerDecorationUI->MoveOut({this, carryOn});
}

// The buyer and her button are only put out of sight: a sale that has begun goes on.
void FlowerScene::SetDecorating(bool isDecorating) {
    mMenuUI->ShowTools(!isDecorating);
    // The alpha hides her, and the raycast switch keeps the unseen sell button from taking taps.
    // Her timers run on.
    ccNpcIRoot_CanvasGroup->SetAlpha(isDecorating ? 0 : 1);
    ccNpcIRoot_CanvasGroup->SetBlocksRaycasts(!isDecorating);
    for (const auto& pot : flowerPots)
        pot->SetPlantable(!isDecorating);
}

void FlowerScene::UseFlowerDecoration(Decoration decoration, bool playEffect) {
    // SpriteRes lists its pictures separated by commas. A background needs two, the first for the
    // garden and the second for the part behind the buyer. For a missing one at() throws instead
    // of reading past the end.
    const std::vector<std::string> pictures = Split(decoration->SpriteRes, ",");
    // Effects play only for a choice the player makes, not for those restored on loading.
    const auto celebrate = [&](Node& where) {
        if (playEffect && !decoration->Effect.empty())
            PlayEffect(*decoration, where);
    };
    switch (decoration->FlowerDecorationScrollViewType) {
    case Type::FlowerBg:
        ccBg_Image->SetSprite(Resources::Load<Sprite>(pictures.at(0)));
        ccNpcBg_Image->SetSprite(Resources::Load<Sprite>(pictures.at(1)));
        celebrate(ccBg_Image->GetNode());
        break;
    case Type::FlowerPot:
        for (const auto& pot : flowerPots) {
            // Only the first of the positions separated by semicolons is used, and the same one
            // serves every pot.
            const Vec2 position(GlobalDefinition::Vector3Value(Split(decoration->SpritePos, ";").at(0)));
            pot->SetLook(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, pictures.at(0)), position);
            celebrate(pot->GetNode());
        }
        break;
    case Type::FlowerStand:
        ccStand_Image->SetSprite(Resources::Load<Sprite>(pictures.at(0)));
        celebrate(ccStand_Image->GetNode());
        break;
    // Other types change nothing in the scene.
    default: break;
    }
}
