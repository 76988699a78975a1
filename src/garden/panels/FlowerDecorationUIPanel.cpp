/*
 * Fills a panel with a tab for each decoration type and a list of tiles behind each tab, and
 * remembers one selected tile per type. OnLoaded builds tabs and lists, and OnShow opens the first
 * tab. A clicked tile is chosen at once if it is unlocked, and otherwise handed to the unlocker
 * with a callback that chooses it. Choose selects a tile and announces it through
 * OnChooseDecoration, whereas Init restores earlier choices without announcing them.
 */
#include "garden/panels/FlowerDecorationUIPanel.h"

#include "character/dressup/DressUpTypeScrollItem.h"
#include "data/GlobalDefinition.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "garden/panels/FlowerScrollItem.h"

using namespace GameFramework;

namespace {

using Decoration = FlowerDecorationUIPanel::Decoration;

constexpr float kInY = 612;
constexpr float kOutY = -95;
constexpr float kSlideSeconds = 0.3f;

// The enum's name links three things: the entries of the FlowerDecorationTypes constant, the names
// of the list nodes, and the keys of the selection map. They have to be spelled alike.
std::string TypeOf(const Decoration& decoration) {
    return std::string(EnumName(decoration->FlowerDecorationScrollViewType));
}

// The cast throws unless dynamicData holds exactly a Decoration, so the lists may contain only
// tiles that were given one.
Decoration DecorationOf(const FlowerScrollItem& tile) {
    return std::any_cast<Decoration>(tile.dynamicData);
}

} // namespace

void FlowerDecorationUIPanel::OnLoaded() {
    MakeTabs();
    MakeLists();
    ccClose_CustomButton->onClick = {this, [this] { onClickClose(); }};
}

void FlowerDecorationUIPanel::OnShow(const Args&) {
    // Goes the same way as a click on the first tab, so each showing starts there; at(0) throws if
    // there are no tabs.
    OnTypeClick(*ccTypeScrollView_ScrollView->GetScrollItems().at(0));
}

void FlowerDecorationUIPanel::MakeTabs() {
    // Icons stand before the bar and types after it, paired by index: "a,b|X,Y" gives the first
    // tab icon a and type X.
    const std::vector<std::string> parts = Split(GlobalDefinition::GetConstantValue("FlowerDecorationTypes"), "|");
    const std::vector<std::string> icons = Split(parts.at(0), ",");
    const std::vector<std::string> types = Split(parts.at(1), ",");
    ScrollView& tabs = *ccTypeScrollView_ScrollView;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ScrollItemBase& tab = *tabs.AddScrollItem({UiAtlas::GetSprite(UiAtlas::AtlasType::Game, icons[i]), false});
        // Kept as a std::string, the exact type that OnTypeClick casts it back to.
        tab.dynamicData = types.at(i);
        tab.GetNode().SetName(std::to_string(i));
        ListOf(types[i]).OnItemClick += {this, &FlowerDecorationUIPanel::OnFlowerDecorationClick};
    }
    tabs.OnItemClick += {this, &FlowerDecorationUIPanel::OnTypeClick};
}

void FlowerDecorationUIPanel::MakeLists() {
    for (const Decoration& decoration : FlowerDecorationScrollViewTemplate::Lis())
        FlowerScrollItem::AddTo(ListOf(TypeOf(decoration)), decoration);
}

ScrollView& FlowerDecorationUIPanel::ListOf(std::string_view type) const {
    return *ZelkUtils::FindComponent<ScrollView>(ccContainer, fmt::format("ScrollView_{}", type));
}

// The type in the map is not used, since the row knows its own, and a key that is no longer in the
// table is skipped. Tiles are looked up by the decoration's key, so Init can run only after
// OnLoaded has made them.
void FlowerDecorationUIPanel::Init(const Choices& decorationMap) {
    for (const auto& [type, key] : decorationMap)
        if (const Decoration decoration = FlowerDecorationScrollViewTemplate::Tem(key))
            Select(*ZelkUtils::FindComponent<FlowerScrollItem>(ListOf(TypeOf(decoration)).contentRoot, key));
}

FlowerDecorationUIPanel::Choices FlowerDecorationUIPanel::GetSelectedDecorationMap() const {
    Choices choices;
    for (const auto& [type, tile] : mSelectedScrollItemMap)
        choices[type] = DecorationOf(*tile)->key;
    return choices;
}

void FlowerDecorationUIPanel::MoveIn(Callback callback) {
    SlideTo(kInY, std::move(callback));
}

void FlowerDecorationUIPanel::MoveOut(Callback callback) {
    SlideTo(kOutY, std::move(callback));
}

void FlowerDecorationUIPanel::SlideTo(float y, Callback callback) {
    Node& frame = ccframe_CanvasGroup->GetNode();
    // The frame takes no touches while it slides; the completion below lets them in again, after
    // MoveOut as well as MoveIn.
    ccframe_CanvasGroup->SetBlocksRaycasts(false);
    // Ends a slide still under way, so that a MoveIn soon after a MoveOut does not leave two
    // tweens pulling at the same height.
    Tween::KillAll(frame);
    Tween::MoveAnchoredY(frame, y, kSlideSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, [this] { ccframe_CanvasGroup->SetBlocksRaycasts(true); }})
        .OnComplete(std::move(callback));
}

void FlowerDecorationUIPanel::OnTypeClick(ScrollItemBase& chosenTab) {
    using enum DressUpTypeScrollItemState;
    for (const Ref<ScrollItemBase>& tab : ccTypeScrollView_ScrollView->GetScrollItems()) {
        const bool isChosen = tab.Get() == &chosenTab;
        tab.As<DressUpTypeScrollItem>()->SetState(isChosen ? Selected : Normal);
        // The lists share one container, and just the chosen tab's list is left active.
        ListOf(std::any_cast<std::string>(tab->dynamicData)).GetNode().SetActive(isChosen);
    }
}

void FlowerDecorationUIPanel::OnFlowerDecorationClick(ScrollItemBase& item) {
    auto& tile = dynamic_cast<FlowerScrollItem&>(item);
    // The lock state is worked out anew at the click, so an item that was unlocked elsewhere in
    // the meantime is chosen straight away.
    if (tile.RefreshItemLockState() == ItemManager::ItemLockState::Normal)
        return Choose(tile);
    // The first callback chooses the tile and the second only refreshes its lock. Both are tied to
    // the tile, not the panel, because they hold a reference to it.
    mUnlocker.Unlock(tile.itemTemplate, tile.GetNode(), ccframe_CanvasGroup, {&tile, [this, &tile] { Choose(tile); }},
                     {&tile, [&tile] { tile.RefreshItemLockState(); }});
}

void FlowerDecorationUIPanel::Choose(FlowerScrollItem& tile) {
    Select(tile);
    OnChooseDecoration(DecorationOf(tile));
}

void FlowerDecorationUIPanel::Select(FlowerScrollItem& tile) {
    // A type chosen for the first time gets an empty entry, hence the test. The old tile is
    // refreshed before the new one is set to Selected: if both are the same tile, it still ends up
    // selected.
    if (const auto previous = std::exchange(mSelectedScrollItemMap[TypeOf(DecorationOf(tile))], &tile))
        previous->RefreshItemLockState();
    tile.SetState(FlowerScrollItemState::Selected);
}
