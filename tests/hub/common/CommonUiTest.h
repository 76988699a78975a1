#pragma once

#include "engine/text/Text.h"
#include "framework/panels/UIPanelManager.h"
#include "support/game/GameTest.h"

// The started game in a bare scene, for the dialogs that every scene shares.
class CommonUiTest : public GameTest {
protected:
    // Longer than any dialog takes to come or go.
    static constexpr double kAnimationSeconds = 0.6;

    void SetUp() override {
        AddResource("Scenes/Bare.xml",
                    R"(<node name="Canvas"><TestScene/><Canvas/><CanvasScaler/><Raycaster/></node>)");
        GameTest::SetUp();
        EnterScene("Bare");
    }

    static GameFramework::UIPanelManager& Panels() { return GameFramework::UIPanelManager::Instance(); }
    static std::string TextOf(std::string_view name) { return Find(name)->Get<Text>()->GetText(); }

    template <class Panel>
    Ref<Panel> Open(std::string_view name, const GameFramework::Args& args) {
        const Ref<Panel> panel = Panels().ShowUIPanel<Panel>(name, args);
        RunSeconds(kAnimationSeconds);
        return panel;
    }

    void TapAndWait(std::string_view name) {
        mFinger.Tap(Find(name));
        RunSeconds(kAnimationSeconds);
    }
};
