/*
 * Switches a tab between its normal and its selected look. SetState stores the state and redraws
 * through RefreshState, while OnFirstFrame supplies the selected picture.
 */
#include "character/dressup/DressUpTypeScrollItem.h"

#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

namespace {

constexpr auto kClickSound = "2001";

} // namespace

void DressUpTypeScrollItem::SetState(DressUpTypeScrollItemState state) {
    mCurState = state;
    RefreshState();
}

void DressUpTypeScrollItem::RefreshState() {
    const bool isSelected = mCurState == DressUpTypeScrollItemState::Selected;
    SetElementShown(ccSelected, isSelected);
    SetElementShown(ccIconSelected_Image->GetNode(), isSelected);
    SetElementShown(ccIcon_Image->GetNode(), !isSelected);
    ccIcon_Image->SetRaycastTarget(true);
}

// The name is derived from the normal icon, so "hat" asks the atlas for "hat_s". A tab without a
// normal sprite keeps the selected picture it was built with.
void DressUpTypeScrollItem::OnFirstFrame() {
    if (const std::shared_ptr<Sprite> picture = ccIcon_Image->GetSprite())
        ccIconSelected_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, picture->name + "_s"));
}

void DressUpTypeScrollItem::OnIconTouchBegin(PointerEvent* eventData, UIDragObject& sender) {
    ScrollItem::OnIconTouchBegin(eventData, sender);
    SampleSound2D::PlayEffect(kClickSound);
}
