#include "framework/panels/PopupPanel.h"

#include "framework/utils/ActionHelper.h"

namespace GameFramework {

void PopupPanel::OnCreated() {
    constexpr float kPopSeconds = 0.3f;
    ActionHelper::PlayPopupPanelShow(GetNode());
    float delay = 0;
    for (const Ref<Node>& node : popupTransforms()) {
        node->SetScale(0);
        Tween::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
        delay += kPopSeconds;
    }
}

void PopupPanel::Close() {
    GetNode().Destroy();
    onClose();
}

} // namespace GameFramework
