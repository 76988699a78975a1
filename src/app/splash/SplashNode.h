#pragma once

#include "engine/render/canvas/CanvasGroup.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"
#include "framework/input/UiEvent.h"

// The first thing on screen: the title with the marks and notices that this store's build must show, and then whatever
// consent it must ask for.
class SplashNode : public Behaviour {
public:
    void OnCreated() override;

    // The callback is called once, when the game may begin.
    void Show(Callback callback);

private:
    void ShowMarksOfChannel();
    void OnLogosShown();
    void RequestATT();
    void OnTriggerATTRequest();
    void OnSplashCompleted();

    Callback onCompleted;
    bool mHasTriggerATTRequest = false;

    Binding<Node> ccCanvas{this, "Canvas"};
    Binding<Node> ccLogoNode{this, "LogoNode"};
    Binding<CanvasGroup> ccLogoNode_CanvasGroup{this, "LogoNode"};
    Binding<Node> ccLogoImage{this, "LogoImage"};
    Binding<Node> ccFunLogoImage{this, "FunLogoImage"};
    Binding<Node> cctovarelLogo{this, "tovarelLogo"};
    Binding<Node> cctaptapLogo{this, "taptapLogo"};
    Binding<Node> ccsignature{this, "signature"};
    Binding<Node> ccPatents{this, "Patents"};
    Binding<Image> ccAgeTip_Image{this, "AgeTip"};
    Binding<CanvasGroup> ccHealthTipsNode_CanvasGroup{this, "HealthTipsNode"};
    Binding<CanvasGroup> ccATT_CanvasGroup{this, "ATT"};
    Binding<GameFramework::UiEvent> ccATT_UiEvent{this, "ATT"};
};
