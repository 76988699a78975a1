// The coin counter, and the two dialogs that fill it.

#include "data/GlobalDefinition.h"
#include "hub/common/CommonUiTest.h"
#include "hub/common/GetCoinTipContainer.h"
#include "hub/common/NotEnoughTipDialog.h"
#include "hub/common/TokenBox.h"

namespace {

using Adverts = TestApplication::Adverts;

class CoinDialogsTest : public CommonUiTest {
protected:
    void SetUp() override {
        CommonUiTest::SetUp();
        GlobalDefinition::SetCoin(5);
        // The balance is set before the counter exists, so the counter has to read it when it is
        // created and not just follow later changes.
        TokenBox::Create(Panels().LayerRoot(GameFramework::UILayer::Top));
    }

    Ref<NotEnoughTipDialog> Offer(int kind, int amount) {
        return Open<NotEnoughTipDialog>("NotEnoughTipDialog", {"@3001", "@4022", kind, amount});
    }

    static Ref<GetCoinTipContainer> Announce(int count) {
        return Panels().ShowUIPanel<GetCoinTipContainer>("GetCoinTipContainer", {count, "coin_pile", "present"});
    }
};

TEST_F(CoinDialogsTest, OneCounterFollowsTheBalanceThroughAllScenes) {
    const Ref<TokenBox> box = TokenBox::instance;
    EXPECT_EQ(TextOf("coinCount"), "5");
    EnterScene("Bare");
    // A second Create answers the counter that came along from the old scene, whatever parent it
    // is given. Otherwise two counters would share the name "coinCount".
    EXPECT_EQ(TokenBox::Create(Find("Canvas")), box);
    GlobalDefinition::SetCoin(12345);
    EXPECT_EQ(TextOf("coinCount"), "12.3K");

    // With the counter gone, nothing on the screen hears the change to 7. The new one must read
    // the balance for itself.
    box->GetNode().DestroyNow();
    GlobalDefinition::SetCoin(7);
    TokenBox::Create(Find("Canvas"));
    EXPECT_EQ(TextOf("coinCount"), "7");
}

TEST_F(CoinDialogsTest, ThePlusOffersCoinsForEachAdvertWithAPauseForTheirFlight) {
    TapAndWait("addCoin");
    EXPECT_EQ(TextOf("CostCount"), "x100");
    TapAndWait("Ok");
    EXPECT_EQ(TextOf("coinCount"), "105");
    EXPECT_TRUE(Find("gold"));

    // This tap comes 0.6 s after the one that paid, while the pause still holds, so it grants
    // nothing. One more second ends the pause, and the same tap then pays 100 again: 105 becomes
    // 205.
    mFinger.Tap(Find("Ok"));
    EXPECT_EQ(GlobalDefinition::Coin(), 105);
    RunSeconds(1);
    mFinger.Tap(Find("Ok"));
    EXPECT_EQ(GlobalDefinition::Coin(), 205);
}

TEST_F(CoinDialogsTest, WithoutAFinishedAdvertNothingIsGrantedAndTheOfferStands) {
    const Ref<NotEnoughTipDialog> dialog = Offer(NotEnoughTipDialog::kCoins, 1200);
    EXPECT_EQ(TextOf("CostCount"), "x1200");
    // Both failures meet the same open dialog. The second round needs the button to be there
    // still, so the loop also shows that a failed advert does not close the offer.
    for (const Adverts adverts : {Adverts::Unavailable, Adverts::Interrupted}) {
        mApp->adverts = adverts;
        TapAndWait("Ok");
    }
    EXPECT_EQ(GlobalDefinition::Coin(), 5);

    int cancels = 0;
    // Added after the failed adverts, so the count covers what Close does and nothing before it.
    dialog->onCancel += [&] { ++cancels; };
    TapAndWait("Close");
    EXPECT_EQ(cancels, 1);
}

TEST_F(CoinDialogsTest, AnAdvertThatAnswersAfterTheDialogIsGoneStillPays) {
    mApp->adverts = Adverts::Late;
    const Ref<NotEnoughTipDialog> dialog = Offer(NotEnoughTipDialog::kCoins, 50);
    TapAndWait("Ok");
    EnterScene("Bare");
    // The rest proves something only if the dialog died while its advert was still running, hence
    // an assertion that stops the test here.
    ASSERT_FALSE(dialog);
    mApp->FinishAdvert();
    RunSeconds(2);
    EXPECT_EQ(GlobalDefinition::Coin(), 55);
}

TEST_F(CoinDialogsTest, AnAdvertPaysWhatWasOfferedWhenItBegan) {
    mApp->adverts = Adverts::Late;
    Offer(NotEnoughTipDialog::kCoins, 50);
    TapAndWait("Ok");
    // Replaces the offer while the advert for 50 coins is running. A payment that read the
    // dialog's present values would see the kind kPower and the amount 3, and the balance would
    // not reach 5 + 50 = 55.
    Offer(NotEnoughTipDialog::kPower, 3);
    EXPECT_FALSE(Find("CostIcon"));
    mApp->FinishAdvert();
    RunFrames();
    EXPECT_EQ(GlobalDefinition::Coin(), 55);
}

TEST_F(CoinDialogsTest, AnnouncedCoinsArePaidOnceAndThePopupClosesByItself) {
    int hides = 0;
    const Ref<GetCoinTipContainer> popup = Announce(30);
    popup->onHide = [&] { ++hides; };
    // The payment falls between 0.4 s and 0.6 s after the announcement: the balance is still 5 at
    // the first check and 35 at the second.
    RunSeconds(0.4);
    EXPECT_EQ(GlobalDefinition::Coin(), 5);
    RunSeconds(0.2);
    EXPECT_EQ(TextOf("coinCount"), "35");
    // A tap on the picture neither closes the popup nor pays the 30 a second time.
    TapAndWait("GetIcon");
    EXPECT_TRUE(popup);
    RunSeconds(1.5);
    EXPECT_FALSE(popup);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(GlobalDefinition::Coin(), 35);
}

TEST_F(CoinDialogsTest, AnnouncedCoinsArePaidWhenThePopupIsGone) {
    Announce(30);
    // No frame has run since the first announcement, so neither sum is paid yet when the popup is
    // destroyed. Both are still owed: 5 + 30 + 40 = 75.
    Announce(40);
    Panels().DestroyUI("GetCoinTipContainer", true);
    RunSeconds(3);
    EXPECT_EQ(GlobalDefinition::Coin(), 75);
}

} // namespace
