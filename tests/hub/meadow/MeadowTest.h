#pragma once

#include "data/GlobalDefinition.h"
#include "data/tables/ConfigManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollRect.h"
#include "support/game/GameTest.h"

// The started game, about to enter the meadow.
class MeadowTest : public GameTest {
protected:
    MeadowTest() { GlobalDefinition::IsMainSceneGuideTip = true; }

    // The calendar would lie over the meadow, so it counts as seen.
    void VisitWithoutTutorial() {
        GlobalDefinition::isHaveShow = true;
        Settings::SetInt("game_guide_enable", 0);
        EnterScene("MainScene");
    }

    static ScrollRect& Landscape() { return *Find("BgScrollView")->Get<ScrollRect>(); }
    static void ScrollTo(float position) { Landscape().SetNormalizedPosition({position, 0}); }

    // Answers the seconds that it took.
    double RunUntil(const std::function<bool()>& isDone) {
        constexpr double kPatience = 30;
        double seconds = 0;
        for (; !isDone() && seconds < kPatience; seconds += kFrame)
            RunFrames();
        EXPECT_LT(seconds, kPatience) << "It never happened";
        return seconds;
    }

    // Gives a table these rows, with "|" between their cells, for the rest of the test.
    template <class Template>
    static void SetRows(std::initializer_list<std::string_view> rows) {
        ConfigManager::Initialize();
        std::string text;
        for (const std::string_view row : rows) {
            text += text.empty() ? "" : "%-%\n";
            for (const char letter : row)
                text += letter == '|' ? "%^%" : std::string(1, letter);
        }
        Template::SetSerializeCsv(text);
    }
};
