#include "framework/panels/UIPanel.h"

#include "engine/animation/Animator.h"
#include "engine/input/Raycaster.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/resources/Attributes.h"
#include "framework/utils/ActionHelper.h"

namespace GameFramework {

void UIPanel::Read(Attributes& in) {
    in.Read("layer", layer, {"Background", "Default", "Popup", "Top"});
    in.Read("uiType", uiType, {"Window", "Dialog"});
    in.Read("uiDestroyMode", uiDestroyMode, {"Never", "SceneChange", "Hide", "WindowChange"});
    in.Read("uiHideMode", uiHideMode, {"ActiveFalse", "ChangeLayer"});
    in.Read("sceneChangeAutoHide", sceneChangeAutoHide);
    in.Read("windowChangeAutoHide", windowChangeAutoHide);
}

void UIPanel::OnCreated() {
    mCanvas = GetNode().GetOrAdd<::Canvas>();
    mGraphicRaycaster = GetNode().GetOrAdd<Raycaster>();
    mAnimator = GetNode().Get<::Animator>();
}

bool UIPanel::IsShow() const {
    return GetNode().IsActive() && (uiHideMode == UIHideMode::ActiveFalse || GetNode().GetLayer() == Layer::kUi);
}

void UIPanel::SetGraphicRaycasterEnabled(bool enabled) {
    if (mGraphicRaycaster)
        mGraphicRaycaster->SetEnabled(enabled);
}

float UIPanel::PlayAnimation(UIAnimationState state) {
    return ActionHelper::PlayUIPanelAnimator(GetNode(), state);
}

} // namespace GameFramework
