#pragma once

#include "data/tables/GardenTables.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"
#include "engine/text/Text.h"
#include "framework/core/LiteFSM.h"
#include "framework/core/Timer.h"
#include "framework/input/CustomButton.h"

class SkeletonGraphic;
struct TrackEntry;

// The names of a pot's states, which are also those of its flower's animations.
struct PotState {
    static constexpr const char* Empty = "Empty";
    static constexpr const char* BabyGrowup = "BabyGrowup";
    static constexpr const char* BabyIdle = "BabyIdle";
    static constexpr const char* YouthGrowup = "YouthGrowup";
    static constexpr const char* YouthIdle = "YouthIdle";
    static constexpr const char* RipeGrowup = "RipeGrowup";
    static constexpr const char* RipeIdle = "RipeIdle";
    static constexpr const char* Sell = "Sell";
};

// What the garden file keeps of a pot. Its times are moments of the local clock, so flowers grow while the game is
// closed; 0 stands for none.
struct PotRecord {
    // Never a growing state: while one plays, this is the idle state that follows it.
    std::string stateName = PotState::Empty;
    std::int64_t flowerGrowupTime = 0;
    std::int64_t spawnInsectTime = 0;
    Row<FlowerTemplate> flowerConfig;
    std::string seedKey;
};

// One of the garden's pots. It grows a flower from a seed, lets insects come that can be tapped away for time, and
// holds the ripe flower until it is sold.
class FlowerPot : public Behaviour, public PotRecord {
public:
    int flowerPotTag = 0;
    Delegate<void(FlowerPot&)> onFlowerSeed, onFlowerRipe, onInsectTapped;

    // The flower that a draw from 0 to 1 stands for. What the seed's chances leave over goes to its first flower.
    static Row<FlowerTemplate> DrawFlower(const FlowerScrollViewTemplate& seed, float draw);

    // Takes up the record. Like every change of state, it shows at the next tick.
    void Init();
    // Takes that share of the whole growing time off a flower that is not ripe yet.
    void GrowUp(float rate);
    void OfferForSale() { potFSM.SetNextState(PotState::Sell); }
    // The record is empty at once.
    void Clear();

    void SetLook(std::shared_ptr<Sprite> picture, Vec2 position);
    // Puts the empty pot's marker and tap area away, and brings them back.
    void SetPlantable(bool isPlantable);

    void Read(Attributes& in) override;
    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override { StopRefreshing(); }

private:
    enum class Look { Empty, Growing, Plain };

    void OnFlowerPotClick() { StartRoutine(OpenSeedPicker()); }
    Routine OpenSeedPicker();
    void OnChooseFlowerSeed(Row<FlowerScrollViewTemplate> seed);

    void OnEmptyEnter(GameFramework::LiteFSMState&);
    void OnBabyGrowupEnter(GameFramework::LiteFSMState&);
    void OnGrowingIdleEnter(GameFramework::LiteFSMState& state);
    void OnYouthGrowupEnter(GameFramework::LiteFSMState&);
    void OnRipeGrowupEnter(GameFramework::LiteFSMState&);
    void OnRipeIdleEnter(GameFramework::LiteFSMState&);
    void OnSellEnter(GameFramework::LiteFSMState&);
    bool IsIn(std::string_view state) const;
    void Show(Look look);

    void MakeFlower();
    void Await(const char* animation, const char* nextState);
    void OnSkeletonComplete(const TrackEntry& entry);

    void Refresh();
    // The most of its whole growing time that a plant at its stage can still have before it.
    double LongestShareLeft() const;
    void StopRefreshing();
    void ShowGrowth(float fill, std::int64_t secondsLeft);

    Ref<Node> Perch() const;
    bool isHasInsect() const { return Perch()->ChildCount() > 0; }
    void ScheduleInsect();
    void SpawnInsect();
    void OnInsectClick(Ref<Node> insect);
    void KillAllInsect();

    // The arrow on the first insect of the run, whichever pot that is in.
    static inline Ref<Node> sInsectHaveGuideTip;

    GameFramework::LiteFSM potFSM;
    GameFramework::TimerId mFlowerGrowUpTimerId = 0;
    Ref<SkeletonGraphic> mSkeletonGraphic;
    // The animation whose end leads to the stored state.
    std::string mSkeletonCheckAnimationName;
    // Muck is filling the bar.
    bool mIsGrowUping = false;

    Binding<Node> timeProgressBg{this, "ProgressBg"};
    Binding<Text> timeText{this, "TimeContent"};
    Binding<Image> timeProgress{this, "ProgressBar"};
    Binding<Image> empty{this, "Empty"};
    Binding<GameFramework::CustomButton> potBtn{this, "PotEvent"};
    Binding<Image> potEventImage{this, "PotEvent"};
    Binding<Node> flowerNode{this, "FlowerNode"};
    Binding<Image> potImage{this, "PotBehind"};
};
