#pragma once

#include "framework/lists/ScrollView.h"

// A list that takes input as soon as it is filled, and can show how long it is by sliding in from its far end.
class ScrollLayer : public GameFramework::ScrollViewBase {
public:
    using ScrollViewBase::Init;
    void Init(const DataList& scrollItemDataList) override;

    void MoveComplete();
    // The layer itself never slides in or out.
    void SetScrollViewMove(bool /*isIn*/, bool /*isImmediately*/, const GameFramework::ED_Void& /*callBack*/) {}
};
