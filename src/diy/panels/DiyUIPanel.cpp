/*
 * Runs two sliding palettes, brushes and decorations, through the same code, each described by a
 * Palette value. PreShow fills their lists from the tables and wires the tabs and tiles; a Show
 * call then clears the selection, opens the first tab and slides the container in. A tap on a tile
 * passes through Choose, which selects it if its item is unlocked and otherwise hands it to the
 * unlocker, whose callback leads back to Choose. Both palettes share one set of selection fields,
 * so they are meant to be used in turn.
 */
#include "diy/panels/DiyUIPanel.h"

#include "data/GlobalDefinition.h"
#include "framework/utils/UiAtlas.h"

using namespace GameFramework;

namespace {

// Anchored heights of the containers. Both palettes rest at the same one when shown, but each has
// its own when hidden.
constexpr float kShownY = 588;
constexpr float kPaintHiddenY = -100;
constexpr float kDecorateHiddenY = -10;
constexpr float kPaintSlideSeconds = 0.5f;
constexpr float kDecorateSlideSeconds = 0.4f;

// Keys for GetText, not the captions themselves.
constexpr auto kNextCaption = "@2049";
constexpr auto kDoneCaption = "@2054";

std::shared_ptr<Sprite> Icon(const std::string& name) {
    return UiAtlas::GetSprite(UiAtlas::AtlasType::Game, name);
}

// Throws on an empty list, so callers may use the result without a check. The tab rows and the
// crayon list therefore need at least one entry.
ScrollItemBase& FirstOf(const ScrollView& list) {
    if (list.GetScrollItems().empty())
        throw Failure("{} is empty", list.GetNode().Path());
    return *list.GetScrollItems().front();
}

Tween& Slide(CanvasGroup& container, float y, float seconds) {
    return Tween::MoveAnchoredY(container.GetNode(), y, seconds).SetEase(Ease::InOutSine);
}

} // namespace

// The node's name is the prefix followed by the type: "PaintScrollView_" and "Crayon" give
// "PaintScrollView_Crayon". A type named in a table or a constant must have such a node in the
// container, or this throws.
Ref<ScrollView> DiyUIPanel::Palette::List(std::string_view type) const {
    const std::string name = fmt::format("{}{}", listPrefix, type);
    const Ref<Node> list = container->GetNode().Find(name);
    if (!list)
        throw Failure("{} has no list \"{}\"", container->GetNode().Path(), name);
    return list->Get<ScrollView>();
}

DiyUIPanel::Palette DiyUIPanel::PaintPalette() const {
    return {ccPaintContainer_CanvasGroup, ccPaintTypeScrollView_ScrollView, "PaintScrollView_"};
}

DiyUIPanel::Palette DiyUIPanel::DecoratePalette() const {
    return {ccDecorateContainer_CanvasGroup, ccDecorateTypeScrollView_ScrollView, "DecorateScrollView_"};
}

void DiyUIPanel::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    ccEraser_CustomButton->onClick = {this, &DiyUIPanel::OnEraserClick};
    ccDiyNextButton_CustomButton->onClick = {this, &DiyUIPanel::OnDiyNextClick};
    InitPaintScrollView();
    InitDecorateScrollView();
    ccPaintBrushSizeContainer->SetActive(true);
    // Taken off again in PreHide, with the same object and method.
    ItemManager::onUnlockItems += {this, &DiyUIPanel::OnUnlockDiyScrollItem};
}

void DiyUIPanel::PreHide() {
    ItemManager::onUnlockItems -= {this, &DiyUIPanel::OnUnlockDiyScrollItem};
    // An unlock that is still pending must not choose a tile once the panel is going away.
    mUnlocker.Cancel();
}

void DiyUIPanel::InitPaintScrollView() {
    const Palette palette = PaintPalette();
    // The type's name picks the list that a row goes to, so one table fills several lists, in the
    // table's order.
    for (const Row<PaintScrollViewTemplate>& row : PaintScrollViewTemplate::Lis())
        DiyScrollItem::AddTo(*palette.List(EnumName(row->PaintScrollViewType)), row, Icon(row->Icon), row->ItemTemplate,
                             row->BrushColor);
    AddTabs(palette, GlobalDefinition::GetConstantValue("DiyPaintTypes"), {this, &DiyUIPanel::OnPaintScrollItemClick});
}

