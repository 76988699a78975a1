/*
 * Fills a reward popup with a picture and a name, then plays the shared fanfare. A tap on the root
 * node's button closes it through the panel manager.
 */
#include "hub/common/GetTipContainer.h"

#include "data/GlobalDefinition.h"
#include "engine/render/graphics/Image.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

// A small icon would blur beyond this.
constexpr float kLargestZoom = 2.2f;

} // namespace

void GetTipContainer::PreShow(const Args& args) {
    GetNode().Get<CustomButton>()->onClick = {this, &GetTipContainer::OnCloseGetTipContainer};
    ShowPicture(args);
    const std::string* name = args.Find<std::string>(1);
    ccItem_name_Text->SetText(name ? *name : "");
    ccClickEmptyTip_Text->SetText(GlobalDefinition::GetText("@4009"));
    Celebrate();
}

void GetTipContainer::OnCloseGetTipContainer() {
    UIPanelManager::Instance().HideUIPanel(this);
}

// The picture has its own size, and its holder zooms until it fills the halo.
void GetTipContainer::ShowPicture(const Args& args) {
    const auto* sprite = args.Find<std::shared_ptr<Sprite>>(0);
    const bool hasPicture = sprite && *sprite;
    Image& icon = *ccGetIcon_Image;
    icon.SetEnabled(hasPicture);
    if (!hasPicture)
        return;
    icon.SetSprite(*sprite);
    icon.SetNativeSize();
    // Native size must be set first, since it is the divisor here. A 100 by 200 picture in a 300
    // by 300 holder gives 3 and 1.5, so it zooms by 1.5; a 50 by 50 one gives 6 and is held at
    // 2.2.
    const Vec2 zoom = ccIconHolder->Size() / icon.GetNode().Size();
    ccIconHolder->SetScale(std::min({zoom.x, zoom.y, kLargestZoom}));
}
