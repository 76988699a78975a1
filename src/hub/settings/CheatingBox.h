#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Button.h"
#include "framework/input/CustomButton.h"

// The hidden test actions for those who build and check the game. It is no panel: every call of Create makes one more
// box on the scene's canvas.
class CheatingBox : public Behaviour {
public:
    static void Create();

private:
    void OnCreated() override;
    void OnClickClose() { GetNode().Destroy(); }
    static void OnClickAdDebugger();
    static void OnClickAdSkipTo();
    static void OnClickCrash();
    static void OnClickDebugLog();
    static void OnClickLogView();
    static void OnClickBabyBorn();
    static void OnClickAddCoin100();
    // Coins are the only currency.
    static void OnClickAddGem100() { OnClickAddCoin100(); }

    Binding<GameFramework::CustomButton> ccclose_CustomButton{this, "close"};
    Binding<Button> ccad_debugger_Button{this, "ad_debugger"};
    Binding<Button> ccad_skipto_Button{this, "ad_skipto"};
    Binding<Button> cccrash_Button{this, "crash"};
    Binding<Button> ccdebugLog_Button{this, "debugLog"};
    Binding<Button> cclogView_Button{this, "logView"};
    Binding<Button> ccbabyBorn_Button{this, "babyBorn"};
    Binding<Button> ccaddcoin100_Button{this, "addcoin100"};
    Binding<Button> ccaddgem100_Button{this, "addgem100"};
};
