// Loading, showing, hiding and sweeping panels.

#include "framework/panels/UIPanelManager.h"

#include "engine/core/errors/Log.h"
#include "engine/render/canvas/Camera.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/resources/Attributes.h"
#include "engine/scene/Blueprint.h"
#include "framework/core/EventManager.h"

namespace GameFramework {

UIPanelManager& UIPanelManager::Instance() {
    if (!_instance)
        Blueprint::Instantiate("UI/Blueprints/UI_Root")->SetName("UI_Root");
    return *_instance;
}

std::string UIPanelManager::GetUIResPath(std::string_view name) {
    return fmt::format("UI/Blueprints/{0}", name);
}

void UIPanelManager::Read(Attributes& in) {
    in.Require("UICamera", UICamera);
    in.Require("RootCanvas", RootCanvas);
    constexpr std::array kLayerNames{"Background", "Default", "Popup", "Top"};
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!(layers[i] = GetNode().Find(kLayerNames[i])))
            in.Report(fmt::format("the layer root \"{}\" is missing", kLayerNames[i]));
}

void UIPanelManager::OnCreated() {
    _instance = this;
    GetNode().KeepAcrossScenes();
    Initialize();
}

void UIPanelManager::Initialize() {
    mLoadedUIPanelList.clear();
    EventManager::Instance().AddEvent(EventIdType::SceneStartLoad, {this, &UIPanelManager::OnSceneStartLoad});
}

void UIPanelManager::UnInitialize() {
    while (!mLoadedUIPanelList.empty()) {
        const Ref<UIPanel> panel = mLoadedUIPanelList.back();
        if (panel && panel->IsShow())
            Guarded([&] { panel->OnHide(); });
        if (panel)
            Unload(*panel);
        std::erase(mLoadedUIPanelList, panel);
    }
    mWindowsNameStack.clear();
    EventManager::Instance().RemoveEvent(EventIdType::SceneStartLoad, {this, &UIPanelManager::OnSceneStartLoad});
}

Ref<UIPanel> UIPanelManager::GetLoadedUI(std::string_view name) const {
    const auto found = std::ranges::find_if(
        mLoadedUIPanelList, [&](const Ref<UIPanel>& panel) { return panel && panel->GetNode().Name() == name; });
    return found == mLoadedUIPanelList.end() ? nullptr : *found;
}

bool UIPanelManager::IsUiShow(std::string_view name) const {
    const Ref<UIPanel> panel = GetLoadedUI(name);
    return panel && panel->IsShow();
}

bool UIPanelManager::IsLoaded(Ref<UIPanel> panel) const {
    return panel && std::ranges::find(mLoadedUIPanelList, panel) != mLoadedUIPanelList.end();
}

bool UIPanelManager::IsSameShowing(Ref<UIPanel> panel, int showCount) const {
    return IsLoaded(panel) && panel->mShowCount == showCount;
}

// A child who closes a dialog and at once taps its button again wants it back, not to see it vanish. A window that is
// leaving makes way for another, and stays on its way out.
bool UIPanelManager::IsLeavingDialog(const UIPanel& panel) {
    return panel.mIsLeaving && panel.uiType == UIType::Dialog;
}

Ref<UIPanel> UIPanelManager::CreateUI(std::string_view name) {
    // It is made under a layer already, so that its behaviours find their real size when they are created.
    const Ref<Node> node = Blueprint::Instantiate(GetUIResPath(name), LayerRoot(UILayer::Default));
    if (!node)
        return nullptr;
    const Ref<UIPanel> panel = node->Get<UIPanel>();
    if (!panel) {
        Log::Error("The blueprint \"{}\" is no panel", GetUIResPath(name));
        node->DestroyNow();
        return nullptr;
    }
    node->SetActive(false);
    node->SetName(std::string(name));
    node->SetParent(LayerRoot(panel->layer));
    mLoadedUIPanelList.push_back(panel);
    panel->OnLoaded();
    return panel;
}

Ref<UIPanel> UIPanelManager::ShowUIPanel(std::string_view name, const Args& args) {
    Log::Info("show ui {0}", name);
    Ref<UIPanel> panel = GetLoadedUI(name);
    if (panel && panel->IsShow() && !IsLeavingDialog(*panel)) {
        panel->GetNode().BringToFront();
        panel->PreShow(args);
        return panel;
    }
    if (!panel && !(panel = CreateUI(name)))
        return nullptr;
    onBeginShowUI(panel->GetNode().Name());
    StartRoutine(panel->uiType == UIType::Window ? ShowWindow(panel, args) : Show(panel, args));
    return panel;
}

void UIPanelManager::HideUIPanel(Ref<UIPanel> panel) {
    const std::string& name = panel->GetNode().Name();
    if (!panel->IsShow()) {
        Log::Warning("UI已关闭无需再隐藏 {0}", name);
    } else if (panel->uiType == UIType::Window) {
        Log::Error("Window 界面不要直接用HideUI {0}", name);
        ReturnLastWindow();
    } else {
        StartRoutine(Hide(panel));
    }
}

