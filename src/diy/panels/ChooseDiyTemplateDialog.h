/*
 * A dialog that ends in one of three answers, passed to onHide together with a template. The make,
 * wear and close handlers all go through HideWith, which stores the answer that PreHide later
 * reads. Both arrows go through TurnTo, which ignores a page that does not exist.
 */
#pragma once

#include "data/items/TileUnlocker.h"
#include "data/tables/DiyTables.h"
#include "diy/panels/DiyScrollItem.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/input/CustomButton.h"
#include "framework/lists/ScrollView.h"
#include "framework/panels/UIPanel.h"

// Asks which dress to paint. One that has been painted before shows its picture, and can be worn as it is.
class ChooseDiyTemplateDialog : public GameFramework::UIPanel {
public:
    enum class Choice { Close, Make, Wear };

    // Must be at least 1, as the page count is divided by it; ten templates at four to a page fill
    // three pages.
    int pageItemsCount = 4;
    // With the template that was chosen last, which after Close may be none.
    Delegate<void(Choice state, Row<DiyTemplate>)> onHide;

    void Read(Attributes& in) override;
    void PreShow(const GameFramework::Args&) override;
    void PreHide() override;

private:
    using CustomButton = GameFramework::CustomButton;

    Ref<DiyScrollItem> AddTile(Row<DiyTemplate> row);
    void OnDiyTemplateClick(GameFramework::ScrollItemBase& clicked);
    void OnMakeBtnClick() { HideWith(Choice::Make); }
    void OnWearBtnClick() { HideWith(Choice::Wear); }
    void OnClose() { HideWith(Choice::Close); }
    void OnClickLeft() { TurnTo(mCurPageIndex - 1); }
    void OnClickRight() { TurnTo(mCurPageIndex + 1); }

    void HideWith(Choice state);
    void TurnTo(int page);
    void ShowArrows();
    void OfferMakeAndWear(bool isOffered);

    TileUnlocker mUnlocker{*this, "diy"};
    // Still refers to the last selected tile after a page is turned, though that tile is no longer
    // marked.
    Ref<DiyScrollItem> mSelectedScrollItem;
    // Set only by a tap on a tile that is not locked, so a tap that leads to an unlock leaves the
    // earlier choice in place.
    Row<DiyTemplate> mDiyTemplate;
    // Starts as Close, so a panel hidden before any call to HideWith does not answer Make or Wear.
    Choice mState = Choice::Close;
    int mPageCount = 0;
    // Counts from 0, and is 0 even when there are no pages.
    int mCurPageIndex = 0;

    Binding<CanvasGroup> ccframe_CanvasGroup{this, "frame"};
    Binding<GameFramework::ScrollView> ccDiyScrollView_ScrollView{this, "DiyScrollView"};
    Binding<ScrollRect> ccScrollView_ScrollRect{this, "ScrollView"};
    Binding<Node> ccDiyTemplateScrollItem{this, "DiyTemplateScrollItem"};
    Binding<Node> ccHint{this, "Hint"};
    Binding<CustomButton> ccMakeBtn_CustomButton{this, "MakeBtn"};
    Binding<CustomButton> ccWearBtn_CustomButton{this, "WearBtn"};
    Binding<CustomButton> ccClose_CustomButton{this, "Close"};
    Binding<CustomButton> ccLeftBtn_CustomButton{this, "LeftBtn"};
    Binding<CustomButton> ccRightBtn_CustomButton{this, "RightBtn"};
};
