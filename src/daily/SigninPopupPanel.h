#pragma once

#include "daily/DailyPanel.h"

// The calendar of seven gifts. The next one is free once a day and costs an advert until midnight; a day without a
// visit is not lost. Its argument is the entry type for the analytics, as text.
class SigninPopupPanel : public DailyPanel {
public:
    void PreShow(const GameFramework::Args& args) override;

private:
    static bool HasGiftsLeft();
    // Needs no panel, because an advert may answer after this one has been closed.
    static void GetRewards();

    void OnClickGet();
    void OnClickWatchAds();
    void ShowClaim(int day);
    void ResetItems();
    void ResetPanel();

    std::vector<Ref<Node>> mItems;

    Binding<Node> ccgrid{this, "grid"};
    Binding<GameFramework::CustomButton> ccget_CustomButton{this, "get"};
    Binding<GameFramework::CustomButton> ccwatchAds_CustomButton{this, "watchAds"};
};
