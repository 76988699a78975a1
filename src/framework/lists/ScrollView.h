#pragma once

#include "engine/scene/Blueprint.h"
#include "framework/lists/ScrollItemBase.h"

namespace GameFramework {

// A list of tiles, each made from one blueprint for one record. It passes its tiles' events on as its own, so that the
// owner listens once.
class ScrollViewBase : public Behaviour {
public:
    using DataList = std::vector<ScrollItemData>;

    Delegate<void(ScrollItemBase&)> OnItemTouchBegin, OnItemClick, OnItemDragOut, OnItemBack;
    ED_2Param_Return<bool, ScrollItemBase&, Vec2> OnItemTouchEnd, OnItemDragMove;

    // The path counts when there is no blueprint.
    std::shared_ptr<Blueprint> scrollItemBlueprint;
    std::string scrollItemBlueprintPath;
    // The nodes "Content" and "EventMask" unless others are given. The mask may be absent.
    Ref<Node> contentRoot;
    Ref<Image> eventMask;
    // The owner's tag.
    std::any dynamicData;

    // Earlier tiles stay on screen but are no longer listed; remove them first.
    virtual void InitItems(const DataList& scrollItemDataList);
    virtual void Init(const DataList& scrollItemDataList) { InitItems(scrollItemDataList); }
    virtual void Init(std::string blueprintPath, const DataList& scrollItemDataList);
    virtual void Init(std::shared_ptr<Blueprint> blueprint, const DataList& scrollItemDataList);

    virtual Ref<ScrollItemBase> AddScrollItem(const ScrollItemData& scrollItemData);
    // An index outside the list is a Failure.
    virtual Ref<ScrollItemBase> InsertScrollItem(const ScrollItemData& scrollItemData, int insertIndex);
    virtual void RemoveScrollItem(int removeIndex);
    virtual void RemoveAllScrollItem();
    const std::vector<Ref<ScrollItemBase>>& GetScrollItems() const { return mScrollItems; }

    // While events are off, the event mask catches every touch.
    virtual void SetEventEnable(bool isEnable);

    void Read(Attributes& in) override;
    void OnCreated() override { FindParts(); }

private:
    void FindParts();
    Ref<ScrollItemBase> MakeTile();
    void Relay(ScrollItemBase& tile);

    std::vector<Ref<ScrollItemBase>> mScrollItems;
};

// The list as panels place it.
class ScrollView : public ScrollViewBase {};

} // namespace GameFramework
