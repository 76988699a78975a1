/*
 * Runs the wardrobe: it links the character, the panel of tiles, the menu and the skin toggles,
 * which do not know of each other. Init loads her first and then sets the controls to match her; a
 * short delay later the panel rises and a freshly painted dress is put on. After that, clicks on
 * tiles come in through onDressUpClick and are passed to the character, while
 * mScrollContainerMoveIn keeps panel, arrow and character on the same side. She is saved when the
 * app loses focus or quits, and twice on the way home.
 */
#include "character/dressup/DressUpScene.h"

#include "character/dressup/DressUpContainer.h"
#include "character/dressup/DressUpMenuUI.h"
#include "data/GlobalDefinition.h"
#include "data/RatingRequest.h"
#include "data/analytics/SceneVisit.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/navigation/GameScenes.h"
#include "data/storage/Stored.h"
#include "data/tables/DiyTables.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "framework/core/EventManager.h"
#include "framework/lists/ScrollViewHelper.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/ActionHelper.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"
#include "hub/common/TokenBox.h"
#include "hub/shop/ShopUIPanel.h"

using namespace GameFramework;

namespace {

constexpr auto kUnlockEvent = "UnlockDressContainerItem";
constexpr auto kEnterCountKey = "DressUpEnterCount";
constexpr RatingRequest kRatingRequest("RateDressUp");

constexpr auto kClickSound = "2001";
constexpr auto kFanfare = "2011";
constexpr auto kWearSound = "2014";

// Counted from 0, so the third tab is open at the start.
constexpr int kFirstTab = 2;
constexpr float kStartDelay = 0.3f;
constexpr float kTabTourDelay = 0.3f;
constexpr float kTabTourSeconds = 0.4f;
constexpr float kCelebrationSeconds = 3;

// Tell the next scene and the shop how they were entered.
constexpr int kFromWardrobe = 2;
constexpr int kShopByOffer = 0;

void ShowGrowUpPanel() {
    StatisticTrackHelper::Track("gt_click_growup");
    UIPanelManager::Instance().ShowUIPanel("FairyGrowupUIPanel");
}

} // namespace

void DressUpScene::OnCreated() {
    SceneVisit::TrackEntry("gt_dress_intype");
    Init();
}

// A phone may end a game in the background without a word.
void DressUpScene::OnAppFocus(bool hasFocus) {
    if (!hasFocus)
        GlobalDefinition::SaveCharacter(mCharacterUi);
}

void DressUpScene::OnAppQuit() {
    GlobalDefinition::SaveCharacter(mCharacterUi);
}

void DressUpScene::OnDestroyed() {
    // Takes the same name and handler as AddEvent in Init, so that no unlock is reported to a
    // scene that is gone.
    EventManager::Instance().RemoveEvent(kUnlockEvent, {this, &DressUpScene::RefreshDressUpData});
}

void DressUpScene::Init() {
    UIPanelManager& panels = UIPanelManager::Instance();
    mMenuUI = panels.ShowUIPanel<DressUpMenuUI>("DressUpMenuUI");
    mMenuUI->onClickReturn = {this, &DressUpScene::OnClickReturn};
    TokenBox::Create(panels.LayerRoot(UILayer::Top));

    // Has to come before SetUpPanel and SetUpSkinToggles, which read her outfit and her skin
    // colour.
    mCharacterUi = GlobalDefinition::LoadCharacter(ccCharacterUIRoot);
    mCharacterUi->PlayAction("idle");

    SetUpPanel();
    SetUpSkinToggles();
    // A tap on the mask brings a lowered panel back up, and does nothing while it is raised.
    ccEventMask_UiEvent->onClick = {this, [this](PointerEvent&) { RaisePanel(); }};
    EventManager::Instance().AddEvent(kUnlockEvent, {this, &DressUpScene::RefreshDressUpData});

    GameScenes::Arrive();
    CallAfter(kStartDelay, {this, &DressUpScene::OnStartDressUp});
    mMenuUI->ShowMoreGame();
    GlobalDefinition::MainSceneToGameType = kFromWardrobe;
    OfferShop();
}

