#pragma once

#include "engine/scene/Binding.h"
#include "framework/lists/ScrollItem.h"

enum class DressUpTypeScrollItemState { Normal, Selected };

// A tab above a panel's lists. While it is selected, its picture X gives way to the picture X_s.
class DressUpTypeScrollItem : public GameFramework::ScrollItem {
public:
    DressUpTypeScrollItemState GetState() const { return mCurState; }
    void SetState(DressUpTypeScrollItemState state);
    void RefreshState();

    void OnFirstFrame() override;
    void OnIconTouchBegin(PointerEvent* eventData, GameFramework::UIDragObject& sender) override;

private:
    DressUpTypeScrollItemState mCurState = DressUpTypeScrollItemState::Normal;

    Binding<Image> ccIcon_Image{this, "Icon"};
    Binding<Image> ccIconSelected_Image{this, "IconSelected"};
    Binding<Node> ccSelected{this, "Selected"};
};
