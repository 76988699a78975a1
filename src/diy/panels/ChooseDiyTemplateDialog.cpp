/*
 * Fills a scrolling list with a tile for each template, loads the tiles' pictures over the frames
 * that follow, and reports the player's choice through onHide. A tap passes the lock first; then
 * it selects the tile and offers the buttons, or goes straight to painting if there is no painted
 * picture yet. HideWith records the answer before it hides the panel, because PreHide is what
 * hands it over.
 */
#include "diy/panels/ChooseDiyTemplateDialog.h"

#include "data/GlobalDefinition.h"
#include "diy/DiyPicture.h"
#include "engine/resources/Attributes.h"
#include "framework/lists/ScrollViewHelper.h"
#include "framework/panels/UIPanelManager.h"

using namespace GameFramework;

namespace {

constexpr float kTurnSeconds = 0.3f;

// The dress as it was painted, or else its blank template; either shows in the same size.
std::shared_ptr<Sprite> IconOf(const DiyTemplate& row) {
    const auto blank = Resources::Load<Texture>(row.Texture);
    const auto painted = DiyPicture::Load(row);
    if (painted && blank)
        painted->SetNativeSize(blank->NativeSize());
    return Sprite::From(painted ? painted : blank, row.key);
}

// One in each frame, because reading all these large pictures at once would make the game stand still.
Routine ShowIcons(std::vector<Ref<DiyScrollItem>> tiles) {
    // The coroutine owns its list of tiles, so the list outlives the PreShow call that started it.
    for (const Ref<DiyScrollItem>& tile : tiles) {
        tile->icon->SetSprite(IconOf(*std::any_cast<Row<DiyTemplate>>(tile->dynamicData)));
        tile->icon->SetNativeSize();
        // AddTile switched the icon off, so a tile shows nothing until its own picture is in
        // place.
        tile->icon->SetEnabled(true);
        co_await Wait::NextFrame();
    }
}

} // namespace

void ChooseDiyTemplateDialog::Read(Attributes& in) {
    UIPanel::Read(in);
    // PreShow divides by this number, so anything below one is reported.
    if (in.Read("pageItemsCount", pageItemsCount) && pageItemsCount < 1)
        in.Report("a page holds at least one tile");
}

void ChooseDiyTemplateDialog::PreShow(const Args&) {
    GlobalDefinition::FillTextNodes(GetNode());
    const Rows<DiyTemplate> rows = DiyTemplate::Lis();
    std::vector<Ref<DiyScrollItem>> tiles;
    for (const Row<DiyTemplate>& row : rows)
        tiles.push_back(AddTile(row));
    StartRoutine(ShowIcons(std::move(tiles)));
    // Rounds up: nine templates at four to a page make (9 + 3) / 4 = 3 pages, and no templates
    // make none.
    mPageCount = (static_cast<int>(rows.size()) + pageItemsCount - 1) / pageItemsCount;
    mCurPageIndex = 0;
    ccDiyTemplateScrollItem->SetActive(false);

    ccDiyScrollView_ScrollView->OnItemClick = {this, &ChooseDiyTemplateDialog::OnDiyTemplateClick};
    ccDiyScrollView_ScrollView->SetEventEnable(true);
    ccMakeBtn_CustomButton->onClick = {this, &ChooseDiyTemplateDialog::OnMakeBtnClick};
    ccWearBtn_CustomButton->onClick = {this, &ChooseDiyTemplateDialog::OnWearBtnClick};
    ccClose_CustomButton->onClick = {this, &ChooseDiyTemplateDialog::OnClose};
    ccLeftBtn_CustomButton->onClick = {this, &ChooseDiyTemplateDialog::OnClickLeft};
    ccRightBtn_CustomButton->onClick = {this, &ChooseDiyTemplateDialog::OnClickRight};
    OfferMakeAndWear(false);
    ShowArrows();
}

