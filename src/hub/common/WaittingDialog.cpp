/*
 * Shows one waiting cover that registers itself on creation, outlives changes of scene and
 * destroys its node once it has faded out.
 */
#include "hub/common/WaittingDialog.h"

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/utils/GameUtils.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

void WaittingDialog::Show() {
    if (!instance)
        GameFramework::GameUtils::CreateNodeAndComponent<WaittingDialog>("Blueprints/WaittingDialog", nullptr);
    // OnCreated has set the instance by now, also when the cover was made just above.
    instance->FadeIn();
}

void WaittingDialog::Hide() {
    if (instance)
        instance->FadeOut();
}

void WaittingDialog::OnCreated() {
    instance = this;
    GetNode().KeepAcrossScenes();
    mCanvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    mCanvasGroup->SetAlpha(0);
}

void WaittingDialog::FadeIn() {
    // Stops a fade-out under way, whose end would destroy the cover just when it is wanted again.
    Tween::KillAll(*mCanvasGroup);
    Tween::Fade(*mCanvasGroup, 1, kFadeSeconds).SetUnscaled();
}

void WaittingDialog::FadeOut() {
    Tween::KillAll(*mCanvasGroup);
    Tween::Fade(*mCanvasGroup, 0, kFadeSeconds).SetUnscaled().OnComplete({&GetNode(), &Node::DestroyNow});
}
