/*
 * Puts questions through the shared dialog and gathers the replies in one string, to which a
 * listener adds a word and a space, so that both the number and the order of the answers can be
 * compared. Ask waits for the dialog to arrive before it adds its listeners. A test then taps and
 * waits again, since the answer comes after the tap and not with it.
 */
#include "hub/common/ConfirmTipDialog.h"

#include "data/GlobalDefinition.h"
#include "hub/common/CommonUiTest.h"

namespace {

class ConfirmTipDialogTest : public CommonUiTest {
protected:
    Ref<ConfirmTipDialog> Ask(int mode) {
        const auto dialog = Open<ConfirmTipDialog>("ConfirmTipDialog", {"@3001", "@4004", mode});
        dialog->onOk += [this] { mAnswers += "ok "; };
        dialog->onCancel += [this] { mAnswers += "cancel "; };
        return dialog;
    }

    std::string mAnswers;
};

TEST_F(ConfirmTipDialogTest, EachButtonGivesOneAnswerOnceTheDialogHasLeft) {
    for (const auto& [button, answer] : {std::pair{"Ok", "ok "}, {"Cancel", "cancel "}, {"Close", "cancel "}}) {
        const Ref<ConfirmTipDialog> dialog = Ask(ConfirmTipDialog::kOkAndCancel);
        EXPECT_EQ(TextOf("Title"), GlobalDefinition::GetText("@3001"));
        EXPECT_EQ(TextOf("Content"), GlobalDefinition::GetText("@4004"));
        mFinger.Tap(Find(button));
        EXPECT_EQ(mAnswers, "");
        RunSeconds(kAnimationSeconds);
        // Empties the string as well, so the next button starts from nothing.
        EXPECT_EQ(std::exchange(mAnswers, ""), answer);
        EXPECT_FALSE(dialog);
    }
}

TEST_F(ConfirmTipDialogTest, AskingAgainChangesTheButtonsAndEveryAskerHearsTheAnswer) {
    Ask(ConfirmTipDialog::kNotice);
    EXPECT_FALSE(Find("Ok") || Find("Cancel"));
    Ask(ConfirmTipDialog::kOkAndCancel);
    EXPECT_EQ(TextOf("@5302"), "No");
    Ask(ConfirmTipDialog::kOkOnly);
    EXPECT_FALSE(Find("Cancel"));
    TapAndWait("Ok");
    // The three calls of Ask added their listeners to one dialog that stayed open, so a single tap
    // is heard three times.
    EXPECT_EQ(mAnswers, "ok ok ok ");
}

TEST_F(ConfirmTipDialogTest, AQuestionAskedByAnAnswerStartsAfreshAndLeavingTheSceneCancelsIt) {
    // This listener runs after the one from Ask, so "ok " comes first. The second question must
    // not keep the listeners of the first, or leaving the scene would also add Ask's "cancel ".
    Ask(ConfirmTipDialog::kOkOnly)->onOk += [this] {
        Panels().ShowUIPanel<ConfirmTipDialog>("ConfirmTipDialog", {"@3001", "@4022", 2})->onCancel +=
            [this] { mAnswers += "second-cancel"; };
    };
    TapAndWait("Ok");
    EXPECT_EQ(TextOf("Content"), GlobalDefinition::GetText("@4022"));
    EnterScene("Bare");
    EXPECT_EQ(mAnswers, "ok second-cancel");
}

} // namespace
