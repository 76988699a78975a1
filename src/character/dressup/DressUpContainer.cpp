// The panel's tabs and lists, and its slide. What a click on a tile does is in DressUpContainerTiles.cpp.

#include "character/dressup/DressUpContainer.h"

#include "data/GlobalDefinition.h"
#include "engine/core/errors/Log.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/lists/ScrollViewHelper.h"
#include "framework/utils/UiAtlas.h"

#include <cmath>

using namespace GameFramework;

namespace {

// Where its top edge stands, above the bottom of a 9:16 window.
constexpr float kRaisedY = 588;
constexpr float kLoweredY = 230;
// Her room rises by this share of what a window is taller than 9:16 (its anchor in DressUpScene.xml). The raised panel
// rises with it, and its list shows more, so that she stands as close above it on a 9:21 window as on a 9:16 one.
constexpr float kRoomRise = 0.28f;
constexpr float kHeightAt916 = 768.0f * 16 / 9;
constexpr float kSlideSeconds = 0.3f;

constexpr float kLeftEnd = 0;
constexpr float kRightEnd = 1;
// So near, as a share of the whole way, counts as being at an end of the tabs.
constexpr float kNearAnEnd = 0.005f;
constexpr float kTabScrollSeconds = 0.3f;

template <class Tile>
Ref<Tile> AddTo(ScrollView& list, const DressUpScrollViewTemplate& row) {
    const Ref<ScrollItemBase> tile =
        list.AddScrollItem({UiAtlas::GetSprite(UiAtlas::AtlasType::Game, row.Icon), false});
    tile->GetNode().SetName(row.key);
    return tile.As<Tile>();
}

} // namespace

void DressUpContainer::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    EmptyLists();
    for (const Row<DressUpScrollViewTemplate>& row : GlobalDefinition::dressUpScrollViewTemplateList) {
        if (row->DressUpScrollViewType == DressUpScrollViewType::DressUpType)
            AddTab(*row);
        else
            AddTile(row);
    }

    ccTypeScrollView_ScrollView->OnItemClick = {this, &DressUpContainer::OnTypeScrollItemClick};
    ccTypeScrollView_ScrollView->SetEventEnable(true);
    for (const auto& [viewType, list] : mDressUpScrollViewMap) {
        list->OnItemClick = {this, &DressUpContainer::OnDressUpScrollItemClick};
        list->SetEventEnable(true);
        list->GetNode().SetActive(false);
    }
    ccLeftBtn_CustomButton->onClick = {this, [this] { TypeScrollViewMove(kLeftEnd); }};
    ccRightBtn_CustomButton->onClick = {this, [this] { TypeScrollViewMove(kRightEnd); }};
    FitToWindow();
}

Ref<ScrollView> DressUpContainer::GetScrollView(std::string_view viewType) const {
    const Ref<Node> list = ccContainer->FindChild(fmt::format("ScrollView_{}", viewType));
    return list ? list->Get<ScrollView>() : nullptr;
}

void DressUpContainer::EmptyLists() {
    ccTypeScrollView_ScrollView->RemoveAllScrollItem();
    mDressUpTypeSelectedItem = nullptr;
    mSelectedScrollView = nullptr;
    mDressUpScrollViewMap.clear();
    mTiles.clear();
    mDressUpSelectedItemMap.clear();
    for (int value = 0; value < static_cast<int>(DressUpScrollViewType::Quantity); ++value) {
        const std::string_view viewType = EnumName(DressUpScrollViewType(value));
        if (const Ref<ScrollView> list = GetScrollView(viewType)) {
            list->RemoveAllScrollItem();
            mDressUpScrollViewMap.emplace(viewType, list);
        }
    }
}

void DressUpContainer::AddTab(const DressUpScrollViewTemplate& row) {
    const auto tab = AddTo<DressUpTypeScrollItem>(*ccTypeScrollView_ScrollView, row);
    tab->dynamicData = row.key;
    tab->SetState(DressUpTypeScrollItemState::Normal);
}

void DressUpContainer::AddTile(Row<DressUpScrollViewTemplate> row) {
    const std::string_view viewType = EnumName(row->DressUpScrollViewType);
    const auto list = mDressUpScrollViewMap.find(viewType);
    if (list == mDressUpScrollViewMap.end()) {
        Log::Error("mDressUpScrollViewMap has no key = {}  DressUpScrollViewTemplate key = {}", viewType, row->key);
        return;
    }
    const auto tile = AddTo<DressUpScrollItem>(*list->second, *row);
    tile->dynamicData = row;
    tile->RefreshItemLockState();
    mTiles.emplace(row->DressUpTemplate->key, tile);
}

void DressUpContainer::OnTypeScrollItemClick(ScrollItemBase& tab) {
    const auto viewType = std::any_cast<std::string>(tab.dynamicData);
    if (mSelectedScrollView)
        mSelectedScrollView->GetNode().SetActive(false);
    mSelectedScrollView = GetScrollView(viewType);
    mSelectedScrollView->GetNode().SetActive(true);

    const auto clicked = Ref(&tab).As<DressUpTypeScrollItem>();
    const auto previous = std::exchange(mDressUpTypeSelectedItem, clicked);
    if (previous == clicked)
        return;
    if (previous)
        previous->SetState(DressUpTypeScrollItemState::Normal);
    clicked->SetState(DressUpTypeScrollItemState::Selected);
    onDressUpTypeClick(viewType);
}

// At either end of the tabs, an arrow leads to the other.
void DressUpContainer::Tick() {
    FitToWindow();
    const float x = ccTypeScrollRect_ScrollRect->NormalizedPosition().x;
    ccLeftBtn_CustomButton->GetNode().SetActive(std::abs(x - kRightEnd) <= kNearAnEnd);
    ccRightBtn_CustomButton->GetNode().SetActive(std::abs(x - kLeftEnd) <= kNearAnEnd);
}

void DressUpContainer::TypeScrollViewMove(float x) {
    ScrollViewHelper::ScrollRectMove(*ccTypeScrollRect_ScrollRect, Vec2(x, 0), kTabScrollSeconds);
}

float DressUpContainer::RaisedY() const {
    const float taller = std::max(0.0f, GetNode().Parent()->Size().y - kHeightAt916);
    return kRaisedY + kRoomRise * taller;
}

// Raised, it reaches down to the bottom of the window. A slide is left to end first, and followed after.
void DressUpContainer::FitToWindow() {
    Node& panel = GetNode();
    const float raisedY = RaisedY();
    if (raisedY == mFittedRaisedY || Tween::IsTweening(panel))
        return;
    mFittedRaisedY = raisedY;
    panel.SetSizeDelta(Vec2(0, raisedY));
    if (mIsRaised)
        panel.SetAnchoredPosition(Vec2(panel.AnchoredPosition().x, raisedY));
}

void DressUpContainer::MoveIn(Callback onArrived) {
    mIsRaised = true;
    SlideTo(RaisedY(), std::move(onArrived));
}

void DressUpContainer::MoveOut(Callback onArrived) {
    mIsRaised = false;
    SlideTo(kLoweredY, std::move(onArrived));
}

void DressUpContainer::SlideTo(float y, Callback onArrived) {
    SetScrollContainerEventEnable(false);
    Tween::KillAll(GetNode());
    Tween::MoveAnchoredY(GetNode(), y, kSlideSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, [this] { SetScrollContainerEventEnable(true); }})
        .OnComplete(std::move(onArrived));
}

void DressUpContainer::SetScrollContainerEventEnable(bool isEnable) {
    GetNode().Get<CanvasGroup>()->SetBlocksRaycasts(isEnable);
}
