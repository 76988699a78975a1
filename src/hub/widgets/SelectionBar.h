#pragma once

#include "engine/core/objects/Delegate.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/LineLayout.h"

// A row of equally wide items that slides by one item at a time, either between its two ends or round and round. The
// content's left edge must rest at the view's.
//
//     <SelectionBar template="UI/Blueprints/Common/Tile" contentRoot="Content" showCount="3" isLoop="false"/>
class SelectionBar : public Behaviour {
public:
    // When a bar that does not loop has come to rest, with the first item in view.
    Delegate<void(int index, Ref<Node> item)> onMoveTo;

    Ref<Node> Spawn(std::string name);
    // Once, after the items have been spawned. Without an item it is a Failure.
    void Init();

    // Both are ignored while the bar slides.
    void MoveToNext() { Move(1); }
    void MoveToPrev() { Move(-1); }
    // Puts a looping bar's items in order: the current one first, just outside the view.
    void Refresh();

    void Read(Attributes& in) override;

private:
    Ref<Node> Content() const { return mLayout->GetNode(); }
    int ItemCount() const { return static_cast<int>(mItemObjList.size()); }
    float Stride() const { return mItemlength + mLayout->Spacing(); }
    void Move(int step);
    void OnSlid();

    std::shared_ptr<Blueprint> mTemplate;
    Ref<HorizontalLayout> mLayout;
    int mShowCount = 1;
    bool mIsLoop = false;

    std::vector<Ref<Node>> mItemObjList;
    int mCurIndex = 0;
    float mItemlength = 0;
    Vec2 mContentOriginPos{0};
};
