#pragma once

#include "engine/scene/Binding.h"
#include "framework/core/Args.h"
#include "framework/panels/UIAnimationState.h"

class Animator;
class Canvas;
class Raycaster;

namespace GameFramework {

enum class UILayer { Background, Default, Popup, Top };
// Windows replace one another on a stack; a dialog is shown over whatever is there.
enum class UIType { Window, Dialog };
// When the manager destroys the panel.
enum class UIDestroyMode { Never, SceneChange, Hide, WindowChange };
// Hidden by switching the node off, or by moving it to a layer that is not drawn, where it keeps running.
enum class UIHideMode { ActiveFalse, ChangeLayer };

// The base of every panel and dialog: the settings by which UIPanelManager treats it, and the hooks through which it
// takes part. The settings are attributes of the same names in its blueprint.
class UIPanel : public Behaviour {
public:
    UILayer layer = UILayer::Default;
    UIType uiType = UIType::Dialog;
    UIDestroyMode uiDestroyMode = UIDestroyMode::Hide;
    UIHideMode uiHideMode = UIHideMode::ActiveFalse;
    bool sceneChangeAutoHide = true;
    bool windowChangeAutoHide = false;

    Ref<::Canvas> Canvas() const { return mCanvas; }
    Ref<Raycaster> GraphicRaycaster() const { return mGraphicRaycaster; }
    Ref<::Animator> Animator() const { return mAnimator; }

    // True from the start of the enter animation to the end of the exit animation.
    bool IsShow() const;
    void SetGraphicRaycasterEnabled(bool enabled);

    void Read(Attributes& in) override;
    void OnCreated() override;

    // Answers the animation's length in seconds; zero when there is none.
    virtual float PlayAnimation(UIAnimationState state);

    virtual void OnLoaded() {}
    // Before the enter animation; also, and alone, when a panel that is shown is shown again. A dialog that is shown
    // again during its exit animation comes back with its enter animation and OnShow instead of being hidden.
    virtual void PreShow(const Args&) {}
    virtual void OnShow(const Args&) {}
    // Before the exit animation. A change of scene or window skips both.
    virtual void PreHide() {}
    virtual void OnHide() {}
    virtual void OnUnload() {}

private:
    friend class UIPanelManager;

    // Tells the manager that a wait which ends now belongs to an earlier showing.
    int mShowCount = 0;
    // From the start of its exit animation until it is hidden or shown again.
    bool mIsLeaving = false;
    Ref<::Canvas> mCanvas;
    Ref<Raycaster> mGraphicRaycaster;
    Ref<::Animator> mAnimator;
};

} // namespace GameFramework
