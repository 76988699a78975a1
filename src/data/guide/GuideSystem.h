#pragma once

#include "data/tables/GuideTables.h"
#include "engine/core/objects/Ref.h"
#include "framework/core/Timer.h"

#include <map>

class GuideLayer;

// The tutorial. It runs the rows of GuideTemplate one step at a time and remembers how often each has run; what the
// player sees of a step is up to the GuideLayer.
class GuideSystem {
public:
    // The bits of a row's BlockingEvents and UIMask: while the step runs, and after it.
    static constexpr int GuideStepBeginStatus = 1;
    static constexpr int GuideStepEndStatus = 2;

    static GuideSystem& Instance();
    static bool IsGuideStepStatusAvailable(int guideStepStatus, int status) {
        return (guideStepStatus & status) == status;
    }

    // A run of the game starts with no counts waiting to be stored.
    void Initialize() { guideStepMap.clear(); }

    bool IsGuideEnable() const;
    void SetGuideEnable(bool enable);
    // The tutorial is on, and has this step still to show.
    bool IsGuideStepEnable(std::string_view guideId) const;

    // Begins the step if it is still to be shown, and answers whether it did.
    bool CheckGuideStep(std::string_view guideId);
    // A step that another one interrupts, or whose scene is left, does not count and will be offered again.
    void BeginGuideStep(std::string_view guideId);
    // Counts the running step and goes on to its successor. Any other id is a logged error.
    void EndGuideStep(std::string_view guideId);
    // Stores the counts of the steps that have ended. Until then their chain starts over at the next launch.
    void SaveStepsData();

private:
    void MakeLayer();
    void StartDelay();
    void EndRunningStep();
    void ForgetRunningStep();

    Ref<GuideLayer> mLayer;
    // None between steps.
    Row<GuideTemplate> guideTemplate;
    std::map<std::string, int> guideStepMap;
    GameFramework::TimerId mDelayGuideTimer = 0;
};
