/*
 * Animates nodes with tweens, animator states and a repeating timer. The scale effects share one
 * routine that clears the node's tweens, sets the first scale and queues the steps; the public
 * methods loop that sequence or hand it back. The popup pair runs between two fixed poses in
 * opposite directions. Typing lives in a behaviour on the text's own node, so a later start or
 * stop reaches the same timer.
 */
#include "framework/utils/ActionHelper.h"

#include "engine/animation/Animator.h"
#include "engine/render/graphics/Image.h"
#include "engine/text/Text.h"
#include "engine/text/layout/Markup.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ZelkUtils.h"

namespace GameFramework {

namespace {

struct ScaleStep {
    float scale;
    float seconds;
    Ease ease = Tween::kDefaultEase;
};

// Older tweens go first, since a loop still running would write the scale against these steps.
// That ends every tween of the node, not just those of its scale.
Sequence& PlayScales(Ref<Node> node, float start, std::initializer_list<ScaleStep> steps) {
    Tween::KillAll(*node);
    node->SetScale(start);
    Sequence& sequence = Sequence::For(*node);
    for (const ScaleStep& step : steps)
        sequence.Append(Tween::Scale(node, step.scale, step.seconds).SetEase(step.ease));
    return sequence;
}

struct PopupPose {
    float shade;
    float y;
    Vec2 tilt;
};

// Hiding ends in this pose, with the shade still at 0.3 and the frame 150 off its place, so
// nothing here takes the panel away.
constexpr PopupPose kPopupAway{0.3f, 150, {30, 30}};
constexpr PopupPose kPopupThere{0.7f, 0, {0, 0}};

// The tweens are given only their end values, so the start pose has to be written before them.
void MovePopup(Ref<Node> node, const PopupPose& from, const PopupPose& to, Ease ease) {
    constexpr float kSeconds = 0.5f;
    constexpr Color kShade{0.04f, 0.04f, 0.08f};
    if (const Ref<Image> bg = ZelkUtils::FindComponent<Image>(node, "bg")) {
        bg->SetColor(kShade.WithAlpha(from.shade));
        Tween::Fade(*bg, to.shade, kSeconds).SetEase(Ease::Linear).SetUnscaled();
    }
    if (const Ref<Node> frame = node->FindChild("frame")) {
        frame->SetLocalPosition({0, from.y});
        frame->SetRotation(0);
        frame->SetTilt(from.tilt);
        Tween::Tilt(frame, to.tilt, kSeconds).SetEase(ease).SetUnscaled();
        Tween::MoveLocalY(frame, to.y, kSeconds).SetEase(ease).SetUnscaled();
    }
}

// Sits beside the text that it writes, so that each widget has its own timer.
class Typewriter : public Behaviour {
public:
    // The widget's present text is not cleared: Type goes on from its length, so text already
    // there counts as typed.
    TimerId Start(Ref<Text> widget, std::string result, float interval, int speed) {
        Stop();
        mWidget = widget;
        mResult = std::move(result);
        mCharacterEnds = Markup(mResult).CharacterEnds();
        mSpeed = speed;
        return mTimer = Timer::Instance().Add(interval, {this, &Typewriter::Type}, true);
    }

    void Stop() { Timer::Instance().Del(std::exchange(mTimer, 0)); }

private:
    void Type() {
        // The length of the shown text tells how far typing has come. With ends 1 to 4 and a speed
        // of 2, the ticks show 2 and then 4 bytes; the second still finds 2 left, so only a third,
        // with nothing left, stops the timer.
        const auto next = std::ranges::upper_bound(mCharacterEnds, mWidget->GetText().size());
        const std::ptrdiff_t left = mCharacterEnds.end() - next;
        if (const std::ptrdiff_t typed = std::min<std::ptrdiff_t>(mSpeed, left); typed > 0)
            mWidget->SetText(std::string_view(mResult).substr(0, next[typed - 1]));
        if (mSpeed > left)
            Stop();
    }

    Ref<Text> mWidget;
    std::string mResult;
    std::vector<std::size_t> mCharacterEnds;
    int mSpeed = 0;
    TimerId mTimer = 0;
};

} // namespace

void ActionHelper::PlayBreathAction(Ref<Node> node) {
    PlayScales(node, 1, {{0.95f, 1}, {1, 1}}).SetLoops(Tween::kForever);
}

void ActionHelper::StopBreathAction(Ref<Node> node) {
    Tween::KillAll(*node);
    // Killing leaves the scale wherever the loop had got to, so it is put back.
    node->SetScale(1);
}

void ActionHelper::PlayIntenseBreathAction(Ref<Node> node) {
    PlayScales(node, 1, {{1.1f, 0.3f, Ease::OutQuad}, {1, 0.3f, Ease::InQuad}}).SetLoops(Tween::kForever);
}

Sequence& ActionHelper::PlayGeneralScaleShow(Ref<Node> node) {
    return PlayScales(node, 0, {{1.2f, 0.25f}, {0.9f, 0.1f}, {1.05f, 0.05f}, {1, 0.03f}});
}

Sequence& ActionHelper::PlayGeneralScaleHide(Ref<Node> node) {
    return PlayScales(node, 1, {{1.05f, 0.15f}, {0, 0.25f}});
}

void ActionHelper::PlayPopupPanelShow(Ref<Node> node) {
    MovePopup(node, kPopupAway, kPopupThere, Ease::OutBounce);
}

void ActionHelper::PlayPopupPanelHide(Ref<Node> node) {
    MovePopup(node, kPopupThere, kPopupAway, Ease::InBounce);
}

float ActionHelper::PlayUIPanelAnimator(Ref<Node> node, UIAnimationState state) {
    // The order has to follow the values of UIAnimationState, which index it.
    constexpr std::array<std::string_view, 3> kStateNames{"Init", "Enter", "Exit"};
    const auto index = static_cast<std::size_t>(state);
    const Ref<Animator> animator = node->Get<Animator>();
    if (!animator || index >= kStateNames.size())
        return 0;
    const std::string name(kStateNames[index]);
    // A panel may have an enter animation and no exit animation.
    if (animator->HasState("Base Layer." + name))
        animator->CrossFade("Base Layer." + name, 0);
    // The length goes by the clip's name, not by the state: a controller "Shop" that enters needs
    // a clip "Shop_Enter", or the answer is 0.
    return GameUtils::GetClipLength(animator, animator->ControllerName() + "_" + name);
}

void ActionHelper::PlayTyperAction(Ref<Text> widget, std::string result, float interval, int speed) {
    typerTimerId = widget->GetNode().GetOrAdd<Typewriter>()->Start(widget, std::move(result), interval, speed);
}

void ActionHelper::StopTyperAction(Ref<Text> widget, std::string_view result) {
    if (const Ref<Typewriter> typewriter = widget->GetNode().Get<Typewriter>())
        typewriter->Stop();
    widget->SetText(result);
}

} // namespace GameFramework