void UIPanelManager::HideUIPanel(std::string_view name) {
    if (const Ref<UIPanel> panel = GetLoadedUI(name))
        HideUIPanel(panel);
    else
        Log::Warning("HideUI: 需要隐藏的界面 [{0}]不存在!", name);
}

void UIPanelManager::DestroyUI(std::string_view name, bool needHide) {
    const Ref<UIPanel> panel = GetLoadedUI(name);
    if (!panel) {
        Log::Warning("DestroyUI的界面 [{0}]不存在!", name);
        return;
    }
    if (needHide)
        Conceal(*panel);
    if (IsLoaded(panel))
        Unload(*panel);
}

void UIPanelManager::processShowOrHide(UIPanel& panel, bool show) {
    Node& node = panel.GetNode();
    if (panel.uiHideMode == UIHideMode::ChangeLayer)
        node.SetLayer(show ? Layer::kUi : Layer::kHidden);
    if (show || panel.uiHideMode == UIHideMode::ActiveFalse)
        node.SetActive(show);
}

void UIPanelManager::Reveal(UIPanel& panel, const Args& args) {
    processShowOrHide(panel, true);
    panel.GetNode().BringToFront();
    panel.PreShow(args);
}

// A hook that fails must not keep the manager from putting its panel away, or the next one.
void UIPanelManager::Conceal(UIPanel& panel) {
    processShowOrHide(panel, false);
    Guarded([&] { panel.OnHide(); });
}

void UIPanelManager::Unload(UIPanel& panel) {
    Guarded([&] { panel.OnUnload(); });
    std::erase_if(mLoadedUIPanelList, [&](const Ref<UIPanel>& loaded) { return !loaded || loaded.Get() == &panel; });
    panel.GetNode().Destroy();
}

Routine UIPanelManager::PlayEnter(Ref<UIPanel> panel) {
    const float length = panel ? panel->PlayAnimation(UIAnimationState::Enter) : 0;
    if (length == 0)
        co_return;
    co_await Wait::Seconds(length);
    if (panel)
        panel->SetGraphicRaycasterEnabled(true);
}

Routine UIPanelManager::PlayExit(Ref<UIPanel> panel) {
    const float length = panel ? panel->PlayAnimation(UIAnimationState::Exit) : 0;
    if (length == 0)
        co_return;
    panel->SetGraphicRaycasterEnabled(false);
    co_await Wait::Seconds(length);
    if (panel)
        panel->SetGraphicRaycasterEnabled(true);
}

Routine UIPanelManager::Show(Ref<UIPanel> panel, Args args) {
    if (!IsLoaded(panel))
        co_return;
    const int showCount = ++panel->mShowCount;
    // An exit animation that was under way ends here, and so does the time without input that went with it.
    if (std::exchange(panel->mIsLeaving, false))
        panel->SetGraphicRaycasterEnabled(true);
    Reveal(*panel, args);
    if (!IsLoaded(panel))
        co_return;
    co_await PlayEnter(panel);
    if (IsSameShowing(panel, showCount) && panel->IsShow())
        panel->OnShow(args);
}

Routine UIPanelManager::Hide(Ref<UIPanel> panel) {
    if (!IsLoaded(panel))
        co_return;
    const std::string name = panel->GetNode().Name();
    const int showCount = panel->mShowCount;
    Guarded([&] { panel->PreHide(); });
    panel->mIsLeaving = true;
    co_await PlayExit(panel);
    if (!IsSameShowing(panel, showCount))
        co_return;
    panel->mIsLeaving = false;
    Conceal(*panel);
    onEndHideUI(name);
    // Whoever heard of the hide may have shown the panel again.
    if (IsLoaded(panel) && !panel->IsShow() && panel->uiDestroyMode == UIDestroyMode::Hide)
        Unload(*panel);
}

void UIPanelManager::OnSceneStartLoad(const Args*) {
    StopAllRoutines();
    Sweep(&UIPanel::sceneChangeAutoHide, UIDestroyMode::SceneChange);
}

// A hook may load and unload panels, so the next one is looked up in the list as it is by then.
void UIPanelManager::Sweep(bool UIPanel::*autoHide, UIDestroyMode destroyMode, Ref<UIPanel> spared) {
    std::vector<Ref<UIPanel>> visited{spared};
    const auto isNew = [&](const Ref<UIPanel>& panel) { return panel && std::ranges::count(visited, panel) == 0; };
    while (true) {
        const auto next = std::ranges::find_if(mLoadedUIPanelList, isNew);
        if (next == mLoadedUIPanelList.end())
            return;
        UIPanel& panel = *visited.emplace_back(*next);
        const bool isHiddenHere = panel.IsShow() && panel.*autoHide;
        if (isHiddenHere)
            Conceal(panel);
        const bool isDue =
            panel.uiDestroyMode == destroyMode || (isHiddenHere && panel.uiDestroyMode == UIDestroyMode::Hide);
        if (isDue && IsLoaded(panel))
            Unload(panel);
    }
}

} // namespace GameFramework
