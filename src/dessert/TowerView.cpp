#include "dessert/TowerView.h"

#include "dessert/Cake.h"
#include "engine/core/timing/Time.h"

#include <cmath>

namespace {

// Room for the next cake to land and one more, so that a landing never brings the top up to the swinging cake.
constexpr float kHeadroomInCakes = 2;
// About how long the view takes to catch up with a landing.
constexpr float kFollowSeconds = 0.45f;

// The highest point of the node's box, however it has turned.
float TopOf(const Node& node) {
    const float radians = glm::radians(node.Rotation());
    const Vec2 half = node.Size() / 2.0f;
    return node.AnchoredPosition().y + std::abs(std::sin(radians)) * half.x + std::abs(std::cos(radians)) * half.y;
}

// Every move makes the nodes below work out their places anew, so none is made without need.
void MoveTo(Node& node, Vec2 position) {
    if (node.AnchoredPosition() != position)
        node.SetAnchoredPosition(position);
}

} // namespace

void TowerView::Hang(Ref<Node> cake) {
    mHanging = cake;
    mHangingHeight = cake->AnchoredPosition().y;
    MoveTo(*cake, {cake->AnchoredPosition().x, mHangingHeight + mRise});
}

void TowerView::OnCreated() {
    mWallStart = ccHighWall->AnchoredPosition().y;
}

void TowerView::Tick() {
    if (mHanging)
        Follow(WantedRise());
    ShowRise();
}

// Only cakes that have landed count: one that is still falling may yet miss.
float TowerView::TowerTop() const {
    float top = -INFINITY;
    for (const Ref<Node>& node : ccCakeRoot->ChildRefs())
        if (const Ref<Cake> cake = node->Get<Cake>(); cake && cake->HasLanded())
            top = std::max(top, TopOf(*node));
    return top;
}

// Also lower again when the tower has toppled, but never below the floor.
float TowerView::WantedRise() const {
    const float hangingBottom = mHangingHeight - mHanging->Size().y / 2;
    const float headroom = kHeadroomInCakes * mHanging->Size().y;
    return std::max(0.0f, TowerTop() + headroom - hangingBottom);
}

// A critically damped spring: it sets off gently and comes to rest without overshooting.
void TowerView::Follow(float wanted) {
    const float omega = 2 / kFollowSeconds;
    const float step = omega * Time::Delta();
    const float decay = 1 / (1 + step + 0.48f * step * step + 0.235f * step * step * step);
    const float away = mRise - wanted;
    const float pull = (mRiseSpeed + omega * away) * Time::Delta();
    mRiseSpeed = (mRiseSpeed - omega * pull) * decay;
    mRise = wanted + (away + pull) * decay;
}

void TowerView::ShowRise() {
    MoveTo(*ccBackdrop, {0, -mRise});
    MoveTo(*ccTower, {0, -mRise});
    if (mHanging)
        MoveTo(*mHanging, {mHanging->AnchoredPosition().x, mHangingHeight + mRise});

    // The wall is a few equal sections, moved up by whole sections, so that the one that has left the screen below
    // comes round again above.
    const float section = ccHighWall->Size().y;
    const float screenBottom = mRise - GetNode().Size().y / 2;
    const float passed = std::floor((screenBottom - (mWallStart - section / 2)) / section);
    MoveTo(*ccHighWall, {0, mWallStart + section * std::max(0.0f, passed)});
}
