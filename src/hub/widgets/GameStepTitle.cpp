/*
 * Shows a fixed caption and, five seconds after OnShow, has a timer call Hide, which asks the
 * panel manager to put the banner away; the remaining hooks only write to the log.
 */
#include "hub/widgets/GameStepTitle.h"

#include "data/GlobalDefinition.h"
#include "engine/core/errors/Log.h"
#include "framework/core/Timer.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr float kShownSeconds = 5;

} // namespace

void GameStepTitle::PreShow(const Args&) {
    Log::Info("PreShow");
    GlobalDefinition::FillTextNodes(GetNode());
}

void GameStepTitle::OnShow(const Args&) {
    Log::Info("OnShow");
    ccText_Text->SetText(GlobalDefinition::GetText("@5520"));
    // Counted from OnShow, so the time spent between PreShow and OnShow does not shorten the
    // display.
    Timer::Instance().Add(kShownSeconds, {this, &GameStepTitle::Hide});
}

void GameStepTitle::PreHide() {
    Log::Info("PreHide");
}

void GameStepTitle::OnHide() {
    Log::Info("OnHide");
}

void GameStepTitle::OnUnload() {
    Log::Info("OnUnload");
}

void GameStepTitle::Hide() {
    // Addresses the panel by its name, so this text has to change along with the name the manager
    // knows it by.
    UIPanelManager::Instance().HideUIPanel("GameStepTitle");
}
