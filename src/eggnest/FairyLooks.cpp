/*
 * Puts a table row's outfit and skin colour on a fairy, and apart from that a level on her badge
 * and in her height, so that a caller can use the first without the second.
 */
#include "eggnest/FairyLooks.h"

#include "character/CharacterUi.h"
#include "engine/text/Text.h"
#include "framework/utils/ZelkUtils.h"

#include <algorithm>
#include <cmath>

using namespace GameFramework;

namespace {

constexpr float kSmallestStature = 0.76f;

} // namespace

void DressFairy(CharacterUi& fairy, const EggNestTemplate& row) {
    fairy.ClearDressUp(false);
    fairy.Serialize(row.RuvodUviraUpList);
    fairy.SetSkinColor(row.SkinColorIndex);
}

void ShowFairyLevel(CharacterUi& fairy, int level) {
    Node& node = fairy.GetNode();
    ZelkUtils::FindComponent<Image>(node, "LevelBg")->SetEnabled(true);
    ZelkUtils::FindComponent<Text>(node, "LevelText")->SetText(std::to_string(level));

    // Level 5 gives 0.5 and a scale of 0.88; from level 10 on the scale stays at 1.
    const float grown = static_cast<float>(std::min(level, kGrandestFairyLevel)) / kGrandestFairyLevel;
    node.Find("Stature")->SetScale(std::lerp(kSmallestStature, 1.f, grown));
}
