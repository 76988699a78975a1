/*
 * Fills the book's page once per showing: PreShow goes through the levels and compares each with
 * the highest unlocked one, and ShowLevel dresses that level's fairy and greys her out if it is
 * not reached. The return button hides the panel, and hiding it asks for an interstitial advert.
 */
#include "eggnest/panels/EggFairyBookUIPanel.h"

#include "app/AdsManager.h"
#include "character/CharacterUi.h"
#include "data/GlobalDefinition.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/FairyLooks.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

namespace {

// There is no way back, since her skin colour lay in the materials that this replaces. Each showing has a fresh page.
void GreyOut(Node& fairy) {
    for (const Ref<Image>& image : fairy.GetAllBelow<Image>())
        image->SetMaterial(UiAtlas::UiMaterial::LockGray());
    for (const Ref<ParticleSystem>& sparkles : fairy.GetAllBelow<ParticleSystem>())
        sparkles->GetNode().SetActive(false);
    // A stopped animator leaves her standing still.
    for (const Ref<Animator>& animator : fairy.GetAllBelow<Animator>())
        animator->SetEnabled(false);
}

} // namespace

void EggFairyBookUIPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccReturn_CustomButton->onClick = {this, [this] { UIPanelManager::Instance().HideUIPanel(this); }};
    // With level 4 as the highest unlocked, 1 to 4 keep their colours and 5 to 9 turn grey.
    for (int level = 1; level <= MaxLevel; ++level)
        ShowLevel(level, level <= EggNest::GetUnlockFairyMaxLevel());
}

void EggFairyBookUIPanel::ShowLevel(int level, bool isReached) {
    // The row is used unchecked, so the table must cover levels 1 to MaxLevel. Its key is also the
    // name of the node under FairyRoot, so a renamed key needs a renamed node.
    const EggNestTemplate& row = *EggNestScene::GetEggNestTemplateByLevel(level);
    const Ref<Node> place = ccFairyRoot->FindChild(row.key);
    const Ref<Node> fairy = place->FindChild("CharacterUi");
    DressFairy(*fairy->Get<CharacterUi>(), row);
    place->FindChild("ParticleRoot")->SetActive(isReached);
    // Greying comes after dressing, which would otherwise put the skin colour back over the grey.
    if (!isReached)
        GreyOut(*fairy);
}

void EggFairyBookUIPanel::OnHide() {
    AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, "EggFairyBookUIPanel");
}
