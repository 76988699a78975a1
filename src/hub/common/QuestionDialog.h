#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/text/Text.h"
#include "framework/input/CustomButton.h"
#include "framework/panels/UIPanel.h"

// What the dialogs that ask something have in common: a title, a message, three buttons, and one answer, which is
// reported once the dialog has left the screen. Their first two arguments are the keys of the title and the message.
class QuestionDialog : public GameFramework::UIPanel {
public:
    // Exactly one of them is raised, and both are then cleared. Leaving the scene counts as cancelling.
    Delegate<void()> onOk, onCancel;

    void OnHide() override;

protected:
    // The buttons have to be shown or hidden first, since only the labels of those that are shown get their texts.
    void Ask(const GameFramework::Args& args, Callback onClickOk);
    void ShowButtons(bool ok, bool cancel);
    void HideWithAnswer(bool isOk);

    Binding<GameFramework::CustomButton> ccOk_CustomButton{this, "Ok"};

private:
    bool mConfirmOk = false;
    Binding<Text> ccTitle_Text{this, "Title"};
    Binding<Text> ccContent_Text{this, "Content"};
    Binding<GameFramework::CustomButton> ccClose_CustomButton{this, "Close"};
    Binding<GameFramework::CustomButton> ccCancel_CustomButton{this, "Cancel"};
};
