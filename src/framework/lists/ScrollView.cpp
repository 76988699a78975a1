/*
 * Builds a list of tiles from records and keeps it in step with the nodes under the content root.
 * The Init overloads that name a blueprint store it and go on to the plain Init, which a subclass
 * may override. A tile is made and wired by MakeTile and only then given its record, so its events
 * already reach the list's owner during its own Init.
 */
#include "framework/lists/ScrollView.h"

#include "engine/core/errors/Failure.h"
#include "engine/resources/Attributes.h"
#include "framework/utils/ZelkUtils.h"

namespace GameFramework {

namespace {

// The end is exclusive. With three tiles, inserting passes 4 and so allows 0 to 3, where 3
// appends; removing passes 3 and allows 0 to 2.
void CheckIndex(int index, std::size_t end) {
    if (index < 0 || static_cast<std::size_t>(index) >= end)
        throw Failure("The list has no place {}", index);
}

} // namespace

void ScrollViewBase::Read(Attributes& in) {
    in.Read("scrollItemBlueprint", scrollItemBlueprint);
    in.Read("contentRoot", contentRoot);
    in.Read("eventMask", eventMask);
    // A list may be filled while it is still hidden, and so before it is created.
    FindParts();
}

// Runs both on reading and on creation; a part that is already set is kept.
void ScrollViewBase::FindParts() {
    if (!contentRoot)
        contentRoot = GetNode().Find("Content");
    if (!eventMask)
        eventMask = ZelkUtils::FindComponent<Image>(GetNode(), "EventMask");
}

void ScrollViewBase::Init(std::string blueprintPath, const DataList& scrollItemDataList) {
    // A blueprint set earlier still takes precedence over this path.
    scrollItemBlueprintPath = std::move(blueprintPath);
    Init(scrollItemDataList);
}

void ScrollViewBase::Init(std::shared_ptr<Blueprint> blueprint, const DataList& scrollItemDataList) {
    scrollItemBlueprint = std::move(blueprint);
    Init(scrollItemDataList);
}

void ScrollViewBase::InitItems(const DataList& scrollItemDataList) {
    mScrollItems.clear();
    // The qualified call goes past a subclass's own AddScrollItem.
    for (const ScrollItemData& data : scrollItemDataList)
        ScrollViewBase::AddScrollItem(data);
}

Ref<ScrollItemBase> ScrollViewBase::AddScrollItem(const ScrollItemData& scrollItemData) {
    const Ref<ScrollItemBase> tile = mScrollItems.emplace_back(MakeTile());
    tile->Init(scrollItemData);
    return tile;
}

Ref<ScrollItemBase> ScrollViewBase::InsertScrollItem(const ScrollItemData& scrollItemData, int insertIndex) {
    // Checked before the tile is made, so that a refused index leaves no stray node behind.
    CheckIndex(insertIndex, mScrollItems.size() + 1);
    const Ref<ScrollItemBase> tile = MakeTile();
    // The list index serves as sibling index, which fits as long as the content root holds just
    // the listed tiles, in list order.
    tile->GetNode().SetSiblingIndex(insertIndex);
    mScrollItems.insert(mScrollItems.begin() + insertIndex, tile);
    tile->Init(scrollItemData);
    return tile;
}

void ScrollViewBase::RemoveScrollItem(int removeIndex) {
    CheckIndex(removeIndex, mScrollItems.size());
    // An entry without a tile is simply taken off the list.
    if (const Ref<ScrollItemBase> tile = mScrollItems[removeIndex])
        tile->GetNode().Destroy();
    mScrollItems.erase(mScrollItems.begin() + removeIndex);
}

void ScrollViewBase::RemoveAllScrollItem() {
    // The list is emptied before the first tile is destroyed, so the loop runs over a vector that
    // no handler can reach.
    for (const Ref<ScrollItemBase>& tile : std::exchange(mScrollItems, {}))
        if (tile)
            tile->GetNode().Destroy();
}

void ScrollViewBase::SetEventEnable(bool isEnable) {
    if (eventMask)
        eventMask->SetRaycastTarget(!isEnable);
}

Ref<ScrollItemBase> ScrollViewBase::MakeTile() {
    Node& parent = *contentRoot;
    const Ref<Node> node = scrollItemBlueprint ? scrollItemBlueprint->Instantiate(parent)
                                               : ZelkUtils::Instantiate(scrollItemBlueprintPath, parent);
    // The tile component has to sit on the blueprint's top node, and the content root must be
    // known by now.
    const Ref<ScrollItemBase> tile = node->Get<ScrollItemBase>();
    node->SetActive(true);
    Relay(*tile);
    return tile;
}

// Each relay reads the list's event when it fires, so handlers may be attached after the tiles were made.
void ScrollViewBase::Relay(ScrollItemBase& tile) {
    tile.OnTouchBegin += {this, [this](ScrollItemBase& sender) { OnItemTouchBegin(sender); }};
    // The answer goes back to the tile: on false, a tile that is still alive sends its icon home.
    tile.OnTouchEnd += {this, [this](ScrollItemBase& sender, Vec2 place) { return OnItemTouchEnd(sender, place); }};
    tile.OnClick += {this, [this](ScrollItemBase& sender) { OnItemClick(sender); }};
    tile.OnDragOut += {this, [this](ScrollItemBase& sender) { OnItemDragOut(sender); }};
    tile.OnMoving += {this, [this](ScrollItemBase& sender, Vec2 place) { return OnItemDragMove(sender, place); }};
    tile.OnGoBackFinish += {this, [this](ScrollItemBase& sender) { OnItemBack(sender); }};
}

} // namespace GameFramework
