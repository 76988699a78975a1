#pragma once

#include "data/tables/HubTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Spline.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Timer.h"
#include "framework/input/UiEvent.h"
#include "framework/scenes/SceneBase.h"

class CharacterUi;
class MainMenuUI;
class Tween;

// The meadow, where the game begins and every other scene returns to. Its buildings lead to the features, and the
// heroine walks after the scrolling landscape, thinking now and then of something to do.
class MainScene : public GameFramework::SceneBase {
public:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    struct TimeRange {
        // From "min,max", in seconds.
        static TimeRange Parse(const std::string& text);
        float Draw() const;

        float min = 0;
        float max = 0;
    };

    void LoadHeroine();
    void CentreLandscape();
    void WearPaintedDress();
    void ShowRateDialog();
    static void OfferDailyGift();
    void ConnectBuildings();
    void OnBuildingClick(const std::string& buildingName);

    // -- MainSceneGuides.cpp

    // Answers whether the tutorial has taken over this visit.
    bool BeginOpening();
    static bool IsTutorialOver();
    void DropBuildingsIn();
    void FirstShowMap();
    void DiyGuide();
    Tween& PanTo(float position, float delay, float seconds);
    void HideSwipeHintOnceScrolled();

    // -- MainSceneWalk.cpp

    void BeginWalk();
    void Walk(float seconds);
    void RequestCharacterAnimation(std::string_view trigger);

    // -- MainSceneThinkBubbles.cpp

    void SetUpThinkBubbles();
    void BeginThinkBubble();
    void PlayThinkBubble();
    void StopThinkBubble();
    void EndThinkBubble();
    void CancelThinkBubbleTimers();
    void OnThinkBubbleClick(PointerEvent&);

    Binding<Node> ccGameCanvas{this, "GameCanvas"};
    Binding<ScrollRect> ccBgScrollView_ScrollRect{this, "BgScrollView"};
    Binding<Node> ccBgContent{this, "BgContent"};
    Binding<Node> ccSceneItemsRoot{this, "SceneItemsRoot"};
    Binding<Spline> ccWayPoints_Spline{this, "WayPoints"};
    Binding<Node> ccRoleContainer{this, "RoleContainer"};
    Binding<Animator> ccCharacterAnimation_Animator{this, "CharacterAnimation"};
    Binding<Node> ccCharacterUIRoot{this, "CharacterUIRoot"};
    Binding<Animator> ccThinkBubbleContainer_Animator{this, "ThinkBubbleContainer"};
    Binding<Image> ccThinkBubbleIcon_Image{this, "ThinkBubbleIcon"};
    Binding<Text> ccThinkBubbleContent_Text{this, "ThinkBubbleContent"};
    Binding<GameFramework::UiEvent> ccThinkBubbleEvent_UiEvent{this, "ThinkBubbleEvent"};

    Ref<MainMenuUI> mMainMenuUI;
    Ref<CharacterUi> mCharacterUi;

    Rows<ThinkBubbleTemplate> mThinkBubbleTemplateList;
    // The one shown last.
    Row<ThinkBubbleTemplate> mThinkBubbleTemplate;
    std::size_t mThinkBubbleIndex = 0;
    TimeRange mThinkBubbleIntervalSec;
    TimeRange mThinkBubbleHoldSec;
    GameFramework::TimerId mThinkBubbleIntervalTimerId = 0;
    GameFramework::TimerId mThinkBubbleHoldTimerId = 0;

    // Where the landscape rests at the start of the visit.
    float mOriginBgContentX = 0;
    // The scroll position that she has caught up with so far.
    float mLastScrollNormalizedPosX = 0;
    // How long she has been standing still.
    float mCheckCharacterTimeTotal = 0;
    std::string mCharacterMoveAnimatorTrigger;
};
