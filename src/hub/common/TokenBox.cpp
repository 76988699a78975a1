/*
 * Keeps one coin counter that registers itself on creation, follows changes of the balance and
 * fades in and out. Its plus button opens the coin offer.
 */
#include "hub/common/TokenBox.h"

#include "data/GlobalDefinition.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/utils/GameUtils.h"
#include "hub/common/NotEnoughTipDialog.h"

using namespace GameFramework;

namespace {

constexpr float kFadeSeconds = 0.15f;

} // namespace

Ref<TokenBox> TokenBox::Create(Ref<Node> parent) {
    return instance ? instance : GameUtils::CreateNodeAndComponent<TokenBox>("UI/Blueprints/TokenBox", parent);
}

void TokenBox::CollectFrom(const Node& source) {
    if (instance)
        GlobalDefinition::FlyCoinFromTo(source.WorldPosition(), instance->cccoinIconTransform());
}

void TokenBox::OnCreated() {
    instance = this;
    GlobalDefinition::onCoinChanged += {this, &TokenBox::OnCoinChanged};
    // The event reports changes only, so the present balance is written once by hand.
    OnCoinChanged(GlobalDefinition::Coin());
    ccaddCoin_CustomButton->onClick += {this, &TokenBox::OnClickAddCoin};

    mCanvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    // Starts invisible so that Show has something to fade in. The group must exist by then, since
    // FadeTo dereferences it.
    mCanvasGroup->SetAlpha(0);
    Show();
}

void TokenBox::OnCoinChanged(int count) {
    cccoinCount_Text->SetText(GlobalDefinition::KM(count));
}

void TokenBox::OnClickAddCoin() {
    NotEnoughTipDialog::OfferCoins("@4004");
}

void TokenBox::FadeTo(float alpha) {
    // Without this, a Show soon after a Hide would leave two fades pulling at the same alpha.
    Tween::KillAll(*mCanvasGroup);
    Tween::Fade(*mCanvasGroup, alpha, kFadeSeconds).SetEase(Ease::Linear).SetUnscaled();
}
