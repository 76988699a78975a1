#include "dessert/TowerView.h"

#include "dessert/Cake.h"
#include "engine/core/timing/Time.h"

#include <cmath>

namespace {

// Room for the next cake to land and one more, so that a landing never brings the top up to the swinging cake.
constexpr float kHeadroomInCakes = 2;
// How much room the top cake keeps from the window's side: its icing bulges a little beyond its box, and a strip of
// wall beyond it shows that it stands inside.
constexpr float kSideMarginInCakes = 0.2f;
// About how long the view takes to catch up with a landing.
constexpr float kFollowSeconds = 0.45f;
// Slower than this, in canvas units a second, a cake has come to rest.
constexpr float kStillSpeed = 30;
// Nearer than this, in canvas units, and slower than this each second, the view stops where it is wanted. A spring
// would creep on forever, and every move, however small, makes the nodes below work out their places anew.
constexpr float kAtRest = 0.1f;

// Half the width and height of what the node's box covers, however it has turned.
Vec2 HalfReachOf(const Node& node) {
    const float radians = glm::radians(node.Rotation());
    const Vec2 half = node.Size() / 2.0f;
    const float cos = std::abs(std::cos(radians));
    const float sin = std::abs(std::sin(radians));
    return {cos * half.x + sin * half.y, sin * half.x + cos * half.y};
}

// The highest point of the node's box, however it has turned.
float TopOf(const Node& node) {
    return node.AnchoredPosition().y + HalfReachOf(node).y;
}

// Every move makes the nodes below work out their places anew, so none is made without need.
void MoveTo(Node& node, Vec2 position) {
    if (node.AnchoredPosition() != position)
        node.SetAnchoredPosition(position);
}

} // namespace

void TowerView::Hang(Ref<Node> cake) {
    mHanging = cake;
    mHangingPlace = cake->AnchoredPosition();
    ShowHanging();
}

Tween& TowerView::Swing(float to, float seconds) {
    const auto place = [view = Ref(this)] { return view ? view->mHangingPlace.x : 0.0f; };
    const auto show = [view = Ref(this)](float x) {
        if (!view)
            return;
        view->mHangingPlace.x = x;
        view->ShowHanging();
    };
    return Tween::To(*mHanging, place, show, to, seconds);
}

void TowerView::OnCreated() {
    mWallStart = ccHighWall->AnchoredPosition();
}

void TowerView::Tick() {
    if (mHanging) {
        const float height = mView.y;
        Follow(Wanted());
        if (IsCakeFalling())
            HoldAbove(height);
    }
    ShowView();
}

// Only cakes that have landed count: one that is still falling may yet miss.
Ref<Node> TowerView::TopCake() const {
    Ref<Node> top;
    float highest = -INFINITY;
    for (const Ref<Node>& node : ccCakeRoot->ChildRefs()) {
        const Ref<Cake> cake = node->Get<Cake>();
        if (!cake || !cake->HasLanded())
            continue;
        if (const float height = TopOf(*node); height > highest) {
            highest = height;
            top = node;
        }
    }
    return top;
}

// A cake that has been let go and has not yet touched anything.
bool TowerView::IsCakeFalling() const {
    for (const Ref<Node>& node : ccCakeRoot->ChildRefs())
        if (const Ref<Cake> cake = node->Get<Cake>(); cake && node != mHanging && !cake->HasLanded())
            return true;
    return false;
}

// A cake in the air falls from rest, and a toppling tower may fall faster: a view that sank with the tower would make
// the cake rise on the screen, back into the swing and behind the coin counter. So the view waits above until it lands.
void TowerView::HoldAbove(float height) {
    if (mView.y >= height)
        return;
    mView.y = height;
    mViewSpeed.y = 0;
}

// Also comes back when the tower has toppled: down to the floor and, once no cake is left on the plate, to where the
// room was drawn.
Vec2 TowerView::Wanted() {
    const Ref<Node> top = TopCake();
    if (!top) {
        mAimX = 0;
        return Vec2(0);
    }
    AimAt(top);
    const float hangingBottom = mHangingPlace.y - mHanging->Size().y / 2;
    const float headroom = kHeadroomInCakes * mHanging->Size().y;
    return {mAimX, std::max(0.0f, TopOf(*top) + headroom - hangingBottom)};
}

// Sideways the view goes after the top cake only once it has come to rest, so that one that glances off the tower and
// falls does not draw the view after it; and never past the plain wall beside the room, which is as wide as the room.
void TowerView::AimAt(Ref<Node> top) {
    const Vec2 place = top->AnchoredPosition();
    const bool isStill = top == mTop && glm::distance(place, mTopPlace) < kStillSpeed * Time::Delta();
    mTop = top;
    mTopPlace = place;
    if (!isStill)
        return;
    const float freeSway = FreeSway(*top);
    const float farthest = ccRoom->Size().x;
    // As near to the room as drawn as keeps the top inside, so that a tower that leans back brings the view back.
    mAimX = std::clamp(std::clamp(0.0f, place.x - freeSway, place.x + freeSway), -farthest, farthest);
}

// The top cake may stand as far from the window's middle as leaves it whole inside the window, with a margin. The cake
// that swings goes from one side of the window to the other, so the top is then under its sweep as well. A straight
// or gently leaning tower thus leaves the room as it was drawn, and one that leans farther draws the view only as far
// as brings its top back inside.
float TowerView::FreeSway(const Node& top) const {
    const float halfWindow = GetNode().Size().x / 2;
    const float margin = kSideMarginInCakes * mHanging->Size().x;
    return std::max(0.0f, halfWindow - HalfReachOf(top).x - margin);
}

// A critically damped spring: it sets off gently and comes to rest without overshooting.
void TowerView::Follow(Vec2 wanted) {
    const float omega = 2 / kFollowSeconds;
    const float step = omega * Time::Delta();
    const float decay = 1 / (1 + step + 0.48f * step * step + 0.235f * step * step * step);
    const Vec2 away = mView - wanted;
    const Vec2 pull = (mViewSpeed + omega * away) * Time::Delta();
    mViewSpeed = (mViewSpeed - omega * pull) * decay;
    mView = wanted + (away + pull) * decay;
    if (glm::length(mView - wanted) < kAtRest && glm::length(mViewSpeed) < kAtRest) {
        mView = wanted;
        mViewSpeed = Vec2(0);
    }
}

void TowerView::ShowView() {
    MoveTo(*ccBackdrop, -mView);
    MoveTo(*ccTower, -mView);
    MoveTo(*ccHint, {0, -mView.y});
    ShowHanging();
    WrapWall();
}

void TowerView::ShowHanging() {
    if (mHanging)
        MoveTo(*mHanging, mHangingPlace + mView);
}

// The wall is a few equal sections, moved by whole sections, so that one that has left the screen below or at a side
// comes round again above or at the other side. It goes up from the room, never down.
void TowerView::WrapWall() {
    const Vec2 section = ccHighWall->Size();
    const Vec2 screenCorner = mView - GetNode().Size() / 2.0f;
    Vec2 passed = glm::floor((screenCorner - (mWallStart - section / 2.0f)) / section);
    passed.y = std::max(0.0f, passed.y);
    MoveTo(*ccHighWall, mWallStart + section * passed);
}
