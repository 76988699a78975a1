#include "hub/common/Tips.h"

#include "engine/core/Screen.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 128;
// How much larger the plate is than its text.
constexpr Vec2 kPadding{140, 32};
constexpr float kLeastHeight = 80;
constexpr float kScreenMargin = 20;

} // namespace

void Tips::Show(std::string_view text, float posY, int fontSize, float duration) {
    if (!sLastTips) {
        const Ref<Canvas> sceneCanvas = ZelkUtils::RootCanvas();
        const Ref<Canvas> canvas = sceneCanvas ? sceneCanvas : UIPanelManager::Instance().RootCanvas;
        sLastTips = GameUtils::CreateNodeAndComponent<Tips>("UI/Blueprints/tips", canvas->GetNode());
    }
    sLastTips->SetMessage(text, fontSize);
    sLastTips->SlideIn(posY);
    sLastTips->FadeInAndOut(duration);
}

// The plate grows with the text until the screen is full; from there on the text wraps.
void Tips::SetMessage(std::string_view text, int fontSize) {
    Text& label = *ccText_Text;
    label.SetFontSize(static_cast<float>(fontSize));
    label.SetText(text);

    const float widest = Screen::CanvasSize().x - 2 * kScreenMargin - kPadding.x;
    const float width = std::min(label.PreferredWidth(), widest);
    label.GetNode().SetSize({width, 0});
    GetNode().SetSize({width + kPadding.x, std::max(label.PreferredHeight() + kPadding.y, kLeastHeight)});
}

void Tips::SlideIn(float posY) {
    Tween::KillAll(GetNode());
    const float bottom = -Screen::CanvasSize().y / 2;
    GetNode().SetLocalPosition({kSlideDistance, bottom + posY});
    Tween::MoveLocalX(GetNode(), 0, kSlideSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void Tips::FadeInAndOut(float duration) {
    CanvasGroup& group = *GetNode().GetOrAdd<CanvasGroup>();
    Tween::KillAll(group);
    group.SetAlpha(0);
    Tween::Fade(group, 1, kFadeInSeconds);
    // At once, or a notice that comes later in the same frame would go down with this one.
    Tween::Fade(group, 0, kFadeOutSeconds).SetDelay(duration).SetUnscaled().OnComplete({&GetNode(), &Node::DestroyNow});
}
