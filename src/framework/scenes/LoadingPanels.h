#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/render/graphics/Image.h"
#include "framework/panels/UIPanel.h"

namespace GameFramework {

// The base of the panels that cover a scene change. Such a panel leaves when the new scene raises "SceneFinishLoad".
class LoadingSceneBaseUI : public UIPanel {
public:
    // When the panel covers the screen, and when it has been hidden.
    Delegate<void()> enterCallBack, endCallBack;

    bool IsCovering() const { return mIsCovering; }
    // Does nothing unless the panel covers the screen.
    void Leave();

    void PreShow(const Args&) override;
    void OnHide() override;

protected:
    LoadingSceneBaseUI();

    void OnCovered();
    void Hide();
    virtual void Uncover() = 0;

private:
    void OnSceneFinishLoad(const Args*) { Leave(); }
    void StopListening();

    bool mIsCovering = false;
};

// Fades the screen to black and back.
class LoadingSceneDefault : public LoadingSceneBaseUI {
public:
    void PreShow(const Args& args) override;
    void OnShow(const Args&) override;

private:
    void Uncover() override;

    Binding<Image> bg{this, "bg"};
};

// Covers the screen with its enter animation and uncovers it with its exit animation.
class LoadingSceneUI : public LoadingSceneBaseUI {
public:
    void OnShow(const Args&) override { OnCovered(); }

private:
    void Uncover() override { Hide(); }
};

} // namespace GameFramework