void DiyUIPanel::InitDecorateScrollView() {
    const Palette palette = DecoratePalette();
    // No tint is passed, so decorations keep AddTo's default of white.
    for (const Row<DecorationScrollViewTemplate>& row : DecorationScrollViewTemplate::Lis())
        DiyScrollItem::AddTo(*palette.List(EnumName(row->DecorationScrollViewType)), row, Icon(row->Icon),
                             row->ItemTemplate);
    AddTabs(palette, GlobalDefinition::GetConstantValue("DiyDecorateTypes"),
            {this, &DiyUIPanel::OnDecorateScrollItemClick});
}

// Leaves the palette deaf and all its lists closed.
void DiyUIPanel::AddTabs(const Palette& palette, const std::string& iconsAndTypes, Handler<void(Tile&)> onTileClick) {
    // Icons stand before the bar and types after it, paired by position: "a,b|X,Y" makes tab "0"
    // with icon a for list X, and tab "1" with icon b for list Y. A missing bar or too few types
    // makes at() throw; surplus types are ignored.
    const std::vector<std::string> halves = Split(iconsAndTypes, "|");
    const std::vector<std::string> icons = Split(halves.at(0), ",");
    const std::vector<std::string> types = Split(halves.at(1), ",");
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto tab = palette.tabs->AddScrollItem({Icon(icons[i]), false}).As<DressUpTypeScrollItem>();
        tab->GetNode().SetName(std::to_string(i));
        // Stored as a std::string, which is exactly the type OnTypeClick casts back to. Any other
        // string type would make that cast throw.
        tab->dynamicData = types.at(i);
        tab->SetState(DressUpTypeScrollItemState::Normal);

        const Ref<ScrollView> list = palette.List(types[i]);
        list->OnItemClick = onTileClick;
        list->SetEventEnable(true);
        list->GetNode().SetActive(false);
    }
    // The palette is captured by value, because the caller's is a local that is gone by the time a
    // tab is tapped.
    palette.tabs->OnItemClick = {this, [this, palette](Tile& tab) { OnTypeClick(palette, tab); }};
    palette.tabs->SetEventEnable(true);
    palette.container->SetBlocksRaycasts(false);
}

// The first crayon goes through the same path as a tap, so the scene hears of it before the slide
// starts if it is unlocked. This must follow Open, which would otherwise wipe out the choice.
void DiyUIPanel::ShowPaintScrollView(Callback callBack) {
    Open(PaintPalette());
    OnPaintScrollItemClick(FirstOf(*ccPaintScrollView_Crayon_ScrollView));
    SlideIn(PaintPalette(), kPaintSlideSeconds, kNextCaption, std::move(callBack));
}

void DiyUIPanel::HidePaintScrollView(Callback callback) {
    SlideOut(PaintPalette(), kPaintHiddenY, kPaintSlideSeconds, std::move(callback));
}

// Unlike the paint palette, this one comes in with no tile chosen.
void DiyUIPanel::ShowDecorateScrollView(Callback callback) {
    Open(DecoratePalette());
    SlideIn(DecoratePalette(), kDecorateSlideSeconds, kDoneCaption, std::move(callback));
}

void DiyUIPanel::HideDecorateScrollView() {
    SlideOut(DecoratePalette(), kDecorateHiddenY, kDecorateSlideSeconds, nullptr);
}

// The fields may still point into the palette used before. They are emptied first so that
// OnTypeClick does not close that palette's list or reset its tab, and the unlocker is cancelled
// so that an earlier tile cannot be chosen late.
void DiyUIPanel::Open(const Palette& palette) {
    mUnlocker.Cancel();
    mSelectedScrollViewObj = nullptr;
    mTypeSelectedItem = nullptr;
    mLastUnlockDiyScrollItem = mSelectedScrollItem = nullptr;
    OnTypeClick(palette, FirstOf(*palette.tabs));
}

