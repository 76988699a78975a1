/*
 * Fills in a question, connects its buttons and reports one answer after hiding. The answer is
 * stored before the panel is hidden, because OnHide reads it to choose the handler.
 */
#include "hub/common/QuestionDialog.h"

#include "data/GlobalDefinition.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr const char* kOpeningSound = "2002";

} // namespace

void QuestionDialog::Ask(const Args& args, Callback onClickOk) {
    ccTitle_Text->SetText(GlobalDefinition::GetText(args.Get<std::string>(0)));
    ccContent_Text->SetText(GlobalDefinition::GetText(args.Get<std::string>(1)));

    const Callback decline{this, [this] { HideWithAnswer(false); }};
    // Assigned rather than added, so a dialog that is shown again does not keep the handlers of
    // its last question.
    ccClose_CustomButton->onClick = decline;
    ccCancel_CustomButton->onClick = decline;
    ccOk_CustomButton->onClick = std::move(onClickOk);

    SampleSound2D::PlayEffect(kOpeningSound);
    GlobalDefinition::FillTextNodes(GetNode());
}

void QuestionDialog::ShowButtons(bool ok, bool cancel) {
    ccOk_CustomButton->GetNode().SetActive(ok);
    ccCancel_CustomButton->GetNode().SetActive(cancel);
}

void QuestionDialog::HideWithAnswer(bool isOk) {
    mConfirmOk = isOk;
    UIPanelManager::Instance().HideUIPanel(this);
}

// A handler may ask the next question with this very dialog, which must then start afresh.
void QuestionDialog::OnHide() {
    const auto ok = std::exchange(onOk, {});
    const auto cancel = std::exchange(onCancel, {});
    // The flag is reset before the handler runs, so a later hiding without an answer counts as
    // cancelling.
    std::exchange(mConfirmOk, false) ? ok() : cancel();
}
