/*
 * Creates a scrolling message under the root canvas, grows its content to the height of the text
 * and shows an arrow while enough remains below. The handlers are connected on creation, before
 * the text arrives.
 */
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
    ccScrollView_ScrollRect->onValueChanged += {this, &MessageBox::OnScrolled};
}

void MessageBox::SetContent(std::string_view description) {
    ccText_Text->SetText(description);
    ccContent->SetSize({ccContent->Size().x, ccText_Text->PreferredHeight() + kRoomAroundText});
    // The fit below measures glyphs and the window, so the new content height has to be laid out
    // first.
    Layout::Settle();
    FitToWholeLines(*ccViewport, *ccText_Text);
    // Sets the arrow before any scrolling: y = 1 is the top. It follows the fit, which may shorten
    // the window.
    OnScrolled(Vec2(0, 1));
}

// A text that fits its window has nothing below it.
void MessageBox::OnScrolled(Vec2 position) {
    ccMore->SetActive(ccContent->Size().y > ccViewport->Size().y && IsMoreBelow(position));
}