void DiyUIPanel::SlideIn(const Palette& palette, float seconds, std::string_view nextCaptionKey, Callback onDone) {
    // Taps are let in and the caption changes only on arrival. The palette and the callback are
    // copied, since they must last until then; the caption key is kept as a view, so it must point
    // at storage that outlives the slide, as the constants above do.
    const auto arrive = [this, palette, nextCaptionKey, onDone] {
        palette.container->SetBlocksRaycasts(true);
        ccDiyNextText_Text->SetText(GlobalDefinition::GetText(nextCaptionKey));
        onDone();
    };
    Slide(*palette.container, kShownY, seconds).OnComplete({this, arrive});
}

void DiyUIPanel::SlideOut(const Palette& palette, float y, float seconds, Callback onDone) {
    const auto leave = [palette, onDone] {
        palette.container->SetBlocksRaycasts(false);
        onDone();
    };
    Slide(*palette.container, y, seconds).OnComplete({this, leave});
}

// The old list and tab are reset before the new ones are set. When the open tab is tapped again
// both are the same, and this order leaves the list open and the tab selected.
void DiyUIPanel::OnTypeClick(const Palette& palette, Tile& tab) {
    if (mSelectedScrollViewObj)
        mSelectedScrollViewObj->SetActive(false);
    mSelectedScrollViewObj = palette.List(std::any_cast<std::string>(tab.dynamicData))->GetNode();
    mSelectedScrollViewObj->SetActive(true);

    if (mTypeSelectedItem)
        mTypeSelectedItem->SetState(DressUpTypeScrollItemState::Normal);
    mTypeSelectedItem = Ref(&tab).As<DressUpTypeScrollItem>();
    mTypeSelectedItem->SetState(DressUpTypeScrollItemState::Selected);
}

void DiyUIPanel::OnPaintScrollItemClick(Tile& tile) {
    const auto row = std::any_cast<Row<PaintScrollViewTemplate>>(tile.dynamicData);
    // The row travels inside the callback, because an unlock may delay the choice until long after
    // this call has returned.
    Choose(Ref(&tile).As<DiyScrollItem>(), PaintPalette(), {this, [this, row] { onPaintScrollItemClick(row); }});
}

void DiyUIPanel::OnDecorateScrollItemClick(Tile& tile) {
    const auto row = std::any_cast<Row<DecorationScrollViewTemplate>>(tile.dynamicData);
    Choose(Ref(&tile).As<DiyScrollItem>(), DecoratePalette(),
           {this, [this, row] { onDecorationScrollItemClick(row); }});
}

// Refreshing the lock state also takes the selected look off a tile that is tapped again; Select
// puts it back. For a locked tile, the unlocker's first callback starts over here rather than
// selecting outright, so a tile is selected only after its lock has been checked anew.
void DiyUIPanel::Choose(Ref<DiyScrollItem> tile, const Palette& palette, Callback onChosen) {
    if (tile->RefreshItemLockState() == ItemManager::ItemLockState::Normal) {
        Select(tile);
        onChosen();
        return;
    }
    mLastUnlockDiyScrollItem = tile;
    mUnlocker.Unlock(tile->itemTemplate, tile->GetNode(), palette.container,
                     {this, [this, tile, palette, onChosen] { Choose(tile, palette, onChosen); }},
                     {this, [tile] { tile->RefreshItemLockState(); }});
}

// Accepts null, which leaves no tile selected, as the eraser needs. The previous tile can simply
// become Normal, since only unlocked tiles get this far. It is reset first, so choosing the same
// tile twice leaves it selected.
void DiyUIPanel::Select(Ref<DiyScrollItem> tile) {
    if (mSelectedScrollItem)
        mSelectedScrollItem->SetState(DiyScrollItemState::Normal);
    mSelectedScrollItem = tile;
    if (tile)
        tile->SetState(DiyScrollItemState::Selected);
}

void DiyUIPanel::OnEraserClick() {
    Select(nullptr);
    onEraserClick();
}

// The analytics hear from this panel of every unlock, the chooser's too. Those of its own tiles, also of one tapped
// before the last, are reported by the unlocker. This listener is added when the panel is shown, before the unlocker
// starts listening, so the unlocker has not yet let go of the item when it is asked.
void DiyUIPanel::OnUnlockDiyScrollItem(const Rows<ItemTemplate>& items, ItemManager::ItemLockState state) {
    // Only the first item of a batch is reported, and the check for an empty batch guards front().
    if (!mUnlocker.Awaits(items) && !items.empty())
        ItemManager::TrackUnlockItem(items.front(), state);
}