void DressUpScene::SetUpPanel() {
    mDressUpContainer = UIPanelManager::Instance().ShowUIPanel<DressUpContainer>("DressUpContainer");
    DressUpContainer& panel = *mDressUpContainer;
    // The tab is opened and the worn pieces ticked before the listeners are set below, so that
    // neither counts as a click by the player and raises the panel early.
    panel.OnTypeScrollItemClick(*panel.ccTypeScrollView_ScrollView->GetScrollItems().at(kFirstTab));
    panel.SetSelectd(mCharacterUi->dressUpTemplateMap());

    panel.onDressUpClick = {this, &DressUpScene::OnDressUpClick};
    panel.onDressUpTypeClick = {this, [this](const std::string&) { RaisePanel(); }};
    panel.ccRevert_CustomButton->onClick = {this, &DressUpScene::OnClickRevert};
    panel.ccArrow_CustomButton->onClick = {this, [this] { OnClickArrow(false, false); }};
    panel.ccGrowUp_CustomButton->onClick = ShowGrowUpPanel;
    ActionHelper::PlayIntenseBreathAction(panel.ccGrowUp_CustomButton->GetNode());
}

void DressUpScene::SetUpSkinToggles() {
    // The place in this array is the skin index that goes to SetSkinColor and comes from
    // GetSkinColorIndex: 0 is black, 1 yellow, 2 white. A new order here would give her the wrong
    // colour.
    const std::array<Ref<ToggleExtend>, 3> toggles{mDressUpContainer->ccSkinBlack_ToggleExtend,
                                                   mDressUpContainer->ccSkinYellow_ToggleExtend,
                                                   mDressUpContainer->ccSkinWhite_ToggleExtend};
    GlobalDefinition::characterSkinColorIndex = mCharacterUi->GetSkinColorIndex();
    // Before they are listened to, so that this makes no sound.
    toggles.at(GlobalDefinition::characterSkinColorIndex)->SetOn(true);
    for (int skin = 0; skin < std::ssize(toggles); ++skin)
        toggles[skin]->onValueChanged += {this, [this, skin](bool isOn) { onSkinToggleChanged(skin, isOn); }};
}

// On every second visit, while the shop still has a dress to give.
void DressUpScene::OfferShop() {
    // Leaves the stored count as it is.
    if (ShopUIPanel::isUnLockAll())
        return;
    // The count only swings between 0 and 1. A visit that finds 0 stores 1 and offers nothing; the
    // next finds 1, shows the shop and stores 0.
    const bool isDue = Settings::GetInt(kEnterCountKey) == 1;
    if (isDue)
        UIPanelManager::Instance().ShowUIPanel("ShopUIPanel", {kShopByOffer});
    StoreInt(kEnterCountKey, isDue ? 0 : 1);
}

void DressUpScene::OnStartDressUp() {
    OnClickArrow(true, true);
    // The tabs run past from the far end, which shows that there are more than fit.
    ScrollViewHelper::ScrollRectMove(*mDressUpContainer->ccTypeScrollRect_ScrollRect, Vec2(1, 0), Vec2(0),
                                     kTabTourSeconds, kTabTourDelay);
    // This can change her outfit after SetUpPanel has ticked the tiles, so they are ticked again
    // right after it.
    WearPaintedDress();
    mDressUpContainer->SetSelectd(mCharacterUi->dressUpTemplateMap());
}

void DressUpScene::WearPaintedDress() {
    // Taking the request out of the global clears it, so the dress is put on once and not again on
    // the next visit. Without a request nothing changes.
    const Row<DiyTemplate> painting = std::exchange(GlobalDefinition::needWearDiyTemplate, nullptr);
    if (!painting)
        return;
    const Row<DressUpTemplate> dress = painting->DressUpTemplate;
    mCharacterUi->PutOn(EnumName(dress->DressUpType), dress, true, true);
    SampleSound2D::PlayEffect(kWearSound);
}

