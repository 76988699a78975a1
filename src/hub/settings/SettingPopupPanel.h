#pragma once

#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// The settings: three switches, the rows that the store's channel asks for, and the version label. While the remote
// switch "cheating" is on, a run of taps on that label opens the debug panel.
class SettingPopupPanel : public GameFramework::UIPanel {
public:
    // The tap after so many, followed by a pause, opens the debug panel.
    static constexpr int kUnlockCount = 6;

    Delegate<void()> onClose;

    void PreShow(const GameFramework::Args&) override;
    void OnHide() override { onClose(); }
    // Shows the channel's rows and fits the frame to them.
    void OnRefreshUI();
    void Close();

private:
    using CustomButton = GameFramework::CustomButton;

    void OnLoaded() override;
    void OnClickVersion();
    void OnShowCheating();
    static void OnClickUser();
    static void OnClickPrivacy();
    static void OnClickQuit();

    int mClickVersionTimes = 0;

    Binding<Node> ccframe{this, "frame"};
    Binding<Node> ccfuncGrid{this, "funcGrid"};
    Binding<Node> ccuserprivacy{this, "userprivacy"};
    Binding<Node> ccsupport{this, "support"};
    Binding<Node> ccquit{this, "quit"};
    Binding<Text> ccuser_Text{this, "user"};
    Binding<Text> ccprivacy_Text{this, "privacy"};
    Binding<Text> ccquitText_Text{this, "quitText"};
    Binding<Text> ccversion_Text{this, "version"};
    Binding<CustomButton> ccuser_CustomButton{this, "user"};
    Binding<CustomButton> ccprivacy_CustomButton{this, "privacy"};
    Binding<CustomButton> ccquitBtn_CustomButton{this, "quitBtn"};
    Binding<CustomButton> ccversion_CustomButton{this, "version"};
    Binding<CustomButton> ccclose_CustomButton{this, "close"};
};
