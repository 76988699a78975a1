// A nest's states, and the changes that lead from one to the next.

#include "eggnest/EggNest.h"

#include "character/CharacterUi.h"
#include "eggnest/EggNestAnimationCallBack.h"
#include "eggnest/EggNestScene.h"
#include "eggnest/FairyLooks.h"
#include "engine/resources/Attributes.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/utils/UiAtlas.h"
#include "framework/utils/ZelkUtils.h"

using namespace GameFramework;

namespace {

// The two passing states. Entering one writes the name of the resting state it leads to into the
// contents, so these names are not what gets saved.
constexpr auto kEggShow = "EggShow";
constexpr auto kFairyShow = "FairyShow";

constexpr auto kMixSound = "2004";
constexpr auto kDropSound = "2028";

} // namespace

void EggNest::Read(Attributes& in) {
    in.Require("tag", mEggNestTag);
    in.Require("fairy", mFairyDragObject);
}

void EggNest::OnCreated() {
    AddStates();
    // Points the fairy's touch handlers at this nest. The sorting order set next depends on the
    // nest's tag, which Read must have filled in by now.
    HoldFairy(mFairyDragObject);
    ResetFairySortingOrder();
    ccEgg_Image->GetNode().Get<CustomButton>()->onClick = {this, &EggNest::OnClickEgg};
}

void EggNest::OnFirstFrame() {
    // Every nest hears the event for every egg; the callback picks out its own.
    EventManager::Instance().AddEvent(EggNestAnimationCallBack::EggNestEvent, {this, &EggNest::OnAnimationCallback});
}

void EggNest::Tick() {
    mEggNestFSM.Tick(Time::Delta());
}

void EggNest::OnDestroyed() {
    EventManager::Instance().RemoveEvent(EggNestAnimationCallBack::EggNestEvent, {this, &EggNest::OnAnimationCallback});
}

void EggNest::AddStates() {
    enum Showing { Hidden, Shown, Touchable };
    const auto add = [this](const char* name, const char* restingName, Showing egg, Showing fairy) -> LiteFSMState& {
        // Runs on entry and sets everything that a state decides, so no state relies on what the
        // one before it left behind. Entering EggShow, for example, shows the egg, keeps it deaf
        // to taps and records EggIdle.
        const auto enter = [this, restingName, egg, fairy](LiteFSMState&) {
            mContents.stateName = restingName;
            ccEgg_Image->GetNode().SetActive(egg != Hidden);
            ccEgg_Image->SetRaycastTarget(egg == Touchable);
            FairyNode().SetActive(fairy != Hidden);
            SetFairyDragEnable(fairy == Touchable);
        };
        return mEggNestFSM.Add(name, enter);
    };
    add(kEmpty, kEmpty, Hidden, Hidden);
    add(kEggShow, kEggIdle, Shown, Hidden);
    add(kEggIdle, kEggIdle, Touchable, Hidden);
    // Unlike a dropping egg, which waits for its animation's event, a hatching one asks for its
    // resting state as soon as it is entered.
    add(kFairyShow, kFairyIdle, Shown, Shown).OnEnter +=
        [this](LiteFSMState&) { mEggNestFSM.SetNextState(kFairyIdle); };
    add(kFairyIdle, kFairyIdle, Hidden, Touchable);
}

// Without waiting for the next frame, so that what is saved next is never out of date.
void EggNest::Enter(const std::string& state) {
    mEggNestFSM.SetNextState(state);
    mEggNestFSM.Tick(0);
}

// The contents are taken as they are, so level and config must already agree. Default contents
// give an empty nest: Refresh stops before the fairy for want of a config, and entering Empty
// hides both pictures.
void EggNest::Init(Contents contents) {
    mContents = std::move(contents);
    Refresh();
    Enter(mContents.stateName);
}