// With isForce the panel goes where isIn says; without it, isIn is ignored and the panel changes
// sides. The arrow button passes false for both, so a click on it while the panel is raised lowers
// it.
void DressUpScene::OnClickArrow(bool isForce, bool isIn) {
    mScrollContainerMoveIn = isForce ? isIn : !mScrollContainerMoveIn;
    // The icon shows what the next click will do, so a raised panel gets "but_out".
    mDressUpContainer->ccArrowIcon_Image->SetSprite(
        UiAtlas::GetSprite(UiAtlas::AtlasType::Game, mScrollContainerMoveIn ? "but_out" : "but_in"));

    // Taps on the mask are ignored until the slide has arrived, when the callback turns them on
    // again. Otherwise a tap during the way down would send the panel straight back up.
    ccEventMask_Image->SetRaycastTarget(false);
    const Callback takeTapsAgain{this, [this] { ccEventMask_Image->SetRaycastTarget(true); }};
    if (mScrollContainerMoveIn) {
        mDressUpContainer->MoveIn(takeTapsAgain);
        mCharacterUi->MoveIn();
    } else {
        mDressUpContainer->MoveOut(takeTapsAgain);
        mCharacterUi->MoveOut();
    }
}

void DressUpScene::RaisePanel() {
    // Called after every click on a piece, so a panel that is already up must not start its slide
    // again.
    if (!mScrollContainerMoveIn)
        OnClickArrow(true, true);
}

void DressUpScene::OnDressUpClick(Row<DressUpTemplate> piece, bool isSelected) {
    // The tile is already ticked or unticked by now; this makes her match it.
    mCharacterUi->ChangeDressUp(piece->key, isSelected);
    RaisePanel();
}

void DressUpScene::OnClickRevert() {
    mCharacterUi->ClearDressUp(true);
    // The panel keeps its own record of what is selected, so undressing her does not clear the
    // ticks by itself.
    mDressUpContainer->ClearSelectd();
}

void DressUpScene::onSkinToggleChanged(int skinIndex, bool isOn) {
    // A toggle also reports when it goes off. Only the one that goes on changes the skin, so a
    // switch from one to another plays a single click.
    if (!isOn)
        return;
    SampleSound2D::PlayEffect(kClickSound);
    mCharacterUi->SetSkinColor(skinIndex);
    GlobalDefinition::characterSkinColorIndex = skinIndex;
}

void DressUpScene::RefreshDressUpData(const Args* args) {
    // With exactly one argument, the piece that was unlocked, a single tile is redrawn. With no
    // arguments, or another number of them, all tiles are.
    if (args && args->Count() == 1)
        mDressUpContainer->RefreshDressUpData(args->Get<Row<DressUpTemplate>>(0));
    else
        mDressUpContainer->RefreshDressUpData();
}

void DressUpScene::OnClickReturn() {
    // Both panels stop taking input for the celebration, so that a second click cannot start
    // another return and the outfit stays as it was saved.
    mMenuUI->SetGraphicRaycasterEnabled(false);
    mDressUpContainer->SetGraphicRaycasterEnabled(false);
    // At once, because the game may be closed during the celebration.
    GlobalDefinition::SaveCharacter(mCharacterUi);
    SampleSound2D::PlayEffect(kFanfare);
    ZelkUtils::Instantiate("Effect/unlockbest", ccCharacterUIRoot);
    CallAfter(kCelebrationSeconds, {this, &DressUpScene::SaveCharacter});
}

void DressUpScene::SaveCharacter() {
    // Again, for a piece whose coins were still flying when she was last saved.
    GlobalDefinition::SaveCharacter(mCharacterUi);
    // The way home is handed over as a callback and not called here, so the save above has to be
    // done first.
    kRatingRequest.AskOnce(&GameScenes::GoHome);
}
