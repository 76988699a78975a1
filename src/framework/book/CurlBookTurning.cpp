// A paper on its way from one stack to the other.

#include "engine/core/timing/Time.h"
#include "engine/input/Input.h"
#include "engine/render/canvas/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/book/CurlBook.h"

#include <cmath>

namespace GameFramework {

namespace {

constexpr float kFollowRate = 10;
constexpr float kGlideSeconds = 0.3f;
// A glide stops just short of the corner, where a fold still has a direction.
constexpr float kGlideReach = 0.98f;
constexpr float kPlanePivotY = 0.35f;

Vec2 Tethered(Vec2 point, Vec2 peg, float length) {
    return glm::distance(point, peg) > length ? peg + glm::normalize(point - peg) * length : point;
}

} // namespace

Vec2 CurlBook::transformPointMousePosition() const {
    return transformPoint(ScreenToWorld(Input::Position(), Camera::Of(GetNode())));
}

void CurlBook::Grab(FlipMode direction) {
    if (interactable && BeginTurn(direction, transformPointMousePosition()))
        mFollowsPointer = true;
}

void CurlBook::Tick() {
    // A book that was hidden under the finger has not heard it let go.
    if (!Input::IsAnyPointerHeld())
        OnMouseRelease();
    if (mFollowsPointer && interactable)
        Curl(mode, glm::mix(f, transformPointMousePosition(), std::min(kFollowRate * Time::Delta(), 1.f)));
}

// Even when input has been switched off meanwhile, or the page would hang in the air.
void CurlBook::OnMouseRelease() {
    if (mFollowsPointer)
        ReleasePage();
}

// During a turn, currentPaper is the one after the turning paper, whichever way that goes.
bool CurlBook::BeginTurn(FlipMode direction, Vec2 point) {
    const bool isForward = direction == FlipMode::RightToLeft;
    const int turned = isForward ? currentPaper : currentPaper - 1;
    const bool isInRange = isForward ? turned <= EndFlippingPaper : turned >= StartFlippingPaper;
    if (IsTurning() || !isInRange || turned < 0 || turned >= std::ssize(papers))
        return false;

    pageDragging = true;
    currentPaper = turned + 1;
    Left = papers[turned].Front;
    Right = papers[turned].Back;
    UpdatePages();
    BookUtility::ShowPage(*Left);
    BookUtility::ShowPage(*Right);
    ClippingPlane->SetActive(true);
    Shadow->SetActive(enableShadowEffect);
    ShadowLTR->SetActive(enableShadowEffect);
    Curl(direction, point);
    return true;
}

// One face of the paper still lies flat; the other is mirrored in the fold and laid over it. The plane cuts both there.
void CurlBook::Curl(FlipMode direction, Vec2 point) {
    mode = direction;
    f = point;
    c = Calc_C_Position(f);
    const bool isForward = mode == FlipMode::RightToLeft;
    const Fold fold = Calc_T0_T1_Angle(isForward ? EndBottomRight() : EndBottomLeft());
    Node& flat = *(isForward ? Left : Right);
    Node& lifted = *(isForward ? Right : Left);
    const Vec2 spineFoot{0, -Height() / 2};

    ClippingPlane->SetPivot({isForward ? 1 : 0, kPlanePivotY});
    Put(*ClippingPlane, *BookPanel, fold.foot, fold.angle);
    for (Node* face : {&flat, &lifted})
        face->SetPivot({isForward ? 0 : 1, 0});
    Put(flat, *ClippingPlane, spineFoot, 0);
    Put(lifted, *ClippingPlane, c, 2 * fold.angle);
    lifted.BringToFront();

    Put(*(isForward ? ShadowLTR : Shadow), flat, spineFoot, 0);
    Put(*(isForward ? Shadow : ShadowLTR), lifted, fold.foot, fold.angle);
    Node& uncovered = *(isForward ? RightPageShadow : LeftPageShadow);
    Put(uncovered, *uncovered.Parent(), fold.foot, fold.angle);
}

void CurlBook::Put(Node& node, Node& parent, Vec2 position, float angle) const {
    if (node.Parent().Get() != &parent)
        node.SetParent(parent);
    node.SetWorldPosition(BookPanel->ToWorld(position));
    node.SetWorldRotation(BookPanel->WorldRotation() + angle);
}

// The paper's lower edge holds the corner to the foot of the spine, and its diagonal holds it to the head.
Vec2 CurlBook::Calc_C_Position(Vec2 follow) const {
    const Vec2 page = BookPanel->Size() * Vec2(0.5f, 1);
    return Tethered(Tethered(follow, {0, -page.y / 2}, page.x), {0, page.y / 2}, glm::length(page));
}

// The fold lies half way between where the corner was and where it is, and never crosses the spine.
CurlBook::Fold CurlBook::Calc_T0_T1_Angle(Vec2 corner) const {
    const float side = corner.x > 0 ? 1 : -1;
    const Vec2 across = (corner - c) * side;
    if (across.x <= 0)
        return {corner, 0};
    const float x = (c.x + corner.x) / 2 - side * across.y * across.y / across.x / 2;
    return {{side * std::max(side * x, 0.f), corner.y}, glm::degrees(std::atan2(across.y, across.x))};
}

void CurlBook::ReleasePage() {
    if (!std::exchange(pageDragging, false))
        return;
    mFollowsPointer = false;
    const bool isForward = mode == FlipMode::RightToLeft;
    const float fromRight = glm::distance(c, EndBottomRight());
    const float threshold = flipMinDistance > 0 ? flipMinDistance : glm::distance(c, EndBottomLeft());
    const bool fallsBack = isForward ? fromRight < threshold : fromRight > threshold;
    GlideTo(isForward == fallsBack ? EndBottomRight() : EndBottomLeft(),
            {this, fallsBack ? &CurlBook::FallBack : &CurlBook::Flip});
}

void CurlBook::GlideTo(Vec2 corner, Callback arrive) {
    tweening = true;
    const auto pull = [this](Vec2 point) { Curl(mode, point); };
    Tween::To(
        *this, [this] { return f; }, pull, corner * kGlideReach, kGlideSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete(std::move(arrive));
}

void CurlBook::Flip() {
    EndTurn(mode == FlipMode::LeftToRight);
    OnFlip();
}

void CurlBook::FallBack() {
    EndTurn(mode == FlipMode::RightToLeft);
}

void CurlBook::GiveUpTurn() {
    Tween::KillAll(*this);
    FallBack();
}

void CurlBook::EndTurn(bool isOnRight) {
    pageDragging = tweening = mFollowsPointer = false;
    if (isOnRight)
        --currentPaper;
    for (const Ref<Node>& part : {Shadow, ShadowLTR, ClippingPlane})
        part->SetActive(false);
    UpdatePages();
}

} // namespace GameFramework
