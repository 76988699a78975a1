/*
 * Asks for consent once and keeps the answer in the settings, so that Create goes straight to the
 * callback when it has been given. OnCreated wires the scroll view and the two buttons, and
 * SetContent then fills the text and sizes the dialog around it. Agreeing stores the answer before
 * calling back; refusing quits and never calls back.
 */
#include "app/splash/MessageAgree.h"

#include "data/GlobalDefinition.h"
#include "data/storage/Stored.h"
#include "engine/core/errors/Failure.h"
#include "engine/platform/App.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Layout.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/WholeLines.h"

namespace {

constexpr const char* kAgreedKey = "MessageAgree_agreed";
constexpr float kRoomAroundText = 100;

} // namespace

void MessageAgree::Create(const std::string& description, Ref<Node> parent, Callback agreeCallback) {
    if (agreed()) {
        agreeCallback();
        return;
    }
    const Ref<Node> node = GameFramework::ZelkUtils::Instantiate("UI/Blueprints/MessageAgree", parent);
    const Ref<MessageAgree> dialog = node->Add<MessageAgree>();
    dialog->onAgree += std::move(agreeCallback);
    dialog->SetContent(description);
}

bool MessageAgree::agreed() {
    return Settings::GetInt(kAgreedKey) == 1;
}

void MessageAgree::SetAgreed(bool hasAgreed) {
    StoreInt(kAgreedKey, hasAgreed ? 1 : 0);
}

void MessageAgree::OnCreated() {
    GlobalDefinition::FillTextNodes(GetNode());
    ccScrollView_ScrollRect->onValueChanged += {this, &MessageAgree::OnScrolled};
    ccconfirm_CustomButton->onClick += {this, &MessageAgree::OnClickConfirm};
    ccdisagree_CustomButton->onClick += {this, &MessageAgree::OnClickDisagreeAndQuit};
}

void MessageAgree::SetContent(const std::string& description) {
    ccText_Text->SetText(description);
    // The height follows the text with 100 to spare: a text 900 high makes the content 1000 high.
    // The width is kept.
    ccContent->SetSize({ccContent->Size().x, ccText_Text->PreferredHeight() + kRoomAroundText});
    Layout::Settle();
    FitToWholeLines(*ccViewport, *ccText_Text);
}

void MessageAgree::OnScrolled(Vec2 position) {
    ccMore->SetActive(IsMoreBelow(position));
}

void MessageAgree::OnClickConfirm() {
    SetAgreed(true);
    GetNode().Destroy();
    // The member is emptied before the callbacks run, so another call of this method would find
    // none left.
    std::exchange(onAgree, {})();
}

void MessageAgree::OnClickDisagreeAndQuit() {
    App::Quit();
    // The throw leaves the handler at once, so that no caller carries on as though there had been
    // an answer.
    throw Failure("DisagreeAndQuit");
}
