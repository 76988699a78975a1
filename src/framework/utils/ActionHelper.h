#pragma once

#include "engine/tween/Sequence.h"
#include "framework/core/Timer.h"
#include "framework/panels/UIAnimationState.h"

#include <string>

class Text;

namespace GameFramework {

// Ready-made animations. Those that scale a node first kill its tweens, so each replaces the one before.
class ActionHelper {
public:
    // Endless loops for what calls for attention.
    static void PlayBreathAction(Ref<Node> node);
    static void StopBreathAction(Ref<Node> node);
    static void PlayIntenseBreathAction(Ref<Node> node);
    static void StopIntenseBreathAction(Ref<Node> node) { StopBreathAction(node); }

    // The caller may add to the sequence.
    static Sequence& PlayGeneralScaleShow(Ref<Node> node);
    static Sequence& PlayGeneralScaleHide(Ref<Node> node);

    // They darken the image "bg" and swing the child "frame", where there are such.
    static void PlayPopupPanelShow(Ref<Node> node);
    static void PlayPopupPanelHide(Ref<Node> node);

    // Answers the animation's length; zero without an animator.
    static float PlayUIPanelAnimator(Ref<Node> node, UIAnimationState state);

    // Adds so many characters of the result to the widget's text at every interval.
    static void PlayTyperAction(Ref<Text> widget, std::string result, float interval, int speed);
    // Ends the widget's typewriter and shows the whole result.
    static void StopTyperAction(Ref<Text> widget, std::string_view result);

    // The timer of the typewriter that was started last.
    static inline TimerId typerTimerId = 0;
};

} // namespace GameFramework
