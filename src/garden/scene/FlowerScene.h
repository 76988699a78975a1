#pragma once

#include "character/CharacterUi.h"
#include "engine/animation/Animator.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "framework/scenes/SceneBase.h"
#include "garden/book/FlowerAchievementInfo.h"
#include "garden/pot/FlowerPot.h"

#include <deque>

class FlowerDecorationUIPanel;
class FlowerMenuUI;

// The flower garden: six pots, the buyers who pay for what ripens in them, the announcements of new flowers, and the
// decorations. Each of these duties has a FlowerScene*.cpp file.
class FlowerScene : public GameFramework::SceneBase {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    using Decoration = Row<FlowerDecorationScrollViewTemplate>;

    static void TrackProcess(const char* state, const FlowerPot& pot);

    void ShowPanels();
    void StartPots();
    void OnFlowerSeed(FlowerPot& pot);
    void OnFlowerRipe(FlowerPot& pot);
    void OnClickReturn();
    void OnClickMuck();
    void MuckFinish();

    // -- The garden file

    void LoadFlowerInfo();
    void SaveFlowerInfo();
    // The pots and the decorations.
    void SaveGarden();

    // -- Buyers

    void SetUpBuyers();
    void QueueStoredFlowers();
    const FlowerSellCharacterTemplate& Buyer() const;
    void ScheduleBuyerStep(float delay, Callback step);
    void CallBuyer();
    void ShowSell();
    void ShowOffer();
    void OnSellClick();
    void DressBuyer(const Rows<DressUpTemplate>& pieces);
    void HideSell();
    void SettleSale();
    void SendBuyerAway();

    // -- Announcements and the book

    void LoadCollections();
    void Collect(const Row<FlowerTemplate>& flower);
    void QueueFlowerGetTip(const Row<FlowerTemplate>& flower);
    void StartFlowerGetTips();
    void ResumeFlowerGetTips();
    void ShowFlowerGetTip();
    void OnFlowerGetTipHidden();
    void OnClickBook();
    void OnBookClosed();

    // -- Decorations

    void LoadDecorations();
    void StoreDecorations();
    void OnShowFlowerDecoration();
    void OnHideFlowerDecoration();
    void SetDecorating(bool isDecorating);
    void OnChooseFlowerDecoration(Decoration decoration) { UseFlowerDecoration(decoration, true); }
    void UseFlowerDecoration(Decoration decoration, bool playEffect);

    // In the order of their tags.
    std::vector<Ref<FlowerPot>> flowerPots;
    // Until then the pots are empty whatever the file says, and must not be saved over it.
    bool mIsLoaded = false;
    // All input is blocked meanwhile.
    bool mIsMucking = false;
    double mGameStartTime = 0;
    Ref<FlowerMenuUI> mMenuUI;
    Ref<FlowerDecorationUIPanel> mFlowerDecorationUI;

    // The first is on offer.
    std::deque<Ref<FlowerPot>> mCanSellFlowerPotList;
    // A buyer is there, or on her way in.
    bool mCanSell = false;
    // She has her flower and is about to pay.
    bool mIsPaymentDue = false;
    Rows<FlowerSellCharacterTemplate> mFlowerSellCharacterTemplateList;
    std::size_t mFlowerSellCharacterIndex = 0;
    // What her happy pieces have taken the place of.
    Rows<DressUpTemplate> mOriginDressUpTemplateList;
    GameFramework::TimerId mNpcAnimationDelayId = 0;

    // Flowers and not pots, since a pot may have been sold and sown again by its turn.
    std::deque<Row<FlowerTemplate>> mGetTipFlowerList;
    bool mIsShowFlowerGetTip = false;
    // While the book or the decoration picker is open.
    bool mIsInterruptFlowerCongratulations = false;
    FlowerAchievementInfo::List mFlowerAchievementInfoList;
    Ref<Node> mBook;

    Binding<Node> ccFlowerRoot{this, "FlowerRoot"};
    Binding<Node> ccObjectRoot{this, "ObjectRoot"};
    Binding<Image> ccBg_Image{this, "Bg"};
    Binding<Image> ccNpcBg_Image{this, "NpcBg"};
    Binding<Image> ccStand_Image{this, "Stand"};
    Binding<CanvasGroup> ccNpcIRoot_CanvasGroup{this, "NpcIRoot"};
    Binding<CharacterUi> ccCharacterUi_CharacterUi{this, "CharacterUi"};
    Binding<Animator> ccCharacterRoot_Animator{this, "CharacterRoot"};
    Binding<Animator> ccThinkBubbleContainer_Animator{this, "ThinkBubbleContainer"};
    Binding<Image> ccThinkFlowerIcon_Image{this, "ThinkFlowerIcon"};
    Binding<Text> ccThinkBubbleCoin_Text{this, "ThinkBubbleCoin"};
    Binding<GameFramework::CustomButton> ccSellBtn_CustomButton{this, "SellBtn"};
};
