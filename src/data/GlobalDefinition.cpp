// The launch of the game's services, and what happens at every change of scene.

#include "data/GlobalDefinition.h"

#include "app/AdsManager.h"
#include "app/GameApplication.h"
#include "data/analytics/StatisticTrackHelper.h"
#include "data/tables/DailyTables.h"
#include "data/variants/ABTestManager.h"
#include "framework/core/EventManager.h"
#include "framework/core/GameMain.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/scenes/SceneSystem.h"
#include "framework/text/InlineImageText.h"

using namespace GameFramework;

namespace {

const std::vector<int> kVariantWeights = {4, 3, 3};
constexpr const char* kHubScene = "MainScene";

} // namespace

void GlobalDefinition::Initialize() {
    ABTestManager::SetWithWeights(kVariantWeights);
    // Making the root object empties the event bus, so it comes before anybody listens.
    GameMain::Instance();
    AdsManager::Initialize();

    // The tables come before the sign-in, because LoadSignin limits the stored count to the size
    // of signinTemplateList. With that list still empty, a stored count of 3 would be cut to 0.
    ReadLaunchTables();
    LoadSignin();
    ResetHandOvers();

    InlineImageText::funLoadSprite = &LoadEmojiSprite;
    EventManager::Instance().AddEvent(EventIdType::SceneStartLoad, &OnSceneStartLoad);
    EventManager::Instance().AddEvent(EventIdType::EndLoadScene, &OnEndLoadScene);
    // A second entry in this delegate would count one watched advert twice, so the handler is
    // added only when it is not there yet.
    if (!AdsManager::onRewardsVideoAdsCallBack.Contains(&OnRewardsVideoAdsCallBack))
        AdsManager::onRewardsVideoAdsCallBack += &OnRewardsVideoAdsCallBack;

    StatisticTrackHelper::Track("gt_init_info");
}

void GlobalDefinition::ReadLaunchTables() {
    signinTemplateList = SigninTemplate::Lis();
    dressUpScrollViewTemplateList = DressUpScrollViewTemplate::Lis();
    postTemplateList = PostTemplate::Lis();

    // Reads SkinChangeHSV_0 to SkinChangeHSV_2 and leaves the fourth component at 0. A missing
    // constant comes back as its own key, which Vector3Value cannot parse, so the gap ends the
    // launch with a Failure instead of a wrong colour.
    for (std::size_t i = 0; i < skinChangeHSVArray.size(); ++i)
        skinChangeHSVArray[i] = {Vector3Value(GetConstantValue(fmt::format("SkinChangeHSV_{}", i))), 0};
    headIconList = Split(GetConstantValue("HeadIconSet"), ",");
}

void GlobalDefinition::ResetHandOvers() {
    isHaveShow = false;
    characterSkinColorIndex = IntValue(GetConstantValue("DefaultSkinColorIndex"));
    MainSceneToGameType = 0;
    IsMainSceneGuideTip = true;
    IsInsectClickTip = true;
    IsShowRateDialog = false;
    needWearDiyTemplate = nullptr;
}

void GlobalDefinition::OnSceneStartLoad(const Args*) {
    // The launch has a loading panel of its own, and never an advert.
    if (IsShowRateDialog || !UIPanelManager::Instance().IsUiShow(LoadingSceneUI))
        return;

    const std::string sceneBeingLeft = Scenes::Current();
    // The way back to the hub asks for an advert without consulting the remote switch. The way
    // into another scene asks for one only when "change_scene_interads" is on.
    if (SceneSystem::Instance().nextScene == kHubScene)
        AdsManager::PlayInterstitialAd(eAdsTag::inter_ui, nullptr, sceneBeingLeft);
    else if (GameApplication::Instance().GetRemoteBool("change_scene_interads", false))
        AdsManager::PlayInterstitialAd(eAdsTag::inter_scene_enter, nullptr, sceneBeingLeft);
}

void GlobalDefinition::OnEndLoadScene(const Args*) {
    // OnSceneStartLoad has read the flag by now. Clearing it here limits the spared advert to one
    // change of scene; left set, it would silence all the later ones.
    IsShowRateDialog = false;
}

void GlobalDefinition::OnRewardsVideoAdsCallBack(bool success) {
    // The count moves only while the state reads 0. Once the feature is enabled, by the stored
    // state or by DifferenceManager, further adverts leave it alone.
    if (success && DiyFunctionEnableState() == 0)
        SetUnlockAdsCountForDiy(UnlockAdsCountForDiy() + 1);
}

bool GlobalDefinition::attAppStoreReview() {
    return GameApplication::Instance().GetRemoteBool("attAppStoreReview", true);
}

bool GlobalDefinition::attInduce() {
    return GameApplication::Instance().GetRemoteBool("attInduce", false);
}
