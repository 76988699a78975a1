#include "character/dressup/FairyGrowupUIPanel.h"

#include "app/AdsManager.h"
#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr int kFairyCount = 4;
constexpr auto kRevealSound = "2018";
constexpr auto kRevealedText = "@5604";

// She grows up in the skin that the child chose for her. The pictures are drawn in the skin that changes nothing, and
// the content build draws each once more in every other skin.
std::string PictureOf(int fairy) {
    const int skin = GlobalDefinition::characterSkinColorIndex;
    std::string asDrawn = fmt::format("grow_{}", fairy);
    if (GlobalDefinition::skinChangeHSVArray.at(skin) == glm::vec4(0))
        return asDrawn;
    return fmt::format("{}_skin{}", asDrawn, skin);
}

} // namespace

void FairyGrowupUIPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccIconGray_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, PictureOf(sFairyRoleIndex % kFairyCount)));
    ccGrowUp_CustomButton->onClick = {this, &FairyGrowupUIPanel::OnClickGrowUp};
    ccClose_CustomButton->onClick = {this, &FairyGrowupUIPanel::OnClose};
    ActionHelper::PlayIntenseBreathAction(ccGrowUp_CustomButton->GetNode());
}

// The picture is the whole reward, so a fairy who was never seen is offered again.
void FairyGrowupUIPanel::OnClickGrowUp() {
    AdsManager::PlayRewardsVideoAds(eAdsTag::reward_fairy_growup, [panel = Ref(this)](bool watched) {
        if (watched && panel)
            panel->Reveal();
    });
}

void FairyGrowupUIPanel::Reveal() {
    SampleSound2D::PlayEffect(kRevealSound);
    ZelkUtils::Instantiate("Effect/unlockall", ccIconGray_Image->GetNode());
    ccGrowUp_CustomButton->GetNode().SetActive(false);
    ccIconGray_Image->SetMaterial(nullptr);
    ccQuestion_Text->SetText(GlobalDefinition::GetText(kRevealedText));
    ++sFairyRoleIndex;
}

void FairyGrowupUIPanel::OnClose() {
    UIPanelManager::Instance().HideUIPanel(this);
}
