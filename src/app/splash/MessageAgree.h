#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/input/CustomButton.h"

// Asks for consent to the privacy terms, at every start until it has been given. Refusing ends the game.
class MessageAgree : public Behaviour {
public:
    Delegate<void()> onAgree;

    // Calls back at once, and shows nothing, when consent was given earlier.
    static void Create(const std::string& description, Ref<Node> parent, Callback agreeCallback);

    static bool agreed();
    static void SetAgreed(bool hasAgreed);

    void OnCreated() override;
    void SetContent(const std::string& description);

private:
    void OnScrolled(Vec2 position);
    void OnClickConfirm();
    void OnClickDisagreeAndQuit();

    Binding<ScrollRect> ccScrollView_ScrollRect{this, "ScrollView"};
    Binding<Node> ccMore{this, "More"};
    Binding<Node> ccViewport{this, "Viewport"};
    Binding<Node> ccContent{this, "Content"};
    Binding<Text> ccText_Text{this, "Text"};
    Binding<GameFramework::CustomButton> ccconfirm_CustomButton{this, "confirm"};
    Binding<GameFramework::CustomButton> ccdisagree_CustomButton{this, "disagree"};
};
