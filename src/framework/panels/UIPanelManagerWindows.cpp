// The window stack.

#include "engine/core/errors/Log.h"
#include "framework/panels/UIPanelManager.h"

namespace GameFramework {

void UIPanelManager::ReturnLastWindow() {
    mReturnWindowRoutine = StartRoutine(ReturnToWindow());
}

bool UIPanelManager::ReturnTargetWindow(std::string_view name, bool noTargerStillReturn) {
    const auto target = std::ranges::find(mWindowsNameStack, name, &UIPanelData::Name);
    const bool isFound = target != mWindowsNameStack.end();
    if (isFound) {
        UIPanelData current = mWindowsNameStack.back();
        mWindowsNameStack.erase(std::next(target), mWindowsNameStack.end());
        mWindowsNameStack.push_back(std::move(current));
    }
    if (isFound || noTargerStillReturn)
        ReturnLastWindow();
    return isFound;
}

void UIPanelManager::ClearWindowStack() {
    const std::vector<UIPanelData> stack = std::exchange(mWindowsNameStack, {});
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        if (const Ref<UIPanel> panel = GetLoadedUI(entry->Name))
            StartRoutine(Hide(panel));
        else
            Log::Warning("HideUI: 需要隐藏的界面 [{0}]不存在!", entry->Name);
    }
}

// The window that is about to be shown is loaded by now, and must not fall to its own sweep.
void UIPanelManager::SweepForWindow(Ref<UIPanel> window) {
    Sweep(&UIPanel::windowChangeAutoHide, UIDestroyMode::WindowChange, window);
}

Routine UIPanelManager::ShowWindow(Ref<UIPanel> panel, Args args) {
    const std::string name = panel->GetNode().Name();
    while (mReturnWindowRoutine)
        co_await Wait::NextFrame();
    if (const Ref<UIPanel> current = mWindowsNameStack.empty() ? nullptr : GetLoadedUI(mWindowsNameStack.back().Name)) {
        if (current == panel) {
            Log::Info("隐藏的UI和打开的UI相同 break {0}", name);
            co_return;
        }
        co_await PlayExit(current);
        StartRoutine(Hide(current));
    }
    if (!IsLoaded(panel))
        co_return;
    SweepForWindow(panel);
    mWindowsNameStack.push_back({name, args});
    co_await Show(panel, args);
}

Routine UIPanelManager::ReturnToWindow() {
    if (mWindowsNameStack.empty()) {
        Log::Error("Windows型界面的Stack已经到底，不能再返回");
        co_return;
    }
    Ref<UIPanel> closing;
    if (CanReturnLastWindow()) {
        closing = GetLoadedUI(mWindowsNameStack.back().Name);
        mWindowsNameStack.pop_back();
    }
    const UIPanelData last = mWindowsNameStack.back();
    Log::Info("go back {0}", last.Name);
    Ref<UIPanel> target = GetLoadedUI(last.Name);
    if (!target)
        target = CreateUI(last.Name);
    // Returning to the current window itself must not close it.
    if (closing && closing != target)
        StartRoutine(Hide(closing));
    SweepForWindow(target);
    co_await Show(target, last.Args);
}

} // namespace GameFramework
