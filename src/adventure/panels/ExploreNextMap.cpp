/*
 * Shows the next level's map icon, and on the button's press hides itself and then reports the
 * change of level.
 */
#include "adventure/panels/ExploreNextMap.h"

#include "data/GlobalDefinition.h"
#include "data/tables/AdventureTables.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

void ExploreNextMap::PreShow(const Args& args) {
    GlobalDefinition::FillTextNodes(GetNode());
    const auto& level = args.Get<Row<AdventureLevelTemplate>>(0);
    ccGetIcon_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, level->MapIcon));
    ccnextmap_CustomButton->onClick = {this, &ExploreNextMap::OnClickNextMap};
}

void ExploreNextMap::OnClickNextMap() {
    UIPanelManager::Instance().HideUIPanel(this);
    // Emptying the delegate first makes a second press during the hiding harmless.
    std::exchange(onChangeLevel, {})();
}
