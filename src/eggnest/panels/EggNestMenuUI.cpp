/*
 * Passes the return button on to the panel's owner and opens the fairy book, with a red tip that
 * AnnounceNewFairy switches on and a click on the book switches off.
 */
#include "eggnest/panels/EggNestMenuUI.h"

#include "data/GlobalDefinition.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

void EggNestMenuUI::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    // The lambda reads onClickReturn at the click, so the owner may set or replace it after
    // PreShow.
    ccReturn_CustomButton->onClick = {this, [this] { onClickReturn(); }};
    ccMyFairy_CustomButton->onClick = {this, &EggNestMenuUI::OnClickFairyBook};
}

void EggNestMenuUI::AnnounceNewFairy() {
    ZelkUtils::Instantiate("Effect/unlock", ccMyFairyTransform());
    RedTip(true);
}

void EggNestMenuUI::OnClickFairyBook() {
    RedTip(false);
    UIPanelManager::Instance().ShowUIPanel("EggFairyBookUIPanel");
    StatisticTrackHelper::Track("gt_egg_book");
}

void EggNestMenuUI::RedTip(bool enabled) {
    ccredTip_Animator->Play(enabled ? "Enter" : "Init");
}