void ChooseDiyTemplateDialog::PreHide() {
    // An unlock that finished later would come back to OnDiyTemplateClick and choose anew, so it
    // is cancelled before the answer goes out.
    mUnlocker.Cancel();
    // A second tap while the dialog fades must not answer again.
    std::exchange(onHide, {})(mState, mDiyTemplate);
}

Ref<DiyScrollItem> ChooseDiyTemplateDialog::AddTile(Row<DiyTemplate> row) {
    // The tile gets no picture yet, because ShowIcons reads it later. Its lock is that of the item
    // behind the template's dress.
    const Ref<DiyScrollItem> tile =
        DiyScrollItem::AddTo(*ccDiyScrollView_ScrollView, row, nullptr, row->DressUpTemplate->ItemTemplate);
    tile->icon->GetNode().SetScale(row->IconScale);
    tile->icon->SetEnabled(false);
    return tile;
}

void ChooseDiyTemplateDialog::OnDiyTemplateClick(ScrollItemBase& clicked) {
    const auto tile = Ref(&clicked).As<DiyScrollItem>();
    // The first callback comes back to this method, which asks for the lock again, so a tile is
    // selected only once its state is Normal. The second only refreshes the tile.
    if (tile->RefreshItemLockState() != ItemManager::ItemLockState::Normal)
        return mUnlocker.Unlock(tile->itemTemplate, tile->GetNode(), ccframe_CanvasGroup,
                                {this, [this, tile] { OnDiyTemplateClick(*tile); }},
                                {this, [tile] { tile->RefreshItemLockState(); }});

    // The old tile is reset before the new one is marked, so tapping the same tile twice still
    // leaves it selected.
    if (mSelectedScrollItem)
        mSelectedScrollItem->SetState(DiyScrollItemState::Normal);
    mSelectedScrollItem = tile;
    tile->SetState(DiyScrollItemState::Selected);
    mDiyTemplate = std::any_cast<Row<DiyTemplate>>(tile->dynamicData);

    const bool isPainted = DiyPicture::Load(*mDiyTemplate) != nullptr;
    OfferMakeAndWear(isPainted);
    // Without a painted picture there is nothing to wear, so the dialog closes with Make at once.
    if (!isPainted)
        OnMakeBtnClick();
}

void ChooseDiyTemplateDialog::HideWith(Choice state) {
    mState = state;
    UIPanelManager::Instance().HideUIPanel(this);
}

void ChooseDiyTemplateDialog::TurnTo(int page) {
    // This also protects the division below: with a single page, both arrows ask for a page that
    // is out of range.
    if (page < 0 || page >= mPageCount)
        return;
    mCurPageIndex = page;
    // The scroll position runs from 0 to 1, so page 1 of 5 lies at 1 / 4 = 0.25 and the last page
    // at 1.
    const Vec2 position(static_cast<float>(page) / static_cast<float>(mPageCount - 1), 0);
    ScrollViewHelper::ScrollRectMove(*ccScrollView_ScrollRect, position, kTurnSeconds);
    // The buttons and the mark go, but mDiyTemplate stays, so closing now still hands over the
    // template chosen last.
    OfferMakeAndWear(false);
    if (mSelectedScrollItem)
        mSelectedScrollItem->SetState(DiyScrollItemState::Normal);
    ShowArrows();
}

void ChooseDiyTemplateDialog::ShowArrows() {
    ccLeftBtn_CustomButton->GetNode().SetActive(mCurPageIndex > 0);
    // With one page or none, this test and the one above both fail, and neither arrow shows.
    ccRightBtn_CustomButton->GetNode().SetActive(mCurPageIndex < mPageCount - 1);
}

void ChooseDiyTemplateDialog::OfferMakeAndWear(bool isOffered) {
    ccMakeBtn_CustomButton->GetNode().SetActive(isOffered);
    ccWearBtn_CustomButton->GetNode().SetActive(isOffered);
    // The hint takes the place of the buttons, so the two are not offered together.
    ccHint->SetActive(!isOffered);
}
