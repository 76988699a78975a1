#include "hub/common/MessageBox.h"

#include "data/GlobalDefinition.h"
#include "engine/render/canvas/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/utils/GameUtils.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/WholeLines.h"

using namespace GameFramework;

namespace {

constexpr float kRoomAroundText = 100;

} // namespace

void MessageBox::Create(std::string_view description) {
    Node& canvas = ZelkUtils::RootCanvas()->GetNode();
    GameUtils::CreateNodeAndComponent<MessageBox>("UI/Blueprints/MessageBox", canvas)->SetContent(description);
}

void MessageBox::OnCreated() {
    GlobalDefinition::FillTextNodes(GetNode());
    ccconfirm_CustomButton->onClick += {this, &MessageBox::OnClickConfirm};
}

void MessageBox::SetContent(std::string_view description) {
    ccText_Text->SetText(description);
    ccContent->SetSize({ccContent->Size().x, ccText_Text->PreferredHeight() + kRoomAroundText});
    Layout::Settle();
    FitToWholeLines(*ccViewport, *ccText_Text);
}