void EggNest::DropEgg(EggType type) {
    // Set before the level, because SetFairyLevel redraws the egg by its type. Eggs of every type
    // start at level 1; a special one may get another level when it is tapped.
    mContents.eggType = type;
    SetFairyLevel(1);
    Enter(kEggShow);
    ccEgg_Animator->Play("Egg_drop");
    SampleSound2D::PlayEffect(kDropSound);
}

void EggNest::OnAnimationCallback(const Args* args) {
    // An event with a missing argument, another name or another nest is ignored.
    const auto* what = args ? args->Find<std::string>(0) : nullptr;
    const auto* nest = args ? args->Find<Ref<EggNest>>(1) : nullptr;
    if (!what || !nest || *what != EggNestAnimationCallBack::EggDrop || nest->Get() != this)
        return;
    ZelkUtils::Instantiate("Effect/eggdrop", ccParticleRoot);
    Enter(kEggIdle);
}

void EggNest::Hatch() {
    // The type is reset so that the contents hold a plain fairy, while the old value still picks
    // the effect: a Special egg, number 1, plays "Effect/eggcrack_1".
    const EggType shell = std::exchange(mContents.eggType, EggType::Normal);
    Enter(kFairyShow);
    ZelkUtils::Instantiate(fmt::format("Effect/eggcrack_{}", static_cast<int>(shell)), ccParticleRoot);
    PlayMix();
}

void EggNest::MergeFrom(EggNest& otherEggNest) {
    otherEggNest.Init({});
    // The other nest keeps its fairy node for its next egg, so the node goes back to its place,
    // hidden.
    otherEggNest.PutFairyHome();

    // With a highest level of 3, merging into a level 3 nest gives 4 > 3 and so an egg; with a
    // highest level of 5 the level 4 fairy appears at once. The record itself is raised only when
    // that egg is tapped.
    const bool isNewLevel = level() + 1 > GetUnlockFairyMaxLevel();
    mContents.eggType = isNewLevel ? EggType::NewLevel : EggType::Normal;
    SetFairyLevel(level() + 1);
    Enter(isNewLevel ? kEggIdle : kFairyIdle);
    PutFairyHome();
    PlayMix();
}

void EggNest::ExchangeFairy(EggNest& otherEggNest) {
    // Kept aside, because HoldFairy overwrites the member.
    const Ref<UIDragObject> mine = mFairyDragObject;
    HoldFairy(otherEggNest.mFairyDragObject);
    otherEggNest.HoldFairy(mine);

    std::swap(mContents, otherEggNest.mContents);
    // Entered only after both fairies and contents have changed places, since a state acts on the
    // fairy held and writes to the contents.
    Enter(mContents.stateName);
    otherEggNest.Enter(otherEggNest.mContents.stateName);
}

// Keeps the level, its table row and the pictures in step, so a level should be changed through
// here.
void EggNest::SetFairyLevel(int level) {
    mContents.level = level;
    mContents.eggNestConfig = EggNestScene::GetEggNestTemplateByLevel(level);
    Refresh();
}

void EggNest::Refresh() {
    const std::string egg = fmt::format("egg_{}", static_cast<int>(mContents.eggType));
    ccEgg_Image->SetSprite(UiAtlas::GetSprite(UiAtlas::AtlasType::Game, egg));
    ccTwinkles->SetActive(mContents.eggType != EggType::Normal);
    if (!mContents.eggNestConfig)
        return;
    CharacterUi& fairy = *FairyNode().GetBelow<CharacterUi>();
    DressFairy(fairy, *mContents.eggNestConfig);
    ShowFairyLevel(fairy, level());
}

// Plays on egg and fairy alike, because a merge may end in either; the hidden one goes unseen.
void EggNest::PlayMix() {
    ccEgg_Animator->Play("Egg_mix");
    ZelkUtils::FindComponent<Animator>(FairyNode(), "CharacterRoot")->Play("CharacterRoot_mix");
    ZelkUtils::Instantiate("Effect/eggmix", ccParticleRoot);
    SampleSound2D::PlayEffect(kMixSound);
}
