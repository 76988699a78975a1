/*
 * Runs tutorial steps as a chain and counts how often each has ended. CheckGuideStep tests the
 * stored count and begins the step, the GuideLayer shows it, and a tap, a timer or a caller ends
 * it through EndGuideStep, which may begin the next. Counts wait in guideStepMap until a row with
 * SaveStep, or a caller, has them stored.
 */
#include "data/guide/GuideSystem.h"

#include "data/guide/GuideLayer.h"
#include "data/storage/Stored.h"
#include "engine/core/Strings.h"
#include "engine/core/errors/Log.h"
#include "engine/storage/Settings.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

constexpr const char* kEnabledKey = "game_guide_enable";

std::string RunCountKey(std::string_view guideId) {
    return fmt::format("game_guideId:{}", guideId);
}

} // namespace

GuideSystem& GuideSystem::Instance() {
    static GuideSystem instance;
    return instance;
}

bool GuideSystem::IsGuideEnable() const {
    return Settings::GetInt(kEnabledKey, 1) != 0;
}

void GuideSystem::SetGuideEnable(bool enable) {
    StoreInt(kEnabledKey, enable);
}

bool GuideSystem::IsGuideStepEnable(std::string_view guideId) const {
    const Row<GuideTemplate> step = GuideTemplate::Tem(guideId);
    // Compares for equality: with GuideExecuteTimes 1, a stored count of 1 stops the step, while
    // -1 is never reached and so sets no limit. Counts still waiting in guideStepMap are not
    // considered.
    return IsGuideEnable() && step && Settings::GetInt(RunCountKey(guideId)) != step->GuideExecuteTimes;
}

bool GuideSystem::CheckGuideStep(std::string_view guideId) {
    if (!IsGuideStepEnable(guideId))
        return false;
    BeginGuideStep(guideId);
    return true;
}

void GuideSystem::BeginGuideStep(std::string_view guideId) {
    const Row<GuideTemplate> step = GuideTemplate::Tem(guideId);
    // Also stops the old step's timer, which would otherwise end the new step too early.
    ForgetRunningStep();
    if (!mLayer)
        MakeLayer();
    guideTemplate = step;
    mLayer->ShowStep(step);
    // Comes after ShowStep, whose Clear would undo a LetAnyTapDismiss made by StartDelay.
    if (step->GuideExecuteType == GuideExecuteType::Delay)
        StartDelay();
}

void GuideSystem::EndGuideStep(std::string_view guideId) {
    const Row<GuideTemplate> step = guideTemplate;
    if (!step || step->key != guideId) {
        Log::Error("EndGuide id is not fit");
        return;
    }
    ForgetRunningStep();
    mLayer->FinishStep();

    // Built on the stored count, so a step that ends twice before saving still adds one.
    guideStepMap[step->key] = Settings::GetInt(RunCountKey(step->key)) + 1;
    // Saves the waiting counts of earlier steps too, and does so before the successor is checked.
    if (step->SaveStep)
        SaveStepsData();
    if (!step->NextGuideId.empty())
        CheckGuideStep(step->NextGuideId);
}

// Saved at once: a game killed after a step would otherwise show her the same lesson again.
void GuideSystem::SaveStepsData() {
    // The exchange empties the map, so a later save doesn't write these counts again.
    for (const auto& [guideId, count] : std::exchange(guideStepMap, {}))
        StoreInt(RunCountKey(guideId), count);
}

void GuideSystem::MakeLayer() {
    mLayer = ZelkUtils::Instantiate("UI/Blueprints/Common/Guide_Root")->Get<GuideLayer>();
    mLayer->onDismissed = {this, &GuideSystem::EndRunningStep};
    mLayer->onGone = {this, &GuideSystem::ForgetRunningStep};
}

// ExtraInfo holds the seconds. If it is no number, a tap ends the step instead, so it can't hang.
void GuideSystem::StartDelay() {
    if (const std::optional<float> seconds = ParseNumber<float>(guideTemplate->ExtraInfo))
        mDelayGuideTimer = Timer::Instance().Add(*seconds, {this, &GuideSystem::EndRunningStep});
    else
        mLayer->LetAnyTapDismiss();
}

void GuideSystem::EndRunningStep() {
    if (guideTemplate)
        EndGuideStep(guideTemplate->key);
}

void GuideSystem::ForgetRunningStep() {
    guideTemplate = nullptr;
    Timer::Instance().Del(std::exchange(mDelayGuideTimer, 0));
}
