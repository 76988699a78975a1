#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/objects/Delegate.h"
#include "engine/physics/ContactHandler.h"
#include "engine/render/graphics/Image.h"
#include "engine/scene/Binding.h"

// One tier of the tower. Whenever it touches something, it tells whether that is its proper neighbour. Once it has
// fallen far out of sight it removes itself.
class Cake : public Behaviour, public ContactHandler {
public:
    Delegate<void(bool isFit)> onCakeDropCallBack;

    // The names of the nodes that belong right below and right above it.
    void Init(std::string downName, std::string upName);
    // The flavours come round in turn.
    void ShowFlavour(int number);
    // From its first touch on: it is part of the tower, or has fallen off it.
    bool HasLanded() const { return mHasLanded; }

    void Read(Attributes& in) override;
    void Tick() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void Land();

    std::string mCollisionObjectDownName;
    std::string mCollisionObjectUpName;
    std::vector<std::shared_ptr<Sprite>> mFlavours;
    bool mHasLanded = false;

    Binding<Image> ccSponge_Image{this, "Sponge"};
    Binding<Animator> ccSponge_Animator{this, "Sponge"};
};
