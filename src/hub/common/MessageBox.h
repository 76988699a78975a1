#pragma once

#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/input/CustomButton.h"

// A long text to scroll through, such as the privacy policy, over everything else. It is no panel: every call of Create
// makes one more box.
class MessageBox : public Behaviour {
public:
    static void Create(std::string_view description);

    void SetContent(std::string_view description);

private:
    void OnCreated() override;
    void OnClickConfirm() { GetNode().Destroy(); }
    void OnScrolled(Vec2 position);

    Binding<ScrollRect> ccScrollView_ScrollRect{this, "ScrollView"};
    Binding<Node> ccViewport{this, "Viewport"};
    Binding<Node> ccContent{this, "Content"};
    Binding<Text> ccText_Text{this, "Text"};
    Binding<Node> ccMore{this, "More"};
    Binding<GameFramework::CustomButton> ccconfirm_CustomButton{this, "confirm"};
};
