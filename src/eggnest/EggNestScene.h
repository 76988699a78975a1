#pragma once

#include "eggnest/EggNest.h"
#include "engine/render/canvas/CanvasGroup.h"
#include "engine/text/Text.h"
#include "framework/core/Timer.h"
#include "framework/input/CustomButton.h"
#include "framework/scenes/SceneBase.h"

#include <nlohmann/json_fwd.hpp>

#include <array>

class EggNestMenuUI;

// The tree with its nine nests. The player buys eggs, taps them open, and drags two fairies of one level together to
// get one of the next. The board is saved after every change.
class EggNestScene : public GameFramework::SceneBase {
public:
    static constexpr int kNestCount = 9;

    // What a special egg gives for nothing, and for an advert.
    struct SpecialEggLevels {
        int beginLevel;
        int endLevel;
    };

    // Every level beyond the grandest has that one's row. None when the table lacks it.
    static Row<EggNestTemplate> GetEggNestTemplateByLevel(int level);

    SpecialEggLevels GetNewSpecialEggLevel() const;

    void Check(const Attributes& in) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    using Board = std::array<EggNest::Contents, kNestCount>;

    Ref<EggNest> FindNest(int tag) const;
    void OnOpenEgg(EggNest& openEggNest, bool isFlyToBook);
    void FlyToBook(Row<EggNestTemplate> fairy);
    void OnClickReturn();
    void TrackProcess(const std::string& state) const;

    // -- EggNestSceneEggs.cpp

    void OnClickSpawnEgg();
    EggType DrawEggType() const;
    void RefreshSpawnEggBtn();
    // The arrow is shown once a visit, on the first egg on the board or else on the first egg bought.
    void PointAtFirstEgg();
    void PointAtEgg(EggNest& nest);
    int GetEggMaxLevel() const;
    int GetSpecialEggNestCount() const;
    int GetEmptyEggNestCount() const;

    // -- EggNestSceneMerging.cpp

    bool OnFairyTouchEnd(const PointerEvent& eventData, EggNest& moveEggNest);
    Ref<EggNest> FindNestUnder(const EggNest& moveEggNest) const;
    void FairyMerge(EggNest& moveEggNest, EggNest& targetEggNest);
    void Merge(EggNest& moveEggNest, EggNest& targetEggNest);
    void Exchange(EggNest& moveEggNest, EggNest& targetEggNest);
    void SetAllFairysDragEnable(bool enable);

    std::pair<Ref<EggNest>, Ref<EggNest>> FindCanLevelUpFairys() const;
    void RestartFingerTip();
    void ShowFingerTip(Ref<EggNest> from, Ref<EggNest> to);
    void HideFingerTip();

    // -- EggNestSceneSave.cpp

    static Board ReadEggNestJson();
    nlohmann::ordered_json ToJson() const;
    void WriteEggNestJson() const;

    // By tag: from the lower left, row by row.
    std::array<Ref<EggNest>, kNestCount> mEggNests;
    Ref<EggNestMenuUI> mMenuUI;
    Ref<Node> mArrowGuide;
    GameFramework::TimerId mDelayTimerId = 0;
    double mGameStartTime = 0;
    int mSpawnEggCoinPriceCount = 0;
    // Each hint serves once a visit: the finger until the first merge, the arrow for one egg.
    bool mIsNeedFingerTip = true;
    bool mIsNeedClickTip = true;

    Binding<Image> ccSpawnEgg_Image{this, "SpawnEgg"};
    Binding<GameFramework::CustomButton> ccSpawnEgg_CustomButton{this, "SpawnEgg"};
    Binding<Text> ccSpawnEggCoinPrice_Text{this, "SpawnEggCoinPrice"};
    Binding<CanvasGroup> ccFingerTip_CanvasGroup{this, "FingerTip"};
};
