#pragma once

#include "data/GlobalDefinition.h"
#include "data/tables/DiyTables.h"
#include "engine/core/Screen.h"
#include "engine/platform/App.h"
#include "engine/storage/Settings.h"
#include "support/PixelTest.h"
#include "support/game/GameTest.h"

// The game on a graphics device, in the studio with its chooser open. A screen pixel is a canvas unit.
class StudioTest : public GameTest {
protected:
    StudioTest() {
        Screen::SetWindowSize(kWindowSize);
        Settings::SetInt("game_guide_enable", 0);
    }

    void SetUp() override {
        GameTest::SetUp();
        // The sign-in has a doll of its own, which would be taken for her.
        GlobalDefinition::isHaveShow = true;
        EnterStudio();
    }

    void EnterStudio() {
        EnterScene("DiyScene");
        RunSeconds(1);
    }

    void Tap(std::string_view name) { mFinger.Tap(Find(name)); }

    // Each runs until the Next button is there.
    void StartPainting() { TapAndWait("template_ball"); }
    void StartDecorating() { TapAndWait("DiyNextButton"); }

    static std::filesystem::path SavedFile() { return App::DataFolder() / "Diy/diy_ball.png"; }

    static constexpr IVec2 kWindowSize{768, 1280};

private:
    void TapAndWait(std::string_view name) {
        Tap(name);
        RunSeconds(7);
    }

    Window mWindow{{.size = kWindowSize, .isOffScreen = true}};
};
