/*
 * Runs the settings panel. Loading attaches the button handlers once; each showing fills in the
 * texts, decides whether the version label can be tapped, and lets OnRefreshUI choose the rows and
 * the height of the frame. The optional rows follow DifferenceManager, the label's button a remote
 * switch. Closing goes through the panel manager, while the debug box is created apart from this
 * panel.
 */
#include "hub/settings/SettingPopupPanel.h"

#include "app/GameApplication.h"
#include "data/GlobalDefinition.h"
#include "data/variants/ABTestManager.h"
#include "data/variants/DifferenceManager.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/utils/ActionHelper.h"
#include "hub/common/MessageBox.h"
#include "hub/settings/CheatingBox.h"

using namespace GameFramework;

namespace {

// The frame's height before a row is added, in the same units as kRowHeight.
constexpr float kHeightWithoutRows = 465;
constexpr float kRowHeight = 80;
constexpr float kUnlockPauseSeconds = 2;

} // namespace

void SettingPopupPanel::OnLoaded() {
    ccclose_CustomButton->onClick += {this, &SettingPopupPanel::Close};
    ccversion_CustomButton->onClick += {this, &SettingPopupPanel::OnClickVersion};
    ccuser_CustomButton->onClick += &OnClickUser;
    ccprivacy_CustomButton->onClick += &OnClickPrivacy;
    ccquitBtn_CustomButton->onClick += &OnClickQuit;
}

void SettingPopupPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccversion_Text->SetText(GlobalDefinition::GetText("@4012", ABTestManager::abtValue()));
    ccuser_Text->SetText(GlobalDefinition::GetText("@1118"));
    ccprivacy_Text->SetText(GlobalDefinition::GetText("@1119"));
    ccquitText_Text->SetText(GlobalDefinition::GetText("@5515"));
    // Without a remote value the default is false, and the label stays plain text.
    ccversion_CustomButton->SetEnabled(GameApplication::Instance().GetRemoteBool("cheating", false));
    ActionHelper::PlayPopupPanelShow(GetNode());
    // Needed at each showing, as the frame's height is worked out nowhere else.
    OnRefreshUI();
}

void SettingPopupPanel::OnRefreshUI() {
    // The label and its button are bound to the same name, so switching the label's node takes the
    // button along.
    ccuser_Text->GetNode().SetActive(DifferenceManager::showSettingUser());
    ccprivacy_Text->GetNode().SetActive(DifferenceManager::showSettingPrivacy());
    // The two links share this container, which stays as long as one of them is shown.
    ccuserprivacy->SetActive(DifferenceManager::showSettingUser() || DifferenceManager::showSettingPrivacy());
    ccsupport->SetActive(DifferenceManager::showSupportEmail());
    ccquit->SetActive(DifferenceManager::showQuitButton());

    // Counted after the switches above, since only active children add height. Three active rows
    // give 465 + 80 * 3 = 705; the width is kept.
    const auto rows = std::ranges::count_if(ccfuncGrid->Children(), &Node::IsActive);
    ccframe->SetSize({ccframe->Size().x, kHeightWithoutRows + kRowHeight * rows});
}

void SettingPopupPanel::Close() {
    UIPanelManager::Instance().HideUIPanel(this);
}

void SettingPopupPanel::OnClickVersion() {
    // One tap too many spoils it, so that a child who drums on the label never gets in.
    CancelCall({this, &SettingPopupPanel::OnShowCheating});
    // Compares the count from before this tap, so the seventh tap finds 6 and starts the
    // two-second wait. An eighth within that time has already cancelled the call above, and its 7
    // starts no new one.
    if (mClickVersionTimes++ == kUnlockCount)
        CallAfter(kUnlockPauseSeconds, {this, &SettingPopupPanel::OnShowCheating});
}

void SettingPopupPanel::OnShowCheating() {
    // Closing the panel does not take the box along, because the box hangs on the root canvas.
    Close();
    CheatingBox::Create();
}

void SettingPopupPanel::OnClickUser() {
    // DifferenceManager picks the key, so the wording can differ by channel while the handler
    // stays the same.
    MessageBox::Create(GlobalDefinition::GetText(DifferenceManager::userAgreementStringKey()));
}

void SettingPopupPanel::OnClickPrivacy() {
    MessageBox::Create(GlobalDefinition::GetText(DifferenceManager::privacyStringKey()));
}

void SettingPopupPanel::OnClickQuit() {
    GameApplication::Instance().QuitApp();
}
