// Selecting and unlocking the panel's tiles.

#include "character/dressup/DressUpContainer.h"

#include "engine/render/canvas/CanvasGroup.h"

using namespace GameFramework;

namespace {

// The key under which mDressUpSelectedItemMap keeps the one selected tile of each type.
std::string TypeOf(const DressUpScrollItem& tile) {
    return std::string(EnumName(tile.Piece()->DressUpType));
}

} // namespace

void DressUpContainer::OnDressUpScrollItemClick(ScrollItemBase& clicked) {
    auto& tile = dynamic_cast<DressUpScrollItem&>(clicked);
    const Row<DressUpTemplate> piece = tile.Piece();
    // The lock is read afresh on each click. This may redraw a selected tile without its tick,
    // which does no harm, as the click is about to deselect it.
    if (tile.RefreshItemLockState() != ItemManager::ItemLockState::Normal) {
        // The first callback repeats the click, which checks the lock again and then selects the
        // piece. The second only redraws the lock. Until the piece is unlocked, onDressUpClick is
        // not called.
        mUnlocker.Unlock(piece->ItemTemplate, tile.GetNode(), GetNode().Get<CanvasGroup>(),
                         {&tile, [this, &tile] { OnDressUpScrollItemClick(tile); }},
                         {&tile, [this, &tile] { RefreshLock(tile); }});
        return;
    }

    if (IsSelected(tile)) {
        Deselect(TypeOf(tile));
    } else {
        // Mutex names the types that cannot be worn together with this piece. Only their ticks go
        // here; the clothes are up to the listener.
        for (const std::string& excluded : Split(piece->Mutex, ","))
            Deselect(excluded);
        Select(tile);
    }
    // Asked again after the change, so the listener gets the new state: true for a piece just
    // selected, false for one just deselected.
    onDressUpClick(piece, IsSelected(tile));
}

void DressUpContainer::SetSelectd(const CharacterUi::Outfit& outfit) {
    ClearSelectd();
    // Ticks are set without calling onDressUpClick, so this never dresses her. A worn piece that
    // has no tile is skipped.
    for (const auto& [type, piece] : outfit)
        if (const Ref<DressUpScrollItem> tile = TileOf(*piece))
            Select(*tile);
}

void DressUpContainer::ClearSelectd() {
    for (const auto& [type, tile] : std::exchange(mDressUpSelectedItemMap, {}))
        tile->RefreshItemLockState();
}

void DressUpContainer::RefreshDressUpData(Row<DressUpTemplate> piece) {
    if (const Ref<DressUpScrollItem> tile = TileOf(*piece))
        RefreshLock(*tile);
}

void DressUpContainer::RefreshDressUpData() {
    for (const auto& [key, tile] : mTiles)
        RefreshLock(*tile);
}

// What she wears keeps its tick.
void DressUpContainer::RefreshLock(DressUpScrollItem& tile) {
    if (!IsSelected(tile))
        tile.RefreshItemLockState();
}

Ref<DressUpScrollItem> DressUpContainer::TileOf(const DressUpTemplate& piece) const {
    const auto tile = mTiles.find(piece.key);
    return tile == mTiles.end() ? nullptr : tile->second;
}

bool DressUpContainer::IsSelected(DressUpScrollItem& tile) const {
    const auto selected = mDressUpSelectedItemMap.find(TypeOf(tile));
    return selected != mDressUpSelectedItemMap.end() && selected->second.Get() == &tile;
}

void DressUpContainer::Select(DressUpScrollItem& tile) {
    // The old tile must be released while the map still holds it, or it would be overwritten below
    // and keep its tick.
    Deselect(TypeOf(tile));
    mDressUpSelectedItemMap[TypeOf(tile)] = &tile;
    tile.SetState(DressUpScrollItemState::Selected);
}

void DressUpContainer::Deselect(std::string_view type) {
    const auto selected = mDressUpSelectedItemMap.find(type);
    if (selected == mDressUpSelectedItemMap.end())
        return;
    // The tile goes back to showing its lock state. A type with nothing selected is left alone, so
    // callers need not check first.
    selected->second->RefreshItemLockState();
    mDressUpSelectedItemMap.erase(selected);
}
