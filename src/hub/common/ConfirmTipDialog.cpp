/*
 * Chooses the buttons by mode, then lets QuestionDialog ask.
 */
#include "hub/common/ConfirmTipDialog.h"

#include "framework/utils/ActionHelper.h"

using namespace GameFramework;

void ConfirmTipDialog::PreShow(const Args& args) {
    // Notice shows neither button, and a mode outside the range leaves them unchanged.
    if (const int mode = args.Get<int>(2); mode >= kNotice && mode <= kOkOnly)
        ShowButtons(mode != kNotice, mode == kOkAndCancel);
    Ask(args, {this, [this] { HideWithAnswer(true); }});
}

void ConfirmTipDialog::ShowAction() {
    ActionHelper::PlayPopupPanelShow(GetNode());
}
