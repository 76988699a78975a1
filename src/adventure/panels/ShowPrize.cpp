/*
 * Puts a prize's icon and count into the widgets a panel hands over.
 */
#include "adventure/panels/ShowPrize.h"

#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

void ShowIcon(std::string_view sprite, Image& icon) {
    icon.SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, sprite));
    icon.SetNativeSize();
}

void ShowPrize(const AdventurePrize& prize, Image& icon, Text& count) {
    ShowIcon(prize.icon, icon);
    count.SetText(fmt::format("x{}", prize.amount));
    // Set both ways, so a label hidden for 1 returns for "x5".
    count.GetNode().SetActive(prize.amount > 1);
}
