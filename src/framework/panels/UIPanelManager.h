#pragma once

#include "engine/core/objects/Delegate.h"
#include "framework/panels/UIPanel.h"

#include <array>

class Camera;

namespace GameFramework {

// One entry of the window stack.
struct UIPanelData {
    std::string Name;
    GameFramework::Args Args;
};

// Owns every panel. It loads them by name, shows and hides them with their animations, and sweeps them away when the
// window or the scene changes.
class UIPanelManager : public Behaviour {
public:
    // Made from its blueprint on first use.
    static UIPanelManager& Instance();
    static std::string GetUIResPath(std::string_view name);

    Ref<Camera> UICamera;
    Ref<Canvas> RootCanvas;
    std::array<Ref<Node>, 4> layers;
    Delegate<void(const std::string&name)> onBeginShowUI, onEndHideUI;

    Ref<Node> LayerRoot(UILayer layer) const { return layers[static_cast<std::size_t>(layer)]; }

    // A dialog's PreShow has run when this returns. A name without a panel is a logged error, and the answer is empty.
    Ref<UIPanel> ShowUIPanel(std::string_view name, const Args& args = {});
    template <class Panel>
    Ref<Panel> ShowUIPanel(std::string_view name, const Args& args = {}) {
        return ShowUIPanel(name, args).As<Panel>();
    }
    void HideUIPanel(Ref<UIPanel> panel);
    void HideUIPanel(std::string_view name);

    Ref<UIPanel> GetLoadedUI(std::string_view name) const;
    bool IsUiShow(std::string_view name) const;
    const std::vector<Ref<UIPanel>>& GetAllLoadedUIPanelList() const { return mLoadedUIPanelList; }

    Ref<UIPanel> CreateUI(std::string_view name);
    // At once, without an animation.
    void DestroyUI(std::string_view name, bool needHide);
    void processShowOrHide(UIPanel& panel, bool show);

    bool CanReturnLastWindow() const { return mWindowsNameStack.size() > 1; }
    void ReturnLastWindow();
    // Returns to the lowest window of that name, and answers whether there is one.
    bool ReturnTargetWindow(std::string_view name, bool noTargerStillReturn);
    void ClearWindowStack();

    void Initialize();
    void UnInitialize();

    void Read(Attributes& in) override;

private:
    void OnCreated() override;
    void OnSceneStartLoad(const Args*);

    bool IsLoaded(Ref<UIPanel> panel) const;
    bool IsSameShowing(Ref<UIPanel> panel, int showCount) const;
    static bool IsLeavingDialog(const UIPanel& panel);
    void Reveal(UIPanel& panel, const Args& args);
    void Conceal(UIPanel& panel);
    void Unload(UIPanel& panel);
    void Sweep(bool UIPanel::*autoHide, UIDestroyMode destroyMode, Ref<UIPanel> spared = nullptr);
    void SweepForWindow(Ref<UIPanel> window);

    Routine PlayEnter(Ref<UIPanel> panel);
    Routine PlayExit(Ref<UIPanel> panel);
    Routine Show(Ref<UIPanel> panel, Args args);
    Routine Hide(Ref<UIPanel> panel);
    Routine ShowWindow(Ref<UIPanel> panel, Args args);
    Routine ReturnToWindow();

    static inline Ref<UIPanelManager> _instance;

    std::vector<Ref<UIPanel>> mLoadedUIPanelList;
    // The current window is the last.
    std::vector<UIPanelData> mWindowsNameStack;
    Ref<RunningRoutine> mReturnWindowRoutine;
};

} // namespace GameFramework
