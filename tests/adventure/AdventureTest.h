#pragma once

#include "adventure/AdventureData.h"
#include "adventure/WayMap.h"
#include "adventure/panels/AdventureUIPanel.h"
#include "data/GlobalDefinition.h"
#include "engine/storage/Settings.h"
#include "hub/common/CommonUiTest.h"

// The adventure with a small first map of the test's own. That level's dice list begins 2, 3, 1.
class AdventureTest : public CommonUiTest {
protected:
    // Longer than a roll and the longest walk, chains of steps aside.
    static constexpr double kTurnSeconds = 4;

    void SetUp() override {
        CommonUiTest::SetUp();
        Settings::SetInt("game_guide_enable", 0);
    }

    // One event key for each way point; an empty one is a plain stone.
    void Enter(const std::vector<std::string>& events, bool isClosed = false) {
        std::string points;
        for (int index = 0; index < std::ssize(events); ++index)
            points += fmt::format(R"(<use blueprint="Entities/Blueprints/WayPoint" name="P{0}" pos="{0}0,0" {1}/>)",
                                  index, events[index].empty() ? "" : fmt::format(R"(event="{}")", events[index]));
        AddResource(
            WayMap::BlueprintOf(0) + ".xml",
            fmt::format(R"(<node name="Map"><node name="WayPointsRoot"><WayMap closePath="{}"/>{}</node></node>)",
                        isClosed, points));
        EnterScene("AdventureScene");
    }

    void Roll(double seconds = kTurnSeconds) {
        mFinger.Tap(Find("DiceBtn"));
        RunSeconds(seconds);
    }

    void OpenGift() {
        mFinger.Tap(Find("GiftIcon"));
        RunSeconds(1.5);
    }

    static bool StandsOn(std::string_view point) {
        return glm::distance(Find("CharacterContainer")->WorldPosition(), Find(point)->WorldPosition()) < 0.01f;
    }
    static bool ShowsEvent(std::string_view point) { return Find(point)->Find("BlueprintRoot")->ChildCount() > 0; }
    static bool IsTurnOver() { return !Find("EventMask"); }
    static int Power() { return AdventureUIPanel::sPowerNumer(); }
};
