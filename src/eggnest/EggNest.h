#pragma once

#include "data/tables/EggNestTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"
#include "framework/core/Args.h"
#include "framework/core/LiteFSM.h"
#include "framework/input/UIDragObject.h"

// The numbers are those of the save file and of the pictures "egg_0" to "egg_2".
enum class EggType { Normal, Special, NewLevel };

// One of the nine nests. It is empty, or holds an egg or a fairy; what becomes of a fairy that is let go, and when the
// board is saved, is up to the scene. What a tap on the egg leads to is in EggNestHatching.cpp.
class EggNest : public Behaviour {
public:
    // The states in which a nest rests.
    static constexpr auto kEmpty = "Empty";
    static constexpr auto kEggIdle = "EggIdle";
    static constexpr auto kFairyIdle = "FairyIdle";

    // Sorting orders, in front of every fairy at rest.
    static constexpr int kHeldOrder = 10;
    static constexpr int kDroppedOrder = 11;

    // All that is remembered of a nest.
    struct Contents {
        // An egg that is still dropping, or a fairy that is just hatching, counts as resting already.
        std::string stateName = kEmpty;
        int level = 0;
        EggType eggType = EggType::Normal;
        Row<EggNestTemplate> eggNestConfig;
    };

    // True when the scene has placed the fairy; otherwise she flies back.
    using FairyTouchEndEvent = Handler<bool(const PointerEvent& eventData, EggNest& nest)>;

    FairyTouchEndEvent onFairyTouchEnd;
    Handler<void(EggNest& nest, bool isFlyToBook)> onOpenEgg;

    // The highest level that has ever hatched.
    static int GetUnlockFairyMaxLevel();
    static void SetUnlockFairyMaxLevel(int maxLevel);

    int eggNestTag() const { return mEggNestTag; }
    const Contents& contents() const { return mContents; }
    int level() const { return mContents.level; }
    bool IsEmpty() const { return mContents.stateName == kEmpty; }
    bool HasEgg() const { return mContents.stateName == kEggIdle; }
    bool HasFairy() const { return mContents.stateName == kFairyIdle; }
    bool HasSpecialEgg() const { return HasEgg() && mContents.eggType == EggType::Special; }

    // -- Changes. Each shows at once.

    void Init(Contents contents);
    void DropEgg(EggType type);
    void Hatch();
    // Takes in the other nest's fairy and rises a level. A level that has never hatched waits in an egg.
    void MergeFrom(EggNest& otherEggNest);
    // The fairies stay where they are on the screen, until they are told to slide home.
    void ExchangeFairy(EggNest& otherEggNest);

    // -- The fairy in the player's hand

    // In the world, wherever she is now.
    Rect FairyBounds() const;
    void SetFairyDragEnable(bool enable);
    Tween& SlideFairyHome(float seconds, int sortingOrder);
    void ResetFairySortingOrder();
    // Lower rows are in front, with room between them for the nests' rims.
    int GetFairyOriginSortingOrder() const;

    void Read(Attributes& in) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    using UIDragObject = GameFramework::UIDragObject;

    // Answers whether the level is a new highest one.
    static bool ReachLevel(int level);

    void AddStates();
    void Enter(const std::string& state);
    void SetFairyLevel(int level);
    void Refresh();
    void PlayMix();
    void OnAnimationCallback(const GameFramework::Args* args);

    void OnClickEgg();
    Routine OfferFreeFairy();
    void TakeFreeFairy(int level, Row<EggNestTemplate> row);
    void CelebrateNewLevel();

    Node& FairyNode() const { return mFairyDragObject->GetNode(); }
    void HoldFairy(Ref<UIDragObject> fairy);
    void PutFairyHome();
    void OnFairyTouchBegin(PointerEvent*, UIDragObject& sender);
    bool OnFairyTouchEnd(PointerEvent* eventData, UIDragObject&);
    void OnFairyGoBackFinish(PointerEvent*, UIDragObject&) { ResetFairySortingOrder(); }

    int mEggNestTag = 0;
    Contents mContents;
    GameFramework::LiteFSM mEggNestFSM;
    // No binding, because exchanges move her from nest to nest.
    Ref<UIDragObject> mFairyDragObject;

    Binding<Node> ccFairyOffset{this, "FairyOffset"};
    Binding<Node> ccParticleRoot{this, "ParticleRoot"};
    // Around an egg that holds a surprise.
    Binding<Node> ccTwinkles{this, "Twinkles"};
    Binding<Image> ccEgg_Image{this, "Egg"};
    Binding<Animator> ccEgg_Animator{this, "Egg"};
};
