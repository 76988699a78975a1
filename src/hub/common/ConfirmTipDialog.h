#pragma once

#include "hub/common/QuestionDialog.h"

// The game's yes-or-no question and notice box. Its arguments are the title's key, the message's key and the mode.
//
//     ShowUIPanel<ConfirmTipDialog>("ConfirmTipDialog", {"@3001", question, ConfirmTipDialog::kOkOnly})->onOk += ...
class ConfirmTipDialog : public QuestionDialog {
public:
    // The buttons that there are besides Close.
    static constexpr int kNotice = 0;
    static constexpr int kOkAndCancel = 1;
    static constexpr int kOkOnly = 2;

    ConfirmTipDialog() { Answer("ShowAction", Callback{this, &ConfirmTipDialog::ShowAction}); }

    void PreShow(const GameFramework::Args& args) override;
    // The popups' swinging entrance, for an animation to call by name.
    void ShowAction();
};
