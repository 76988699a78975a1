/*
 * Runs a loading panel from PreShow, which starts listening for the end of the load, through
 * OnCovered, which tells enterCallBack, to Leave, Uncover, Hide and OnHide. The mIsCovering flag
 * ties the steps together: Leave acts only between OnCovered and the first Leave or OnHide.
 */
#include "framework/scenes/LoadingPanels.h"

#include "engine/tween/Tween.h"
#include "framework/core/EventManager.h"
#include "framework/panels/UIPanelManager.h"

namespace GameFramework {

namespace {

constexpr float kFadeSeconds = 0.3f;

} // namespace

LoadingSceneBaseUI::LoadingSceneBaseUI() {
    // The sweep of a scene change runs while this panel is up, and must leave it there.
    sceneChangeAutoHide = false;
}

void LoadingSceneBaseUI::PreShow(const Args&) {
    // Removing the listener first keeps it single when the panel is shown again without OnHide in
    // between.
    StopListening();
    EventManager::Instance().AddEvent(EventIdType::SceneFinishLoad, {this, &LoadingSceneBaseUI::OnSceneFinishLoad});
}

void LoadingSceneBaseUI::OnCovered() {
    // Set before the callback, so that a Leave called from within it takes effect.
    mIsCovering = true;
    enterCallBack();
}

void LoadingSceneBaseUI::Leave() {
    if (!std::exchange(mIsCovering, false))
        return;
    StopListening();
    Uncover();
}

void LoadingSceneBaseUI::Hide() {
    UIPanelManager::Instance().HideUIPanel(this);
}

void LoadingSceneBaseUI::OnHide() {
    // A panel hidden without Leave still has its flag and listener to clear.
    mIsCovering = false;
    StopListening();
    endCallBack();
    EventManager::Instance().OnEvent(EventIdType::EndLoadScene);
}

void LoadingSceneBaseUI::StopListening() {
    EventManager::Instance().RemoveEvent(EventIdType::SceneFinishLoad, {this, &LoadingSceneBaseUI::OnSceneFinishLoad});
}

void LoadingSceneDefault::PreShow(const Args& args) {
    LoadingSceneBaseUI::PreShow(args);
    bg->SetColor(Color::Clear());
}

void LoadingSceneDefault::OnShow(const Args&) {
    Tween::Fade(*bg, 1, kFadeSeconds).SetUnscaled().OnComplete({this, &LoadingSceneDefault::OnCovered});
}

void LoadingSceneDefault::Uncover() {
    Tween::Fade(*bg, 0, kFadeSeconds).SetUnscaled().OnComplete({this, &LoadingSceneDefault::Hide});
}

} // namespace GameFramework
