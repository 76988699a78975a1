/*
 * Shows a coin reward for a short time and pays it. PreShow starts two separate timers, one for
 * the payment and one for closing, so neither the closing of the box nor a second reward stops a
 * payment.
 */
#include "hub/common/GetCoinTipContainer.h"

#include "data/GlobalDefinition.h"
#include "engine/render/graphics/Image.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/UiAtlas.h"
#include "hub/common/TokenBox.h"

using namespace GameFramework;

namespace {

constexpr float kPaySeconds = 0.5f;
constexpr float kCloseSeconds = 2;

} // namespace

void GetCoinTipContainer::PreShow(const Args& args) {
    const int count = args.Get<int>(0);
    // Rewards of 50 and 20 coins one second apart are paid at 0.5 and 1.5 seconds, and the box
    // closes at 3.
    PaySoon(count, args.Get<std::string>(2));
    // A second reward gets its full time on the screen.
    Timer::Instance().Del(mCloseTimer);
    mCloseTimer = Timer::Instance().Add(kCloseSeconds, {this, &GetCoinTipContainer::OnCloseGetTipContainer});

    ccGetIcon_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, args.Get<std::string>(1)));
    ccCount_Text->SetText(fmt::format("+{}", count));
    Celebrate();
}

void GetCoinTipContainer::OnCloseGetTipContainer() {
    PlayAnimation(UIAnimationState::Init);
    UIPanelManager::Instance().HideUIPanel(this);
}

// The scene may be left meanwhile: the coins are paid either way.
void GetCoinTipContainer::PaySoon(int count, std::string source) {
    // Captures copies and not the container, so the payment needs neither. Only the flying coins
    // depend on the icon still being there.
    Timer::Instance().Add(kPaySeconds, [icon = ccGetIcon_Image.Get(), count, source = std::move(source)] {
        GlobalDefinition::AddCoin(count, source);
        if (icon)
            TokenBox::CollectFrom(icon->GetNode());
    });
}
