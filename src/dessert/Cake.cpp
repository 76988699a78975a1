/*
 * Reports each contact of a cake to its listener, with whether the other node is one of its two
 * expected neighbours. Neighbours are known by node name alone, so Init must have set the names
 * before the first contact. The first contact also plays the landing animation and sound.
 */
#include "dessert/Cake.h"

#include "engine/core/errors/Log.h"
#include "engine/resources/Attributes.h"
#include "framework/sound/SampleSound2D.h"

using namespace GameFramework;

namespace {

constexpr const char* kLandingSound = "2028";

} // namespace

void Cake::Init(std::string downName, std::string upName) {
    mCollisionObjectDownName = std::move(downName);
    mCollisionObjectUpName = std::move(upName);
}

void Cake::ShowFlavour(int number) {
    // With three flavours, cake 4 shows index 1. The check above also keeps the modulo from
    // dividing by zero.
    if (!mFlavours.empty())
        ccSponge_Image->SetSprite(mFlavours[number % mFlavours.size()]);
}

void Cake::Read(Attributes& in) {
    in.ReadChildren("flavour", [this](Attributes& flavour) { flavour.Require("sprite", mFlavours.emplace_back()); });
}

// Its parent spans the screen, so this is half a screen below the lower edge.
void Cake::Tick() {
    Node& node = GetNode();
    // Under a parent 1000 high, the cake goes once its y is below -1000. Without a parent it
    // stays.
    if (node.Parent() && node.AnchoredPosition().y < -node.Parent()->Size().y)
        node.Destroy();
}

void Cake::OnContactBegin(const Contact& contact) {
    const std::string& otherName = contact.other->Name();
    Log::Info("Cake {} touches {}", GetNode().Name(), otherName);
    // The exchange returns the old value, so only the first contact lands the cake, while the
    // callback below runs at every one.
    if (!std::exchange(mHasLanded, true))
        Land();
    onCakeDropCallBack(otherName == mCollisionObjectDownName || otherName == mCollisionObjectUpName);
}

void Cake::Land() {
    ccSponge_Animator->Play("Land");
    SampleSound2D::PlayEffect(kLandingSound);
}
